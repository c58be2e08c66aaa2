// The finite-values check of arrays, for both precisions it serves.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "numerics/kit/finite_values.hpp"

namespace {

template <class T>
void check_table() {
  using L = std::numeric_limits<T>;
  struct Case {
    const char* what;
    std::vector<T> v;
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(all_finite(c.v.data(), c.n), c.finite);
  }
}

TEST(AllFinite, RealArrays) { check_table<float>(); }
TEST(AllFinite, DoubleArrays) { check_table<double>(); }

}  // namespace
