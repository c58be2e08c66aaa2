// Descriptive statistics of REAL arrays and the printed statistics block.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "numerics/stats/descriptive_stats.hpp"
#include "platform/units.hpp"

#include "../../support/unit_capture.hpp"

namespace {

// The squared deviations of 1 to 4 add up to 5. The variance, the covariance and MEAN_STDDEV_R
// divide by n - 1 = 3, the central moments and MEAN_STD_SKEW_KURT_R by n = 4, so the two standard
// deviations differ. Kurtosis is m4 / m2^2 without subtracting 3.
TEST(DescriptiveStats, OneToFour) {
  const float x[] = {1, 2, 3, 4};
  EXPECT_EQ(MEAN_R(x, 4), 2.5f);
  EXPECT_EQ(VARIANCE_R(x, 4), 5.0f / 3.0f);
  float sd, mean;
  MEAN_STDDEV_R(x, 4, sd, mean);
  EXPECT_EQ(mean, 2.5f);
  EXPECT_EQ(sd, static_cast<float>(std::sqrt(5.0 / 3.0)));
  float m2, m3, m4;
  CENTRAL_MOMENTS4_R(x, 4, mean, m2, m3, m4);
  EXPECT_EQ(mean, 2.5f);
  EXPECT_EQ(m2, 1.25f);
  EXPECT_EQ(m3, 0.0f);
  EXPECT_EQ(m4, 41.0f / 16.0f);
  float skew, kurt;
  MEAN_STD_SKEW_KURT_R(x, 4, mean, sd, skew, kurt);
  EXPECT_EQ(sd, std::sqrt(1.25f));
  EXPECT_EQ(skew, 0.0f);
  EXPECT_EQ(kurt, 2.5625f / (1.25f * 1.25f));
  EXPECT_FLOAT_EQ(kurt, 1.64f);
  const float y[] = {2, 4, 6, 9};
  // The mean of y is 5.25, and the products of the deviations add up to 11.5 before the division
  // by 3.
  EXPECT_EQ(COVARIANCE_R(x, y, 4), (-1.5f * -3.25f + -0.5f * -1.25f + 0.5f * 0.75f + 1.5f * 3.75f) / 3.0f);
}

// One value would mean a division by n - 1 = 0 and no values a division by n = 0; both cases
// answer 0 instead. The outputs start at -1 to show that they are written even then.
TEST(DescriptiveStats, ShortArrays) {
  const float one[] = {7.5f};
  EXPECT_EQ(MEAN_R(one, 1), 7.5f);
  EXPECT_EQ(VARIANCE_R(one, 1), 0.0f);
  EXPECT_EQ(COVARIANCE_R(one, one, 1), 0.0f);
  float sd = -1, mean = -1, skew = -1, kurt = -1;
  MEAN_STDDEV_R(one, 1, sd, mean);
  EXPECT_EQ(sd, 0.0f);
  EXPECT_EQ(mean, 7.5f);
  MEAN_STD_SKEW_KURT_R(one, 1, mean, sd, skew, kurt);
  EXPECT_EQ(mean, 7.5f);
  EXPECT_EQ(sd + skew + kurt, 0.0f);
  EXPECT_EQ(MEAN_R(one, 0), 0.0f);
  EXPECT_EQ(VARIANCE_R(one, 0), 0.0f);
  MEAN_STDDEV_R(one, 0, sd, mean);
  EXPECT_EQ(sd, 0.0f);
  EXPECT_EQ(mean, 0.0f);
  float m2 = -1, m3 = -1, m4 = -1;
  CENTRAL_MOMENTS4_R(one, 0, mean, m2, m3, m4);
  EXPECT_EQ(mean + m2 + m3 + m4, 0.0f);
  // A constant array: every spread is 0, skewness and kurtosis 0.
  const float c[] = {3, 3, 3, 3, 3};
  EXPECT_EQ(VARIANCE_R(c, 5), 0.0f);
  MEAN_STDDEV_R(c, 5, sd, mean);
  EXPECT_EQ(sd, 0.0f);
  // With a spread of 0, skewness and kurtosis would be 0 / 0, so they are expected as 0 and not as
  // NaN.
  MEAN_STD_SKEW_KURT_R(c, 5, mean, sd, skew, kurt);
  EXPECT_EQ(sd + skew + kurt, 0.0f);
}

TEST(DescriptiveStats, PrecisionRecipes) {
  // MEAN_R sums in REAL: 2^24 + 1 + 1 loses both ones; MEAN_STDDEV_R sums in DOUBLE.
  const float big[] = {16777216.0f, 1.0f, 1.0f};
  // Above 2^24 neighbouring REAL values are 2 apart, so adding 1 is a tie that rounds back to
  // 2^24. The DOUBLE sum below keeps both ones and reaches 16777218.
  EXPECT_EQ(MEAN_R(big, 3), 16777216.0f / 3.0f);
  float sd, mean;
  MEAN_STDDEV_R(big, 3, sd, mean);
  EXPECT_EQ(mean, static_cast<float>(16777218.0 / 3.0));
  // Values near 1.0E+6 with a small spread: the mean is rounded to REAL before the REAL
  // deviations are formed.
  std::vector<float> x;
  // The step 0.0625 is the spacing of REAL values near 1.0E+6, so the data are exact. The
  // multipliers are 0, 1, 4, 4, 1, 0, 1 with a mean of 11/7, which rounds to 2 steps when the mean
  // is stored in REAL.
  for (int i = 0; i < 7; ++i) x.push_back(1.0e6f + 0.0625f * float(i * i % 5));
  MEAN_STDDEV_R(x.data(), 7, sd, mean);
  double sum = 0.0;
  for (float v : x) sum += v;
  const float rounded_mean = static_cast<float>(sum / 7);
  double s = 0.0;
  for (float v : x) {
    const float d = rounded_mean - v;
    // The square is formed in REAL and widened afterwards, so this loop must keep the float d to
    // reproduce the same rounding.
    s += double(d * d);
  }
  EXPECT_EQ(mean, rounded_mean);
  EXPECT_EQ(sd, static_cast<float>(std::sqrt(s / 6)));
  double exact_mean = sum / 7, t = 0.0;
  for (float v : x) t += (v - exact_mean) * (v - exact_mean);
  // About the rounded mean the squares add up to 19 steps squared, about the exact mean to roughly
  // 17.7. The two deviations therefore differ visibly, and a change to exact arithmetic in
  // MEAN_STDDEV_R would fail here.
  EXPECT_NE(sd, static_cast<float>(std::sqrt(t / 6)));  // the recipe shows in the result
}

TEST(DescriptiveStats, StddevAboveAnswersAsMeanStddevDoes) {
  // Whether MEAN_STDDEV_R's deviation exceeds a threshold, with its mean and MEAN_R's: the
  // edge cases of a deviation of 0 (constant series, deviations whose squares vanish in REAL,
  // NaN) and thresholds at, just below and around 0.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The squares of the 1.0e-30 series underflow to 0 in REAL, which gives a deviation of 0
  // although the values differ. The last series makes both the mean and the deviation NaN.
  const std::vector<std::vector<float>> series = {
      {}, {3.0f}, {2.0f, 2.0f, 2.0f}, {1.0f, 1.0f + 1.0e-7f, 1.0f},
      {1.0e-30f, 0.0f, 0.0f}, {0.0f, 1.0f, 2.0f, 5.0f}, {1.0f, nan, 2.0f}};
  for (const auto& x : series) {
    const int n = static_cast<int>(x.size());
    float sd = 0, mean = 0;
    MEAN_STDDEV_R(x.data(), n, sd, mean);
    // The deviation itself as threshold must answer no, and the next REAL value below it must
    // answer yes, which pins the comparison as strict.
    for (const float threshold : {-1.0f, -0.0f, 0.0f, sd, std::nextafter(sd, -1.0f), 10.0f}) {
      SCOPED_TRACE(std::to_string(n) + " values, threshold " + std::to_string(threshold));
      float m = -9, mr = -9;
      // Written as a negated >= and not as sd > threshold, because a NaN deviation makes the
      // comparison false and so counts as above every threshold.
      EXPECT_EQ(STDDEV_ABOVE_R(x.data(), n, threshold, m, mr), !(threshold >= sd));
      // NaN is not equal to itself, so two NaN results need a case of their own to count as
      // agreement.
      EXPECT_TRUE(m == mean || (std::isnan(m) && std::isnan(mean)));
      const float want_r = MEAN_R(x.data(), n);
      EXPECT_TRUE(mr == want_r || (std::isnan(mr) && std::isnan(want_r)));
    }
  }
}

TEST(DescriptiveStats, CovarianceMatrix) {
  // Columns of x(5, 3) with n = 4 used rows.
  const float x[15] = {1, 2, 3, 4, 99, 2, 4, 6, 9, 99, 4, 3, 2, 1, 99};
  float c[9];
  COVARIANCE_MATRIX_R(x, 5, 4, 3, c);
  EXPECT_EQ(c[0], VARIANCE_R(x, 4));
  EXPECT_EQ(c[4], VARIANCE_R(x + 5, 4));
  EXPECT_EQ(c[8], VARIANCE_R(x + 10, 4));
  // The matrix is stored by columns, so c[3] is row 1, column 2 and c[1] its mirror image. Both
  // halves must be filled.
  EXPECT_EQ(c[3], COVARIANCE_R(x, x + 5, 4));
  EXPECT_EQ(c[1], c[3]);
  EXPECT_EQ(c[6], -c[0]);  // column 3 is column 1 reversed
  EXPECT_EQ(c[2], c[6]);
  EXPECT_EQ(c[7], c[5]);
  float one[1] = {-1};
  COVARIANCE_MATRIX_R(x, 5, 4, 1, one);
  EXPECT_EQ(one[0], 5.0f / 3.0f);
}

// The unit is closed before the text is read, so that the block is complete.
std::string print_block(const std::vector<float>& x) {
  UnitCapture out(77);
  EXPECT_EQ(out.open_status(), 0);
  PRINT_ARRAY_STATISTICS(x.data(), static_cast<int>(x.size()), 77);
  out.close();
  return out.text();
}

// Six significant digits are printed, in fixed form with four blanks in place of an exponent or
// else in exponent form. The standard deviation uses n - 1: 1.29099 is the square root of 5/3.
TEST(DescriptiveStats, PrintedBlockLayout) {
  // Expected lines from gfortran with the same edit list.
  EXPECT_EQ(print_block({1, 2, 3, 4}),
            "     Mean value....................:  2.50000    \n"
            "     Standard deviation............:  1.29099    \n"
            "     Min value.....................:  1.00000    \n"
            "     Max value.....................:  4.00000    \n");
  EXPECT_EQ(print_block({-7.25f}),
            "     Mean value....................: -7.25000    \n"
            "     Standard deviation............:  0.00000    \n"
            "     Min value.....................: -7.25000    \n"
            "     Max value.....................: -7.25000    \n");
  EXPECT_EQ(print_block({-0.0123f, -0.0123f}),
            "     Mean value....................: -.123000E-01\n"
            "     Standard deviation............:  0.00000    \n"
            "     Min value.....................: -.123000E-01\n"
            "     Max value.....................: -.123000E-01\n");
  // Rounding to six digits carries 9999999 up to 0.100000E+08. The mean is about 2500002 and the
  // deviation just under 5000000, so their last digits vanish as well.
  EXPECT_EQ(print_block({4, 1e-12f, 9999999.0f, 5}),
            "     Mean value....................: 0.250000E+07\n"
            "     Standard deviation............: 0.500000E+07\n"
            "     Min value.....................: 0.100000E-11\n"
            "     Max value.....................: 0.100000E+08\n");
  // No values: all four print as 0.
  EXPECT_EQ(print_block({}),
            "     Mean value....................:  0.00000    \n"
            "     Standard deviation............:  0.00000    \n"
            "     Min value.....................:  0.00000    \n"
            "     Max value.....................:  0.00000    \n");
}

}  // namespace
