/*
 * Treats the largest of n variates in two ways. The distribution function, density and quantile
 * are exact, built on the parent's F raised to the power n. The mean and standard deviation for n
 * > 1 come from the Gumbel parameters of WEIBULL_MAX_GUMBEL_R instead, so the two groups agree
 * only approximately.
 */
#include "numerics/distributions/weibull_max_functions.hpp"

#include <cmath>

#include "numerics/distributions/gumbel_functions.hpp"
#include "numerics/distributions/integer_power_r.hpp"
#include "numerics/distributions/matrix_algebra_r.hpp"
#include "numerics/distributions/weibull_functions.hpp"
#include "numerics/distributions/weibull_gammas.hpp"

void WEIBULL_MAX_GUMBEL_R(float a, float b, float c, int n, float& un, float& an) {
  // At n = 1 this logarithm is 0, which makes an zero for c > 1 and infinite for c < 1;
  // WEIBULL_MAX_MEAN_STDDEV_R therefore handles n = 1 separately.
  const float l = std::log(static_cast<float>(n));
  un = a + b * std::pow(l, 1.0f / c);
  an = c / b * std::pow(l, (c - 1.0f) / c);
}

float WEIBULL_MAX_CDF_R(float a, float b, float c, int n, float x) {
  return integer_power_r(WEIBULL_CDF_R(a, b, c, x), n);
}

float WEIBULL_MAX_PDF_R(float a, float b, float c, int n, float x) {
  if (n > 1) {
    return static_cast<float>(n) * WEIBULL_PDF_R(a, b, c, x) *
           integer_power_r(WEIBULL_CDF_R(a, b, c, x), n - 1);
  }
  if (n == 1) return WEIBULL_PDF_R(a, b, c, x);
  return 0.0f;
}

float WEIBULL_MAX_QUANTILE_R(float a, float b, float c, int n, float p) {
  // Solves F^n = p for the parent's probability: p = 0.5 with n = 10 gives q of about 0.933, which
  // is then inverted like a plain Weibull quantile.
  const float q = std::pow(p, 1.0f / static_cast<float>(n));
  if (!(q > 0.0f && 1.0f > q && c > 0.0f)) return 0.0f;
  return a + b * std::pow(-std::log(1.0f - q), 1.0f / c);
}

float WEIBULL_MAX_CHARACTERISTIC_R(float a, float b, float c, int n) {
  // With n = 1, q is 0 and the guard returns 0. For larger n, -log(1 - q) equals ln n, so the
  // result is analytically the same as un.
  const float q = 1.0f - 1.0f / static_cast<float>(n);
  if (!(q > 0.0f && 1.0f > q && c > 0.0f)) return 0.0f;
  return a + b * std::pow(-std::log(1.0f - q), 1.0f / c);
}

float WEIBULL_MAX_MEAN_R(float a, float b, float c, int n) {
  float xmean = 0.0f, xstd = 0.0f;
  WEIBULL_MAX_MEAN_STDDEV_R(a, b, c, n, xmean, xstd);
  return xmean;
}

void WEIBULL_MAX_MEAN_STDDEV_R(float a, float b, float c, int n, float& xmean, float& xstd) {
  if (n > 1) {
    float un = 0.0f, an = 0.0f;
    WEIBULL_MAX_GUMBEL_R(a, b, c, n, un, an);
    xmean = GUMBEL_MEAN_R(an, un);
    xstd = GUMBEL_STDDEV_R(an);
  } else if (n == 1) {
    const WeibullGammas g = weibull_gammas_r(c);
    xmean = a + b * g.g1;
    xstd = b * std::sqrt(g.g2 - g.g1 * g.g1);
  } else {
    xmean = 0.0f;
    xstd = 0.0f;
  }
}

float WEIBULL_MAX_MEAN_STDERR_R(float b, float c, const float* wcov, int n) {
  const float l = std::log(static_cast<float>(n));
  const float q = 0.57722f / l;
  const float h = 1.0f + q / c;
  const float lc = std::pow(l, 1.0f / c);
  // Partial derivatives of the expected largest value with respect to a, b and c, in the order of
  // the rows of wcov.
  const float g[3] = {1.0f, lc * h, -b * lc * (q + h * std::log(l)) / (c * c)};
  const float v = QUADRATIC_FORM_R(wcov, g, 3);
  // Rounding can push a small variance below zero; that case, like a NaN, returns 0 and not the
  // root of a negative number.
  return v > 0.0f ? std::sqrt(v) : 0.0f;
}
