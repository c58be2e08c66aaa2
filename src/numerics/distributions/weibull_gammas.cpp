/*
 * Forms 1/c once and exponentiates four log-gamma values; c = 1 gives the arguments 2 to 5 and the
 * results 1, 2, 6, 24.
 */
#include "numerics/distributions/weibull_gammas.hpp"

#include <cmath>

#include "numerics/distributions/log_gamma.hpp"

WeibullGammas weibull_gammas_r(float c) {
  const float r = 1.0f / c;
  const float x1 = 1.0f + r;
  const float x2 = x1 + r;
  const float x3 = 1.0f + 3.0f * r;
  const float x4 = 1.0f + 4.0f * r;
  return {std::exp(LOG_GAMMA(x1)), std::exp(LOG_GAMMA(x2)), std::exp(LOG_GAMMA(x3)),
          std::exp(LOG_GAMMA(x4))};
}
