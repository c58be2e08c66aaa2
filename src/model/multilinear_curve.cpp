/*
 * Turns a force-displacement table into ramps and sums them at a given displacement. The setup
 * evaluates its own unfinished curve, so nb must grow in step with s and xb.
 */
#include "model/multilinear_curve.hpp"

#include "numerics/kit/interpolation.hpp"

double MULTILINEAR_CURVE_SUM(const double* s, const double* xb, int nb, double x) {
  if (nb <= 0 || xb[0] > x) return 0.0;
  int m = 1;
  while (m + 1 <= nb && x >= xb[m]) ++m;
  double sum = 0.0;
  for (int i = 0; i < m; ++i) sum += s[i] * (x - xb[i]);
  return sum;
}

void MULTILINEAR_CURVE_SETUP(const double* y, const double* x, int np, double* s, double* xb,
                             int& nb) {
  if (np < 2) {
    nb = 0;
    return;
  }
  nb = 1;
  xb[0] = x[0];
  for (int j = 1; j + 1 < np; ++j) {
    const double chord = INTERP2_D(x[j - 1], y[j - 1], x[j + 1], y[j + 1], x[j]);
    if (y[j] > chord) {
      s[0] = SLOPE2_D(x[0], y[0], x[np - 1], y[np - 1]);
      return;
    }
  }
  s[0] = SLOPE2_D(x[0], y[0], x[1], y[1]);
  for (int j = 2; j < np; ++j) {
    const double f = MULTILINEAR_CURVE_SUM(s, xb, nb, x[j]);
    // Only the force the earlier ramps leave over: (0,0), (1,10), (2,30) give f = 20, so slope 10.
    s[j - 1] = SLOPE2_D(x[j - 1], 0.0, x[j], y[j] - f);
    xb[j - 1] = x[j - 1];
    nb = j;
  }
}
