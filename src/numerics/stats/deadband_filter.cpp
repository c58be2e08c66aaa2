// Dead-band filter: numerical noise on a flat stretch makes no cycles.
#include <cmath>

#include "numerics/kit/extremes.hpp"
#include "numerics/stats/turning_points.hpp"
#include "platform/stop_request.hpp"

namespace {

// kept may be null.
void deadband(float* x, int& n, int* kept) {
  if (n <= 2) {
    if (kept)
      for (int i = 0; i < n; ++i) kept[i] = i + 1;
    return;
  }
  float xmin, xmax;
  int imin, imax;
  MINMAX_INDEX_R(x, n, xmin, imin, xmax, imax);
  const float tol = std::abs(xmax - xmin) * 1.0e-6f;
  // Compaction in place: the kept values move to the front (a kept point is compared with
  // the last point kept, never with the last point seen).
  float last = x[0];
  if (kept) kept[0] = 1;
  int m = 1;
  recio::for_each_checking_stops(1, n, [&](int i) {
    if (std::abs(last - x[i]) > tol) {
      if (kept) kept[m] = i + 1;
      x[m++] = x[i];
      last = x[i];
    }
  });
  n = m;
}

}  // namespace

void DEADBAND_FILTER(float* x, int& n) { deadband(x, n, nullptr); }

void DEADBAND_FILTER_KEPT(float* x, int& n, int* kept) { deadband(x, n, kept); }
