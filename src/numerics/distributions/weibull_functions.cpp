/*
 * Evaluates the Weibull distribution in closed form. The distribution and density functions reduce
 * x to z = (x - a)/b, and the quantiles run the same relation backwards. The moment functions
 * instead combine the gamma values of weibull_gammas_r, so they depend on that routine's accuracy.
 */
#include "numerics/distributions/weibull_functions.hpp"

#include <cmath>

#include "numerics/distributions/weibull_gammas.hpp"

float WEIBULL_CDF_R(float a, float b, float c, float x) {
  // The negated test also returns 0 for a NaN x, and it keeps pow from getting a negative base
  // when b is positive.
  if (!(x > a)) return 0.0f;
  const float z = (x - a) / b;
  return 1.0f - std::exp(-std::pow(z, c));
}

double WEIBULL_CDF_D(double a, double b, double c, double x) {
  if (!(x > a)) return 0.0;
  const double z = (x - a) / b;
  return 1.0 - std::exp(-std::pow(z, c));
}

float WEIBULL_EXCEEDANCE_R(float a, float b, float c, float x) {
  if (!(x > a)) return 1.0f;
  const float z = (x - a) / b;
  // Formed directly and not as 1 - F, which would lose the upper tail: at z^c = 20 the REAL F
  // rounds to 1, while this still gives about 2.1e-9.
  return std::exp(-std::pow(z, c));
}

double WEIBULL_EXCEEDANCE_D(double a, double b, double c, double x) {
  if (!(x > a)) return 1.0;
  const double z = (x - a) / b;
  return std::exp(-std::pow(z, c));
}

float WEIBULL_PDF_R(float a, float b, float c, float x) {
  if (!(x > a)) return 0.0f;
  const float z = (x - a) / b;
  // For c < 1 the last factor grows without bound as x approaches a from above, yet x = a itself
  // returns 0.
  return c / b * std::exp(-std::pow(z, c)) * std::pow(z, c - 1.0f);
}

double WEIBULL_PDF_D(double a, double b, double c, double x) {
  if (!(x > a)) return 0.0;
  const double z = (x - a) / b;
  return c / b * std::exp(-std::pow(z, c)) * std::pow(z, c - 1.0);
}

float WEIBULL_MEAN_R(float a, float b, float c) { return a + b * weibull_gammas_r(c).g1; }

float WEIBULL_STDDEV_R(float b, float c) {
  const WeibullGammas g = weibull_gammas_r(c);
  return b * std::sqrt(g.g2 - g.g1 * g.g1);
}

float WEIBULL_SKEWNESS_R(float c) {
  const WeibullGammas g = weibull_gammas_r(c);
  const float var = g.g2 - g.g1 * g.g1;
  // Third central moment over the variance to the power 1.5; c = 1 has gammas 1, 2, 6, so (6 - 6 +
  // 2)/1 = 2.
  return (g.g3 - 3.0f * g.g1 * g.g2 + 2.0f * g.g1 * g.g1 * g.g1) / std::pow(var, 1.5f);
}

float WEIBULL_KURTOSIS_R(float c) {
  const WeibullGammas g = weibull_gammas_r(c);
  const float var = g.g2 - g.g1 * g.g1;
  const float g1sq = g.g1 * g.g1;
  const float g1p4 = g1sq * g1sq;  // the integer power g1**4, formed before its factor 3
  return (g.g4 - 4.0f * g.g1 * g.g3 + 6.0f * g1sq * g.g2 - 3.0f * g1p4) / (var * var);
}

float WEIBULL_QUANTILE_R(float a, float b, float c, float p) {
  if (!(p > 0.0f && 1.0f > p && c > 0.0f)) return 0.0f;
  return a + b * std::pow(-std::log(1.0f - p), 1.0f / c);
}

double WEIBULL_QUANTILE_D(double a, double b, double c, double p) {
  if (!(p > 0.0 && 1.0 > p && c > 0.0)) return 0.0;
  return a + b * std::pow(-std::log(1.0 - p), 1.0 / c);
}

double WEIBULL_EXCEEDANCE_QUANTILE_D(double a, double b, double c, double q) {
  if (!(q > 0.0 && 1.0 > q && c > 0.0)) return 0.0;
  // The logarithm takes q itself, so a tiny q such as 1e-20 keeps its digits; passed as p = 1 - q
  // it would round to 1 and be rejected.
  return a + b * std::pow(-std::log(q), 1.0 / c);
}
