#include "numerics/distributions/weibull_max_functions.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "numerics/distributions/gumbel_functions.hpp"
#include "numerics/distributions/weibull_functions.hpp"

namespace {

TEST(WeibullMax, DistributionOfTheLargest) {
  const float a = 1.0f, b = 2.0f, c = 1.5f;
  for (float x : {1.5f, 2.0f, 4.0f, 7.0f}) {
    const float f1 = WEIBULL_CDF_R(a, b, c, x);
    EXPECT_EQ(WEIBULL_MAX_CDF_R(a, b, c, 1, x), f1);
    EXPECT_NEAR(WEIBULL_MAX_CDF_R(a, b, c, 7, x), std::pow(static_cast<double>(f1), 7), 1e-6);
    EXPECT_EQ(WEIBULL_MAX_PDF_R(a, b, c, 1, x), WEIBULL_PDF_R(a, b, c, x));
    EXPECT_NEAR(WEIBULL_MAX_PDF_R(a, b, c, 7, x),
                7.0 * WEIBULL_PDF_R(a, b, c, x) * std::pow(static_cast<double>(f1), 6), 1e-6);
    EXPECT_EQ(WEIBULL_MAX_PDF_R(a, b, c, 0, x), 0.0f);
  }
  EXPECT_EQ(WEIBULL_MAX_CDF_R(a, b, c, 3, a), 0.0f);
  EXPECT_EQ(WEIBULL_MAX_CDF_R(a, b, c, 3, a - 1.0f), 0.0f);
  // Quantiles: n = 1 is the Weibull quantile; the CDF of the quantile gives P back.
  for (float p : {0.1f, 0.5f, 0.95f}) {
    EXPECT_EQ(WEIBULL_MAX_QUANTILE_R(a, b, c, 1, p), WEIBULL_QUANTILE_R(a, b, c, p));
    EXPECT_NEAR(WEIBULL_MAX_CDF_R(a, b, c, 20, WEIBULL_MAX_QUANTILE_R(a, b, c, 20, p)), p, 2e-5);
  }
  EXPECT_EQ(WEIBULL_MAX_QUANTILE_R(a, b, c, 5, 0.0f), 0.0f);
  EXPECT_EQ(WEIBULL_MAX_QUANTILE_R(a, b, c, 5, 1.0f), 0.0f);
  EXPECT_EQ(WEIBULL_MAX_QUANTILE_R(a, b, 0.0f, 5, 0.5f), 0.0f);
}

TEST(WeibullMax, CharacteristicValueAndGumbelParameters) {
  EXPECT_EQ(WEIBULL_MAX_CHARACTERISTIC_R(0.0f, 1.0f, 1.0f, 1), 0.0f);
  EXPECT_FLOAT_EQ(WEIBULL_MAX_CHARACTERISTIC_R(0.0f, 1.0f, 1.0f, 2), std::log(2.0f));
  // un is exceeded by one variate with probability 1/n; an = n f(un).
  const float a = 3.0f, b = 2.0f, c = 2.5f;
  const int n = 1000;
  float un = 0, an = 0;
  WEIBULL_MAX_GUMBEL_R(a, b, c, n, un, an);
  EXPECT_NEAR(WEIBULL_EXCEEDANCE_R(a, b, c, un), 1.0 / n, 1e-7);
  EXPECT_NEAR(an, n * WEIBULL_PDF_R(a, b, c, un), 1e-4 * an);
  EXPECT_NEAR(WEIBULL_MAX_CHARACTERISTIC_R(a, b, c, n), un, 1e-5f * un);
}

TEST(WeibullMax, MomentsSwitchFromExactToAsymptoticAtTwo) {
  const float a = 1.0f, b = 2.0f, c = 1.0f;
  float m = 0, s = 0;
  WEIBULL_MAX_MEAN_STDDEV_R(a, b, c, 1, m, s);
  EXPECT_NEAR(m, 3.0f, 1e-5f);
  EXPECT_NEAR(s, 2.0f, 1e-4f);
  EXPECT_EQ(WEIBULL_MAX_MEAN_R(a, b, c, 1), m);
  WEIBULL_MAX_MEAN_STDDEV_R(a, b, c, 2, m, s);
  float un = 0, an = 0;
  WEIBULL_MAX_GUMBEL_R(a, b, c, 2, un, an);
  EXPECT_EQ(m, GUMBEL_MEAN_R(an, un));
  EXPECT_EQ(s, GUMBEL_STDDEV_R(an));
  EXPECT_EQ(WEIBULL_MAX_MEAN_R(a, b, c, 2), m);
  WEIBULL_MAX_MEAN_STDDEV_R(a, b, c, 0, m, s);
  EXPECT_EQ(m, 0.0f);
  EXPECT_EQ(s, 0.0f);
  EXPECT_EQ(WEIBULL_MAX_MEAN_R(a, b, c, -3), 0.0f);
  // For the exponential the largest of n has mean a + b (ln n + Euler's constant) exactly,
  // which the asymptote reproduces.
  EXPECT_NEAR(WEIBULL_MAX_MEAN_R(0.0f, 1.0f, 1.0f, 500), std::log(500.0) + 0.5772157, 1e-5);
}

TEST(WeibullMax, StandardErrorOfTheExpectedLargest) {
  const float zero[9] = {};
  EXPECT_EQ(WEIBULL_MAX_MEAN_STDERR_R(2.0f, 1.5f, zero, 100), 0.0f);
  // Only var(A): the gradient by A is 1, so the error is sqrt(var(A)).
  const float var_a[9] = {0.25f, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_FLOAT_EQ(WEIBULL_MAX_MEAN_STDERR_R(2.0f, 1.5f, var_a, 100), 0.5f);
  // Against a numerical gradient of E = A + B L^(1/C) (1 + 0.57722/(C L)).
  const double b = 2.0, c = 1.5, l = std::log(100.0);
  auto e = [&](double bb, double cc) {
    return bb * std::pow(l, 1 / cc) * (1 + 0.57722 / (cc * l));
  };
  const double h = 1e-6;
  const double gb = (e(b + h, c) - e(b - h, c)) / (2 * h);
  const double gc = (e(b, c + h) - e(b, c - h)) / (2 * h);
  const float cov[9] = {0.04f, 0.01f, -0.02f, 0.01f, 0.09f, 0.0f, -0.02f, 0.0f, 0.16f};
  const double v = 0.04 + 2 * 0.01 * gb + 2 * -0.02 * gc + 0.09 * gb * gb + 0.16 * gc * gc;
  EXPECT_NEAR(WEIBULL_MAX_MEAN_STDERR_R(2.0f, 1.5f, cov, 100), std::sqrt(v), 1e-5);
  // Euler's constant is 0.57722 here (not GUMBEL_MEAN_R's 0.577216): with n = 2, C = 1 and
  // only var(B) = 1 the error is the gradient by B, ln 2 + 0.57722.
  const float var_b[9] = {0, 0, 0, 0, 1.0f, 0, 0, 0, 0};
  EXPECT_NEAR(WEIBULL_MAX_MEAN_STDERR_R(1.0f, 1.0f, var_b, 2), std::log(2.0) + 0.57722, 1e-6);
  // A covariance whose form is negative gives 0.
  const float negative[9] = {-1.0f, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(WEIBULL_MAX_MEAN_STDERR_R(2.0f, 1.5f, negative, 100), 0.0f);
}

}  // namespace
