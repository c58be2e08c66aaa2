// The position of the first value that a 4-byte real of the result files cannot hold, found
// by the one pass over values that all fit: for every length up to a few groups of four, with
// the value that does not fit at each position, and for values at the edge of the range.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "framework/result_reals.hpp"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(FirstUnfitResultReal, FindsTheFirstAtEveryPositionOfEveryLength) {
  // FLT_MAX and what rounds to it fit; the next double that rounds up to the infinity does not.
  const double edge = static_cast<double>(FLT_MAX) * (1.0 + 0x1p-26);
  const double beyond = static_cast<double>(FLT_MAX) * (1.0 + 0x1p-23);
  for (const double bad : {kInf, -kInf, kNaN, beyond, -beyond, 1.0e300}) {
    for (size_t n = 0; n <= 13; ++n) {
      std::vector<double> fits(n);
      for (size_t i = 0; i < n; ++i) fits[i] = i % 3 == 0 ? edge : -1.0e-40 * static_cast<double>(i);
      EXPECT_EQ(first_unfit_result_real(std::span<const double>(fits)), -1) << n;
      for (size_t at = 0; at < n; ++at) {
        std::vector<double> d = fits;
        d[at] = bad;
        if (at + 2 < n) d[at + 2] = bad;  // a later one does not count
        EXPECT_EQ(first_unfit_result_real(std::span<const double>(d)), static_cast<std::ptrdiff_t>(at))
            << bad << " " << n << " " << at;
        if (std::isfinite(bad)) continue;  // a float cannot hold the others at all
        std::vector<float> f(d.begin(), d.end());
        EXPECT_EQ(first_unfit_result_real(std::span<const float>(f)), static_cast<std::ptrdiff_t>(at))
            << bad << " " << n << " " << at;
      }
    }
  }
}

TEST(FirstUnfitResultReal, TheCheckNamesTheFirstValueAndItsPlace) {
  const std::vector<double> v = {1.0, 2.0, 3.0, 4.0, 5.0, kInf, 7.0, kNaN};
  try {
    check_result_reals(std::span<const double>(v), "axial stress",
                       [](size_t k) { return std::vector<std::string>{result_place("Step", static_cast<long long>(k + 1))}; });
    FAIL() << "no failure";
  } catch (const AnalysisFailure& f) {
    EXPECT_EQ(f.detail, (std::vector<std::string>{"The axial stress is not a finite number",
                                                  "Step................: 6"}));
  }
  EXPECT_NO_THROW(check_result_reals(std::span<const double>(v.data(), 5), "axial stress",
                                     [](size_t) { return std::vector<std::string>{}; }));
}

}  // namespace
