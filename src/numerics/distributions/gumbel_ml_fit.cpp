/*
 * Iterates the reciprocal scale from the caller's start value and derives the location once the
 * passes end. No status is returned, so reaching the pass limit looks the same to the caller as
 * convergence.
 */
#include "numerics/distributions/gumbel_ml_fit.hpp"

#include <cmath>

#include "numerics/stats/descriptive_stats.hpp"

void GUMBEL_ML_FIT_R(const float* x, int n, float& an, float& un) {
  float sd = 0.0f, xmean = 0.0f;
  MEAN_STDDEV_R(x, n, sd, xmean);
  float a = an;
  float d0 = 0.0f;
  float s0 = 0.0f;
  float next = a;
  for (int it = 1;; ++it) {
    s0 = 0.0f;
    float s1 = 0.0f;
    for (int i = 0; i < n; ++i) {
      const float e = std::exp(-a * x[i]);
      s0 = s0 + e;
      s1 = s1 + x[i] * e;
    }
    // Multiplying the likelihood equation through by S0 avoids a separate division S1/S0.
    next = s0 / (xmean * s0 - s1);
    const float d = std::fabs(next - a);
    // The tolerance is relative to the new estimate, so it does not depend on the units of x.
    if (1.0e-5f * std::fabs(next) >= d) break;
    if (it > 10 && d > d0) break;
    if (it + 1 > 50) break;
    a = next;
    d0 = d;
  }
  an = next;
  un = -std::log(s0 / static_cast<float>(n)) / next;
}
