/*
 * Fits a line from five running sums gathered in one pass, without storing residuals. The points
 * (0,1), (1,3), (2,5) give dxx = 6 and dxy = 12, so slope 2, intercept 1, s2 = 0 and r = 1.
 */
#include "numerics/distributions/linear_regression_r.hpp"

#include <cmath>

void LINEAR_REGRESSION_R(int n, const float* x, const float* y, float& slope, float& intercept,
                         float& s2, float& r) {
  const float fn = static_cast<float>(n);
  float sx = 0.0f, sy = 0.0f, sxx = 0.0f, sxy = 0.0f, syy = 0.0f;
  for (int i = 0; i < n; ++i) {
    sx = sx + x[i];
    sy = sy + y[i];
    sxx = sxx + x[i] * x[i];
    sxy = sxy + x[i] * y[i];
    syy = syy + y[i] * y[i];
  }
  const float dxx = fn * sxx - sx * sx;
  const float dxy = fn * sxy - sx * sy;
  const float dyy = fn * syy - sy * sy;
  slope = dxy / dxx;
  intercept = (sxx * sy - sx * sxy) / dxx;
  s2 = (syy - slope * sxy - intercept * sy) / static_cast<float>(n - 2);
  // Separate roots keep the product dxx dyy from overflowing REAL.
  r = dxy / (std::sqrt(dxx) * std::sqrt(dyy));
}
