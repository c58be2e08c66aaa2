/*
 * Fills evenly spaced point sets, accumulates a trapezoid integral, and derives slope and
 * curvature along a sampled curve. The grid routines compute each point directly from its index
 * instead of adding up steps, so rounding errors do not build up along the axis. The curve routine
 * takes its slopes from SLOPE2_R and its curvatures from CURVATURE_3POINTS_R, then fills in the
 * two ends.
 */
#include "numerics/kit/grids.hpp"

#include <cmath>

#include "numerics/kit/interpolation.hpp"
#include "platform/array1.hpp"

void EQUIDISTANT_GRID_D(double a, double b, int n, double* px) {
  if (n <= 1) return;
  recio::Vec1View<double> x(px, n);
  // There are n - 1 intervals, so n = 1 would divide by zero. For 0 to 10 with n = 5, h is 2.5.
  const double h = (b - a) / static_cast<double>(n - 1);
  for (int i = 1; i <= n; ++i) x(i) = static_cast<double>(i - 1) * h + a;
}

void EQUIDISTANT_GRID_R(float a, float b, int n, float* px) {
  if (n <= 1) return;
  recio::Vec1View<float> x(px, n);
  const float h = (b - a) / static_cast<float>(n - 1);
  for (int i = 1; i <= n; ++i) x(i) = static_cast<float>(i - 1) * h + a;
}

void STEP_GRID_D(double a, double step, int n, double* px) {
  recio::Vec1View<double> x(px, n);
  for (int i = 1; i <= n; ++i) x(i) = static_cast<double>(i - 1) * step + a;
}

void STEP_GRID_R(float a, float step, int n, float* px) {
  recio::Vec1View<float> x(px, n);
  for (int i = 1; i <= n; ++i) x(i) = static_cast<float>(i - 1) * step + a;
}

void CLASS_MIDPOINTS_D(double a, double b, int n, double* px) {
  if (n < 1) return;
  recio::Vec1View<double> x(px, n);
  const double h = (b - a) / static_cast<double>(n);
  // The ends of the interval are not among the points: 0 to 10 with n = 5 gives 1, 3, 5, 7, 9.
  for (int i = 1; i <= n; ++i) x(i) = (static_cast<double>(i) - 0.5) * h + a;
}

void CLASS_MIDPOINTS_R(float a, float b, int n, float* px) {
  if (n < 1) return;
  recio::Vec1View<float> x(px, n);
  const float h = (b - a) / static_cast<float>(n);
  for (int i = 1; i <= n; ++i) x(i) = (static_cast<float>(i) - 0.5f) * h + a;
}

void CUMULATIVE_TRAPEZOID_D(const double* px, const double* py, int n, double* pc) {
  if (n <= 1) return;
  recio::Vec1View<const double> x(px, n);
  recio::Vec1View<const double> y(py, n);
  recio::Vec1View<double> c(pc, n - 1);
  // The sum holds twice the integral; it is halved once per stored value.
  double s = 0.0;
  for (int i = 1; i <= n - 1; ++i) {
    // Spacing may vary. With x = 0, 1, 3 and y = 2, 4, 4, s goes 6, 22 and c becomes 3, 11.
    s = s + (y(i) + y(i + 1)) * (x(i + 1) - x(i));
    c(i) = 0.5 * s;
  }
}

float CURVATURE_3POINTS_R(float x1, float y1, float x2, float y2, float x3, float y3) {
  const float dx = x3 - x1;
  const float dy = y3 - y1;
  const float len = std::sqrt(dx * dx + dy * dy);
  // The first and third points must differ, or the chord length divides by zero.
  const float c = dx / len;
  const float s = dy / len;
  // Middle point along and across the chord.
  const float u = (x2 - x1) * c + (y2 - y1) * s;
  const float w = c * (y2 - y1) - (x2 - x1) * s;
  // Parabola A t (t - len) through (0, 0), (u, w) and (len, 0), and its slope at t = u.
  const float a = w / ((u - len) * u);
  const float g = u * (a + a) - a * len;
  return (a + a) / std::pow(1.0f + g * g, 1.5f);
}

void SLOPE_CURVATURE_R(const float* px, const float* py, int n, float* pslope, float* pcurv) {
  if (n < 1) return;
  recio::Vec1View<const float> x(px, n);
  recio::Vec1View<const float> y(py, n);
  recio::Vec1View<float> slope(pslope, n);
  recio::Vec1View<float> curv(pcurv, n);
  if (n < 3) {
    for (int i = 1; i <= n; ++i) {
      slope(i) = 0.0f;
      curv(i) = 0.0f;
    }
    return;
  }
  for (int i = 2; i <= n - 1; ++i) {
    slope(i) = SLOPE2_R(x(i - 1), y(i - 1), x(i + 1), y(i + 1));
    curv(i) = CURVATURE_3POINTS_R(x(i - 1), y(i - 1), x(i), y(i), x(i + 1), y(i + 1));
  }
  slope(1) = SLOPE2_R(x(1), y(1), x(2), y(2));
  slope(n) = SLOPE2_R(x(n - 1), y(n - 1), x(n), y(n));
  // The ends have no neighbour on one side, so they copy values the loop has already set; for n =
  // 3 both take curv(2).
  curv(1) = curv(2);
  curv(n) = curv(n - 1);
}
