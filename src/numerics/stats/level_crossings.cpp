// Level crossings of a series, the narrow-band ranges between them, local maxima.
#include <cmath>

#include "numerics/kit/extremes.hpp"
#include "numerics/stats/level_crossings.hpp"
#include "platform/array1.hpp"
#include "platform/stop_request.hpp"

namespace {
bool upcrossing(float a, float level, float b) { return a < level && level < b; }
}  // namespace

int COUNT_UPCROSSINGS(const float* x, int n, float level) {
  // Summed without branches (the test is true at random on a random series).
  int count = 0;
  recio::for_each_checking_stops(0, n - 1, [&](int i) {
    count += static_cast<int>(x[i] < level) & static_cast<int>(level < x[i + 1]);
  });
  return count;
}

void UPCROSSING_WINDOW(const float* xp, int n, float level, int& ifirst, int& ilast, int& nup) {
  nup = 0;
  ifirst = 2;
  ilast = n;
  if (n <= 1) return;
  recio::Vec1View<const float> x(xp, n);
  recio::for_each_checking_stops(1, n, [&](int i) {
    if (upcrossing(x(i), level, x(i + 1))) {
      ++nup;
      ilast = i + 1;
      if (nup == 1) ifirst = i + 1;
    }
  });
  if (nup == 0) {
    ifirst = 2;
    ilast = n;
  }
}

void UPCROSSING_RANGES(const float* xp, int n, float level, int& ncyc, float* rp) {
  ncyc = 0;
  if (n <= 1) return;
  recio::Vec1View<const float> x(xp, n);
  recio::Vec1View<float> ranges(rp, n - 1);
  int previous = 0;  // index of the last up-crossing, 0 before the first
  recio::for_each_checking_stops(1, n, [&](int i) {
    if (!upcrossing(x(i), level, x(i + 1))) return;
    const int idx = i + 1;
    if (previous > 0) {
      float xmin, xmax;
      MINMAX_R(&x(previous), idx - previous + 1, xmin, xmax);
      ranges(++ncyc) = xmax - xmin;
    }
    previous = idx;
  });
}

int COUNT_LOCAL_MAXIMA(const float* x, int n) {
  int count = 0;
  recio::for_each_checking_stops(1, n - 1, [&](int i) {
    count += static_cast<int>(x[i] > x[i - 1]) & static_cast<int>(x[i] > x[i + 1]);
  });
  return count;
}

float BANDWIDTH_PARAMETER(float a, float b) {
  float q = a / b;
  q = q * q;
  const float v = 1.0f - q;
  return v > 0.0f ? std::sqrt(v) : 0.0f;
}

void STANDARDISE_SERIES(float* x, int n, float mean, float sd) {
  for (int i = 0; i < n; ++i) x[i] = (x[i] - mean) / sd;
}
