/*
 * Checks the Weibull density, distribution, exceedance, moment and quantile functions against
 * closed forms evaluated in double. The parameter sets in kCases drive most loops, and each set is
 * narrowed to float for the single-precision calls, which get wider tolerances. Distribution
 * values are compared first, since the quantile test later feeds its results back through the CDF.
 * One test is stricter than the rest: it repeats the kurtosis formula in float and demands an
 * exactly equal result.
 */
#include "numerics/distributions/weibull_functions.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "numerics/distributions/log_gamma.hpp"

namespace {

// Closed forms with Gamma from the C library: mean a + b G1, variance b^2 (G2 - G1^2).
double gam(double x) { return std::tgamma(x); }

struct Params {
  double a, b, c;
};

const Params kCases[] = {{0.0, 1.0, 1.0}, {2.0, 3.0, 2.0}, {-1.0, 0.5, 0.7}, {10.0, 4.0, 3.6},
                         {0.0, 2.0, 8.0}};

TEST(WeibullFunctions, DistributionFunctionsAgainstClosedForms) {
  for (const Params& p : kCases) {
    for (double z : {0.1, 0.5, 1.0, 1.7, 3.0}) {
      // Building x from the reduced variate z keeps x above a, so the closed forms need only z.
      // With a = 2, b = 3, c = 2 and z = 0.5: x = 3.5, q = exp(-0.25) = 0.7788 and f = 2/3 * 0.5 *
      // q = 0.2596.
      const double x = p.a + p.b * z;
      const double q = std::exp(-std::pow(z, p.c));
      const double f = p.c / p.b * std::pow(z, p.c - 1.0) * q;
      EXPECT_NEAR(WEIBULL_CDF_D(p.a, p.b, p.c, x), 1.0 - q, 1e-14);
      EXPECT_NEAR(WEIBULL_EXCEEDANCE_D(p.a, p.b, p.c, x), q, 1e-14);
      // The density can exceed 1 for a small scale, so the tolerance turns relative there.
      EXPECT_NEAR(WEIBULL_PDF_D(p.a, p.b, p.c, x), f, 1e-13 * std::max(1.0, f));
      const float fa = static_cast<float>(p.a), fb = static_cast<float>(p.b),
                  fc = static_cast<float>(p.c), fx = static_cast<float>(x);
      EXPECT_NEAR(WEIBULL_CDF_R(fa, fb, fc, fx), 1.0 - q, 2e-6);
      EXPECT_NEAR(WEIBULL_EXCEEDANCE_R(fa, fb, fc, fx), q, 2e-6);
      EXPECT_NEAR(WEIBULL_PDF_R(fa, fb, fc, fx), f, 1e-5 * std::max(1.0, f));
    }
    // The tests are strict: x = a is outside.
    EXPECT_EQ(WEIBULL_CDF_D(p.a, p.b, p.c, p.a), 0.0);
    EXPECT_EQ(WEIBULL_EXCEEDANCE_D(p.a, p.b, p.c, p.a), 1.0);
    EXPECT_EQ(WEIBULL_PDF_D(p.a, p.b, p.c, p.a), 0.0);
    const float fa = static_cast<float>(p.a);
    // Passing fa itself as x makes the two exactly equal, so the strict comparison is tested
    // without rounding in between.
    EXPECT_EQ(WEIBULL_CDF_R(fa, 1.0f, 1.0f, fa), 0.0f);
    EXPECT_EQ(WEIBULL_EXCEEDANCE_R(fa, 1.0f, 1.0f, fa - 1.0f), 1.0f);
    EXPECT_EQ(WEIBULL_PDF_R(fa, 1.0f, 1.0f, fa), 0.0f);
  }
}

TEST(WeibullFunctions, MomentsAgainstGammaFunction) {
  for (const Params& p : kCases) {
    const double g1 = gam(1 + 1 / p.c), g2 = gam(1 + 2 / p.c), g3 = gam(1 + 3 / p.c),
                 g4 = gam(1 + 4 / p.c);
    // These are the moments for a = 0 and b = 1. Shift and scale cancel out of skewness and
    // kurtosis, which is why those functions take the shape alone. For c = 1 the gammas are 1, 2,
    // 6, 24, giving var = 1, skew = 6 - 6 + 2 = 2 and kurt = 24 - 24 + 12 - 3 = 9.
    const double var = g2 - g1 * g1;
    const double skew = (g3 - 3 * g1 * g2 + 2 * g1 * g1 * g1) / std::pow(var, 1.5);
    const double kurt = (g4 - 4 * g1 * g3 + 6 * g1 * g1 * g2 - 3 * g1 * g1 * g1 * g1) / (var * var);
    const float fa = static_cast<float>(p.a), fb = static_cast<float>(p.b),
                fc = static_cast<float>(p.c);
    // With a negative location the two terms partly cancel, so the error is measured against their
    // sizes and not against the mean.
    EXPECT_NEAR(WEIBULL_MEAN_R(fa, fb, fc), p.a + p.b * g1, 1e-5 * (std::fabs(p.a) + p.b));
    EXPECT_NEAR(WEIBULL_STDDEV_R(fb, fc), p.b * std::sqrt(var), 2e-5 * p.b);
    // Skewness and kurtosis lose digits to cancellation at large shapes.
    EXPECT_NEAR(WEIBULL_SKEWNESS_R(fc), skew, 2e-3 * std::max(1.0, std::fabs(skew))) << p.c;
    EXPECT_NEAR(WEIBULL_KURTOSIS_R(fc), kurt, 5e-3 * kurt) << p.c;
  }
  // The exponential distribution.
  EXPECT_NEAR(WEIBULL_MEAN_R(1.0f, 2.0f, 1.0f), 3.0f, 1e-5f);
  EXPECT_NEAR(WEIBULL_STDDEV_R(2.0f, 1.0f), 2.0f, 1e-4f);
  EXPECT_NEAR(WEIBULL_SKEWNESS_R(1.0f), 2.0f, 1e-3f);
  // The kurtosis is the plain fourth-moment ratio, without 3 subtracted: 9 for the exponential,
  // not 6.
  EXPECT_NEAR(WEIBULL_KURTOSIS_R(1.0f), 9.0f, 1e-2f);
  // Near c = 3.6 the shape is close to normal.
  EXPECT_NEAR(WEIBULL_KURTOSIS_R(3.6f), 2.7f, 0.05f);
}

// The kurtosis in REAL, term by term as written: g1^4 is an integer power, (g1^2)^2, and is
// formed before its factor 3 (shapes at which the other order rounds differently).
TEST(WeibullFunctions, KurtosisRoundsLikeItsFormula) {
  for (float c : {0.95f, 1.05f, 1.12f}) {
    // x2 is formed by adding r to x1, not as 1 + 2r. The two can round differently, and the
    // equality below has no tolerance to absorb that.
    const float r = 1.0f / c, x1 = 1.0f + r, x2 = x1 + r;
    const float g1 = std::exp(LOG_GAMMA(x1)), g2 = std::exp(LOG_GAMMA(x2)),
                g3 = std::exp(LOG_GAMMA(1.0f + 3.0f * r)), g4 = std::exp(LOG_GAMMA(1.0f + 4.0f * r));
    const float g1sq = g1 * g1, g1p4 = g1sq * g1sq, var = g2 - g1sq;
    const float num = g4 - 4.0f * g1 * g3 + 6.0f * g1sq * g2 - 3.0f * g1p4;
    EXPECT_EQ(WEIBULL_KURTOSIS_R(c), num / (var * var)) << c;
  }
}

TEST(WeibullFunctions, QuantilesInvertTheDistribution) {
  EXPECT_NEAR(WEIBULL_QUANTILE_R(0.0f, 1.0f, 1.0f, 0.5f), std::log(2.0f), 1e-6f);
  EXPECT_NEAR(WEIBULL_QUANTILE_D(0.0, 1.0, 1.0, 0.5), std::log(2.0), 1e-15);
  for (const Params& p : kCases) {
    for (double prob : {0.01, 0.3, 0.5, 0.9, 0.999}) {
      const double xq = WEIBULL_QUANTILE_D(p.a, p.b, p.c, prob);
      EXPECT_NEAR(xq, p.a + p.b * std::pow(-std::log(1 - prob), 1 / p.c), 1e-12);
      EXPECT_NEAR(WEIBULL_CDF_D(p.a, p.b, p.c, xq), prob, 1e-12);
      // The same point must come back when the probability is given as the chance of exceeding it.
      EXPECT_NEAR(WEIBULL_EXCEEDANCE_QUANTILE_D(p.a, p.b, p.c, 1 - prob), xq, 1e-9);
      const float fa = static_cast<float>(p.a), fb = static_cast<float>(p.b),
                  fc = static_cast<float>(p.c);
      const float xr = WEIBULL_QUANTILE_R(fa, fb, fc, static_cast<float>(prob));
      // The float quantile is judged by the probability it leads back to, not by its distance from
      // the double quantile.
      EXPECT_NEAR(WEIBULL_CDF_R(fa, fb, fc, xr), prob, 2e-5);
    }
  }
  // Outside the domain: 0.
  for (double bad : {0.0, 1.0, -0.5, 1.5}) {
    // With location 1 a genuine quantile lies above 1, so 0 can only be the out-of-domain result.
    EXPECT_EQ(WEIBULL_QUANTILE_D(1, 1, 1, bad), 0.0);
    EXPECT_EQ(WEIBULL_QUANTILE_R(1, 1, 1, static_cast<float>(bad)), 0.0f);
    EXPECT_EQ(WEIBULL_EXCEEDANCE_QUANTILE_D(1, 1, 1, bad), 0.0);
  }
  // A zero shape would otherwise lead to the exponent 1/c.
  EXPECT_EQ(WEIBULL_QUANTILE_R(1, 1, 0.0f, 0.5f), 0.0f);
  EXPECT_EQ(WEIBULL_QUANTILE_D(1, 1, 0.0, 0.5), 0.0);
  EXPECT_EQ(WEIBULL_EXCEEDANCE_QUANTILE_D(1, 1, 0.0, 0.5), 0.0);
}

}  // namespace
