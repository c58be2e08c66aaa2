#include "numerics/distributions/excursion_maxima.hpp"

#include "platform/array1.hpp"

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
  int start = 0;
  for (int k = 2; k <= n; ++k) {
    if (crossing(X(k - 1), X(k), xlev)) {
      start = k;
      break;
    }
  }
  if (start == 0) return;
  while (start <= n - 1) {
    float extreme = X(start);
    int last = start;
    while (last + 1 <= n && !crossing(X(last), X(last + 1), xlev)) {
      ++last;
      extreme = extend(extreme, X(last), xlev);
    }
    if (last + 1 > n) return;  // no closing crossing: the excursion is unfinished
    if (extreme > xlev) {
      ++nmax;
      xgmax[nmax - 1] = extreme;
    }
    start = last + 1;
  }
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
