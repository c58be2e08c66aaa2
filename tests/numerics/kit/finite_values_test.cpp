// The finite-values check of arrays, for both precisions it serves.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "numerics/kit/finite_values.hpp"

namespace {

// The values with v[at] replaced.
template <class T>
std::vector<T> with(std::vector<T> v, size_t at, T value) {
  // The vector is a by-value copy, so the caller's array stays as it was; the index must lie
  // inside it, since operator[] does not check.
  v[at] = value;
  return v;
}

// One table serves both precisions: its limits come from numeric_limits of T, so the extreme
// magnitudes are those of the type under test.
template <class T>
void check_table() {
  using L = std::numeric_limits<T>;
  struct Case {
    const char* what;
    std::vector<T> v;
    // The count is kept apart from the vector's size, so a row can place a bad value just past the
    // range to be checked: with n = 1 the NaN at index 1 must not matter.
    int n;
    bool finite;
  };
  const Case cases[] = {
      {"ordinary values", {T(1), T(-2.5), T(0)}, 3, true},
      {"the largest and smallest magnitudes", {L::max(), L::lowest(), L::denorm_min()}, 3, true},
      {"a NaN", {T(1), L::quiet_NaN()}, 2, false},
      {"plus infinity first", {L::infinity(), T(1)}, 2, false},
      {"minus infinity last", {T(1), T(2), -L::infinity()}, 3, false},
      {"a NaN beyond the count", {T(1), L::quiet_NaN()}, 1, true},
      {"no values", {L::quiet_NaN()}, 0, true},
      {"a negative count", {L::infinity()}, -1, true},
      // Longer arrays, checked eight values at a time, then one by one.
      {"twenty finite values", std::vector<T>(20, T(3)), 20, true},
      {"infinity ending the first eight", with(std::vector<T>(20, T(1)), 7, L::infinity()), 20, false},
      {"a negative NaN in the second eight", with(std::vector<T>(20, T(1)), 12, -L::quiet_NaN()), 20, false},
      {"minus infinity after the last eight", with(std::vector<T>(20, T(1)), 19, -L::infinity()), 20, false},
      {"a NaN beyond a count of sixteen", with(std::vector<T>(20, T(1)), 16, L::quiet_NaN()), 16, true},
      {"the largest magnitudes, sixteen", with(std::vector<T>(16, L::max()), 9, L::lowest()), 16, true},
  };
  for (const Case& c : cases) {
    // The trace adds the row's description to a failure message, which would otherwise show just
    // two booleans.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(all_finite(c.v.data(), c.n), c.finite);
  }
}

TEST(AllFinite, RealArrays) { check_table<float>(); }
TEST(AllFinite, DoubleArrays) { check_table<double>(); }

}  // namespace
