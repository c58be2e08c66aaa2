#include "numerics/distributions/excursion_maxima.hpp"

#include "platform/array1.hpp"
#include "platform/stop_request.hpp"

namespace {

bool crossing(float a, float b, float level) { return (a - level) * (b - level) <= 0.0f; }

// The running extreme of a segment: the largest value while it lies on or above the level.
float extend(float extreme, float value, float level) {
  if (!(extreme < level)) return value > extreme ? value : extreme;
  return value < extreme ? value : extreme;
}

}  // namespace

void MAXIMA_BETWEEN_CROSSINGS_R(const float* x, int n, float xlev, int& nmax, float* xgmax) {
  nmax = 0;
  if (n < 2) return;
  const recio::Vec1View<const float> X(x, n);
  // An excursion begins at the point after a crossing and ends at the next crossing; the
  // values before the first crossing and the last excursion, which no crossing closes, give
  // no maximum.
  bool begun = false;
  float extreme = 0.0f;
  recio::for_each_checking_stops(2, n + 1, [&](int k) {
    if (crossing(X(k - 1), X(k), xlev)) {
      if (begun && extreme > xlev) {
        ++nmax;
        xgmax[nmax - 1] = extreme;
      }
      begun = true;
      extreme = X(k);
    } else if (begun) {
      extreme = extend(extreme, X(k), xlev);
    }
  });
}

void FIRST_EXCURSION_EXTREME_R(const float* x, int n, float xlev, float& xext, int& iend) {
  iend = 0;
  if (n < 1) {
    xext = 0.0f;
    return;
  }
  const recio::Vec1View<const float> X(x, n);
  xext = X(1);
  if (n < 2) return;
  if (crossing(X(1), X(2), xlev)) {
    iend = 1;
    return;
  }
  for (int k = 2; k <= n; ++k) {
    xext = extend(xext, X(k), xlev);
    if (k < n && crossing(X(k), X(k + 1), xlev)) {
      iend = k;
      return;
    }
  }
}
