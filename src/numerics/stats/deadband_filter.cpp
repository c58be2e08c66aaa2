// Dead-band filter: numerical noise on a flat stretch makes no cycles.
#include <cmath>

#include "numerics/kit/extremes.hpp"
#include "numerics/stats/turning_points.hpp"

void DEADBAND_FILTER(float* x, int& n) {
  if (n <= 2) return;
  float xmin, xmax;
  int imin, imax;
  MINMAX_INDEX_R(x, n, xmin, imin, xmax, imax);
  const float tol = std::abs(xmax - xmin) * 1.0e-6f;
  // Compaction in place: the kept values move to the front (a kept point is compared with
  // the last point kept, never with the last point seen).
  float last = x[0];
  int m = 1;
  for (int i = 1; i < n; ++i) {
    if (std::abs(last - x[i]) > tol) {
      x[m++] = x[i];
      last = x[i];
    }
  }
  n = m;
}
