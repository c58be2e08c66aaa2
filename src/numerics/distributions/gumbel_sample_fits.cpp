/*
 * Estimates Gumbel parameters and a quantile error with reduced variates that depend only on the
 * sample size. The fit and method 1 of the error both take their mean and deviation from
 * GUMBEL_REDUCED_MEAN_STDDEV_R.
 */
#include "numerics/distributions/gumbel_sample_fits.hpp"

#include <cmath>

void GUMBEL_REDUCED_MEAN_STDDEV_R(int n, float& ystd, float& ymean) {
  const float fn = static_cast<float>(n);
  const float np1 = static_cast<float>(n + 1);
  float sum = 0.0f;
  float sumsq = 0.0f;
  for (int i = 1; i <= n; ++i) {
    // For n = 2 the levels 1/3 and 2/3 give -0.094 and 0.903, hence ymean = 0.404 and ystd =
    // 0.498.
    const float y = -std::log(-std::log(static_cast<float>(i) / np1));
    sum = sum + y;
    sumsq = sumsq + y * y;
  }
  ymean = sum / fn;
  ystd = std::sqrt(sumsq / fn - ymean * ymean);
}

void GUMBEL_FIT_FINITE_SAMPLE_R(float xmean, float xstd, int n, float& an, float& un) {
  float ystd = 0.0f, ymean = 0.0f;
  GUMBEL_REDUCED_MEAN_STDDEV_R(n, ystd, ymean);
  an = ystd / xstd;
  un = xmean - ymean / an;
}

float GUMBEL_QUANTILE_STDERR_R(float xstd, int n, int m, int imethod) {
  float k = 0.0f;
  if (imethod == 1) {
    float ystd = 0.0f, ymean = 0.0f;
    GUMBEL_REDUCED_MEAN_STDDEV_R(n, ystd, ymean);
    k = (std::log(static_cast<float>(m)) + 0.57722f - ymean) / ystd;
  } else {
    k = std::log(static_cast<float>(m)) / 1.28255f;
  }
  // With k = 0, as for m = 1 outside method 1, this reduces to the standard error of the mean,
  // xstd/sqrt(n).
  return xstd * std::sqrt((1.0f + 1.13955f * k + 1.1f * (k * k)) / static_cast<float>(n));
}
