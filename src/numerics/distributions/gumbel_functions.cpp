/*
 * Closed-form Gumbel relations, each computed from its arguments alone. Nothing tests the
 * arguments: an must not be 0, and p must lie strictly between 0 and 1.
 */
#include "numerics/distributions/gumbel_functions.hpp"

#include <cmath>

float GUMBEL_PDF_R(float an, float un, float x) {
  // The density is the derivative of exp(-e), so one exponential serves both factors; at x = un, e
  // is 1 and the result is an/e, about 0.368 an.
  const float e = std::exp(-an * (x - un));
  return an * e * std::exp(-e);
}

float GUMBEL_CDF_R(float an, float un, float x) { return std::exp(-std::exp(-an * (x - un))); }

float GUMBEL_QUANTILE_R(float an, float un, float p) { return un - std::log(-std::log(p)) / an; }

float GUMBEL_REDUCED_VARIATE_R(float p) { return -std::log(-std::log(p)); }

float GUMBEL_MEAN_R(float an, float un) { return un + 0.577216f / an; }

float GUMBEL_STDDEV_R(float an) { return 1.28255f / an; }

void GUMBEL_MOMENTS_R(float an, float un, float& xmean, float& xstd, float& xskew, float& xkurt) {
  xmean = un + 0.577216f / an;
  xstd = 1.28255f / an;
  xskew = 1.13955f;
  xkurt = 5.4f;
}

void GUMBEL_FROM_MEAN_STDDEV_R(float xmean, float xstd, float& an, float& un) {
  an = 1.28255f / xstd;
  un = xmean - 0.57722f / an;
}

// Raising F to the power n only shifts the location, so the scale is kept. Here un comes before
// an, unlike in the other functions.
void GUMBEL_MAX_OF_N_R(float un, float an, int n, float& unn, float& ann) {
  unn = un + std::log(static_cast<float>(n)) / an;
  ann = an;
}
