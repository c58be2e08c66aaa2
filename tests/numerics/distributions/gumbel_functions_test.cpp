/*
 * Checks the Gumbel closed forms, moments, largest-of-n shift and sample fits against formulas
 * evaluated mostly in double. AN is an inverse scale and UN the location, so F(x) =
 * exp(-exp(-an*(x - un))). The sample fits replace the limiting mean and deviation of the reduced
 * variate by those of a finite sample, and the standard error can use either.
 */
#include "numerics/distributions/gumbel_functions.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "numerics/distributions/gumbel_sample_fits.hpp"

namespace {

constexpr double kEuler = 0.5772156649015329;
constexpr double kPi = 3.141592653589793;

TEST(GumbelFunctions, ClosedForms) {
  const float an = 0.8f, un = 3.0f;
  // At x = un the inner exponential is 1, so F = 1/e whatever AN is.
  EXPECT_FLOAT_EQ(GUMBEL_CDF_R(an, un, un), std::exp(-1.0f));
  EXPECT_FLOAT_EQ(GUMBEL_QUANTILE_R(an, un, std::exp(-1.0f)), un);
  EXPECT_NEAR(GUMBEL_REDUCED_VARIATE_R(std::exp(-1.0f)), 0.0f, 1e-6f);
  for (double x : {0.0, 2.0, 3.0, 5.0, 9.0}) {
    const double e = std::exp(-0.8 * (x - 3.0));
    EXPECT_NEAR(GUMBEL_CDF_R(an, un, static_cast<float>(x)), std::exp(-e), 1e-6);
    EXPECT_NEAR(GUMBEL_PDF_R(an, un, static_cast<float>(x)), 0.8 * e * std::exp(-e), 1e-6);
  }
  for (double p : {0.01, 0.5, 0.9, 0.999}) {
    const double xq = 3.0 - std::log(-std::log(p)) / 0.8;
    // The tolerance grows with the quantile because float rounding is relative to its size.
    EXPECT_NEAR(GUMBEL_QUANTILE_R(an, un, static_cast<float>(p)), xq, 2e-5 * std::fabs(xq));
    EXPECT_NEAR(GUMBEL_CDF_R(an, un, GUMBEL_QUANTILE_R(an, un, static_cast<float>(p))), p, 1e-5);
  }
  // Mean un + gamma/an, standard deviation pi/(sqrt 6 an).
  EXPECT_NEAR(GUMBEL_MEAN_R(an, un), 3.0 + kEuler / 0.8, 1e-6);
  EXPECT_NEAR(GUMBEL_STDDEV_R(an), kPi / std::sqrt(6.0) / 0.8, 2e-5);
  float m, s, sk, ku;
  GUMBEL_MOMENTS_R(an, un, m, s, sk, ku);
  EXPECT_EQ(m, GUMBEL_MEAN_R(an, un));
  EXPECT_EQ(s, GUMBEL_STDDEV_R(an));
  // Skewness and kurtosis do not depend on the parameters, so the constants must match exactly.
  // 5.4 is the full kurtosis, 3 more than the excess of 2.4.
  EXPECT_EQ(sk, 1.13955f);
  EXPECT_EQ(ku, 5.4f);
}

TEST(GumbelFunctions, MomentFitRoundTripDiffersByTheTwoEulerConstants) {
  float an, un;
  GUMBEL_FROM_MEAN_STDDEV_R(10.0f, 2.0f, an, un);
  EXPECT_FLOAT_EQ(an, 1.28255f / 2.0f);
  float m, s, sk, ku;
  GUMBEL_MOMENTS_R(an, un, m, s, sk, ku);
  EXPECT_FLOAT_EQ(s, 2.0f);
  // The fit uses 0.57722 and the mean 0.577216, so the result falls about 6e-6 below 10. That is
  // several float steps at this size, which is why the inequality below holds.
  EXPECT_NEAR(m - 10.0f, (0.577216f - 0.57722f) / an, 1e-6f);
  EXPECT_NE(m, 10.0f);
}

TEST(GumbelFunctions, MaxOfN) {
  float unn, ann;
  // ln 1 = 0, so a single draw must return the parent parameters unchanged.
  GUMBEL_MAX_OF_N_R(2.0f, 0.5f, 1, unn, ann);
  EXPECT_EQ(unn, 2.0f);
  EXPECT_EQ(ann, 0.5f);
  GUMBEL_MAX_OF_N_R(2.0f, 0.5f, 100, unn, ann);
  EXPECT_FLOAT_EQ(unn, 2.0f + std::log(100.0f) / 0.5f);
  // The largest of n: F^n of the parent equals the Gumbel with the shifted location.
  EXPECT_NEAR(std::pow(GUMBEL_CDF_R(0.5f, 2.0f, 15.0f), 100.0f), GUMBEL_CDF_R(ann, unn, 15.0f),
              1e-5);
}

TEST(GumbelSampleFits, ReducedVariatesAndFiniteSampleFit) {
  float ystd, ymean;
  GUMBEL_REDUCED_MEAN_STDDEV_R(1, ystd, ymean);
  EXPECT_NEAR(ymean, -std::log(std::log(2.0)), 1e-6);
  // The only plotting position is 1/2, so there is no spread. A rounding residue of 1e-7 in the
  // variance would already give a deviation near 3e-4, hence the loose limit.
  EXPECT_NEAR(ystd, 0.0f, 1e-3f);
  GUMBEL_REDUCED_MEAN_STDDEV_R(3, ystd, ymean);
  double y[3], sum = 0, sq = 0;
  for (int i = 1; i <= 3; ++i) {
    y[i - 1] = -std::log(-std::log(i / 4.0));
    sum += y[i - 1];
    sq += y[i - 1] * y[i - 1];
  }
  EXPECT_NEAR(ymean, sum / 3, 1e-6);
  // The levels are i/(n + 1), here 1/4, 1/2 and 3/4, and the variance divides by n, not n - 1.
  EXPECT_NEAR(ystd, std::sqrt(sq / 3 - (sum / 3) * (sum / 3)), 1e-5);
  // For a large sample the reduced variates approach the Gumbel mean and deviation.
  GUMBEL_REDUCED_MEAN_STDDEV_R(20000, ystd, ymean);
  EXPECT_NEAR(ymean, kEuler, 2e-3);
  EXPECT_NEAR(ystd, kPi / std::sqrt(6.0), 2e-3);
  float an, un;
  GUMBEL_FIT_FINITE_SAMPLE_R(5.0f, 2.0f, 3, an, un);
  // AN is the reduced deviation over the sample deviation, about 0.6435/2 = 0.322, and UN is 5 -
  // 0.4286/0.322, about 3.67.
  EXPECT_NEAR(an, std::sqrt(sq / 3 - (sum / 3) * (sum / 3)) / 2.0, 1e-5);
  EXPECT_NEAR(un, 5.0f - (sum / 3) / an, 1e-5);
}

TEST(GumbelSampleFits, QuantileStandardError) {
  // m = 1 and the asymptotic frequency factor: K = 0, xstd/sqrt(n).
  EXPECT_FLOAT_EQ(GUMBEL_QUANTILE_STDERR_R(3.0f, 9, 1, 2), 1.0f);
  const float k = std::log(50.0f) / 1.28255f;
  EXPECT_FLOAT_EQ(GUMBEL_QUANTILE_STDERR_R(2.0f, 25, 50, 0),
                  2.0f * std::sqrt((1.0f + 1.13955f * k + 1.1f * k * k) / 25.0f));
  // In REAL as written: 1.1 times the square of K (m = 12 and 16 round differently when the
  // product is formed as (1.1 K) K).
  for (int m : {12, 16}) {
    const float km = std::log(static_cast<float>(m)) / 1.28255f;
    EXPECT_EQ(GUMBEL_QUANTILE_STDERR_R(1.0f, 1, m, 2),
              std::sqrt((1.0f + 1.13955f * km + 1.1f * (km * km)) / 1.0f))
        << m;
  }
  float ystd, ymean;
  GUMBEL_REDUCED_MEAN_STDDEV_R(25, ystd, ymean);
  // Mode 1 takes the frequency factor from the reduced mean and deviation for n = 25, so the
  // sample size above must match the one passed below.
  const float k1 = (std::log(50.0f) + 0.57722f - ymean) / ystd;
  EXPECT_FLOAT_EQ(GUMBEL_QUANTILE_STDERR_R(2.0f, 25, 50, 1),
                  2.0f * std::sqrt((1.0f + 1.13955f * k1 + 1.1f * k1 * k1) / 25.0f));
}

}  // namespace
