/*
 * Integrates a density and its moments up to the fourth order, either from tabulated points by the
 * trapezoidal rule or from a function by three-point Gauss quadrature. Central moments need the
 * mean first, so those routines finish the first moment before summing deviations. Sums run in
 * double and are narrowed to float at the end.
 */
#include "numerics/distributions/density_moments.hpp"

#include "platform/array1.hpp"

namespace {

// Twice the trapezoidal weight of point i times f(i), formed in REAL: the neighbouring
// abscissa difference times the value. The factor 1/2 goes on each finished sum.
float weighted_value(const recio::Vec1View<const float>& x, const recio::Vec1View<const float>& f,
                     int n, int i) {
  // The end points have one neighbour, so at least two points are required. For x = 0, 1, 3 and f
  // = 1, 2, 4 the terms are 1, 6 and 8, and half their sum is the area 7.5.
  if (i == 1) return (x(2) - x(1)) * f(1);
  if (i == n) return (x(n) - x(n - 1)) * f(n);
  return (x(i + 1) - x(i - 1)) * f(i);
}

// Twice the trapezoidal first moment; at the two ends f x (difference) is wholly REAL.
double doubled_first_moment(const recio::Vec1View<const float>& x,
                            const recio::Vec1View<const float>& f, int n) {
  double sum = static_cast<double>(f(1) * x(1) * (x(2) - x(1)));
  for (int i = 2; i <= n - 1; ++i) {
    // The product is rounded to float before the multiplication by x in double; regrouping it can
    // change the last digits of the result.
    sum += static_cast<double>((x(i + 1) - x(i - 1)) * f(i)) * static_cast<double>(x(i));
  }
  sum += static_cast<double>(f(n) * x(n) * (x(n) - x(n - 1)));
  return sum;
}

}  // namespace

void DENSITY_MOMENTS_TRAP_R(const float* x, const float* f, int n, float& area, float& mean,
                            float& m2, float& m3, float& m4) {
  const recio::Vec1View<const float> X(x, n), F(f, n);
  // The first moment is not divided by the area, so it is the mean only for a density whose area
  // is 1.
  const double xmean = 0.5 * doubled_first_moment(X, F, n);
  double s0 = 0.0, s2 = 0.0, s3 = 0.0, s4 = 0.0;
  for (int i = 1; i <= n; ++i) {
    const double w = weighted_value(X, F, n, i);
    const double d = static_cast<double>(X(i)) - xmean;
    s0 += w;
    s2 += w * d * d;
    s3 += w * d * d * d;
    s4 += w * d * d * d * d;
  }
  area = static_cast<float>(0.5 * s0);
  mean = static_cast<float>(xmean);
  m2 = static_cast<float>(0.5 * s2);
  m3 = static_cast<float>(0.5 * s3);
  m4 = static_cast<float>(0.5 * s4);
}

void RAW_MOMENTS_TRAP_R(const float* x, const float* f, int n, float& m0, float& m1, float& m2,
                        float& m3, float& m4) {
  const recio::Vec1View<const float> X(x, n), F(f, n);
  double s0 = 0.0, s2 = 0.0, s3 = 0.0, s4 = 0.0;
  for (int i = 1; i <= n; ++i) {
    const double w = weighted_value(X, F, n, i);
    const double xi = X(i);
    s0 += w;
    s2 += w * xi * xi;
    s3 += w * xi * xi * xi;
    s4 += w * xi * xi * xi * xi;
  }
  m0 = static_cast<float>(0.5 * s0);
  // Taken from the shared helper rather than from w * xi, so that the end terms are rounded as in
  // the mean above.
  m1 = static_cast<float>(0.5 * doubled_first_moment(X, F, n));
  m2 = static_cast<float>(0.5 * s2);
  m3 = static_cast<float>(0.5 * s3);
  m4 = static_cast<float>(0.5 * s4);
}

void DENSITY_MOMENTS_GAUSS3_R(DensityFunction func, const float* p, float a, float b, int n,
                              float& area, float& mean, float& m2, float& m3, float& m4) {
  // Setting the results first means that n < 1 returns zeros.
  area = mean = m2 = m3 = m4 = 0.0f;
  if (n < 1) return;
  const double h = static_cast<double>((b - a) / static_cast<float>(n));
  // The offset is sqrt(0.6) / 2 of an interval, and the weights are 5/18 and 8/18 of it. For h = 2
  // the nodes lie 0.7746 either side of the middle, and the weights add up to 2.
  const double c = 0.3872983346207415 * h;
  const double w1 = 0.277777777777778 * h;
  const double w2 = 0.4444444444444445 * h;
  const double weights[3] = {w1, w2, w1};
  auto nodes = [&](int k, double out[3]) {
    const double xm = static_cast<double>(a) + (k - 1 + 0.5) * h;
    out[0] = xm - c;
    out[1] = xm;
    out[2] = xm + c;
  };
  double s0 = 0.0, s1 = 0.0;
  for (int k = 1; k <= n; ++k) {
    double xs[3];
    nodes(k, xs);
    for (int q = 0; q < 3; ++q) {
      // The function sees the node rounded to float, while the moments use the double value.
      const double v = weights[q] * static_cast<double>(func(static_cast<float>(xs[q]), p));
      s0 += v;
      s1 += v * xs[q];
    }
  }
  // The second pass evaluates the function again instead of storing 3n values, so func must return
  // the same value for the same argument.
  double s2 = 0.0, s3 = 0.0, s4 = 0.0;
  for (int k = 1; k <= n; ++k) {
    double xs[3];
    nodes(k, xs);
    for (int q = 0; q < 3; ++q) {
      const double v = weights[q] * static_cast<double>(func(static_cast<float>(xs[q]), p));
      const double d = xs[q] - s1;
      s2 += v * d * d;
      s3 += v * d * d * d;
      s4 += v * d * d * d * d;
    }
  }
  area = static_cast<float>(s0);
  mean = static_cast<float>(s1);
  m2 = static_cast<float>(s2);
  m3 = static_cast<float>(s3);
  m4 = static_cast<float>(s4);
}
