#include "numerics/kit/trig_ratios.hpp"

#include <cmath>

double SECANT(double x) { return 1.0 / std::cos(x); }

double X_OVER_SIN(double x) { return X_OVER_SIN_OF(x, std::sin(x)); }

double X_OVER_SIN_OF(double x, double sin_x) {
  // The bound is the float 0.01 widened to double.
  if (std::fabs(sin_x) < 0.009999999776482582) {
    const double x2 = x * x;
    return 1.0 + x2 / 6.0 + 7.0 * (x2 * x2) / 360.0;
  }
  return x / sin_x;
}
