/*
 * Evaluates the series in logarithmic form, so large arguments stay in range: x = 100 gives about
 * 359.1, although the gamma function itself would overflow REAL.
 */
#include "numerics/distributions/log_gamma.hpp"

#include <cmath>

float LOG_GAMMA(float x) {
  const double y = static_cast<double>(x) - 1.0;
  const double t = y + 5.5;
  double s = 1.0;
  s = s + 76.18009173 / (y + 1.0);
  s = s - 86.50532033 / (y + 2.0);
  s = s + 24.01409822 / (y + 3.0);
  s = s - 1.231739516 / (y + 4.0);
  s = s + 0.00120858003 / (y + 5.0);
  s = s - 5.36382e-6 / (y + 6.0);
  return static_cast<float>(std::log(2.50662827465 * s) + (y + 0.5) * std::log(t) - t);
}
