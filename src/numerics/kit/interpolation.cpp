/*
 * Finds the place of a value in a monotone table by bisection and interpolates linearly there.
 * Table routines locate the value, clamp the result to a real segment with segment_of, and
 * evaluate the line through its two ends, which also continues the end segments outward. The curve
 * family applies this twice: along two neighbouring curves, then between their labels.
 */
#include "numerics/kit/interpolation.hpp"

#include "platform/array1.hpp"

namespace {

// Bisection over x(1..n); one rule for all three element types. The direction is decided
// once, outside the search, and the bounds are unsigned (halved by a shift): each step is one
// load and one comparison, for the same steps and result. The extreme analyses search their
// tables several times a time step.
template <class T>
int locate(const T* px, int n, T v) {
  if (n < 1) return 0;
  recio::Vec1View<const T> x(px, n);
  // The bounds start just outside the table at 0 and n + 1. They are never read, because mid lies
  // strictly between them, and they let the result be 0 or n.
  unsigned lo = 0, hi = static_cast<unsigned>(n) + 1;
  if (x(n) > x(1)) {
    while (hi - lo > 1) {
      const unsigned mid = (lo + hi) / 2;
      // Entries up to lo are at most v and entries from hi on are above it. For 10, 20, 30 and v =
      // 25, lo goes to 2, hi to 3, and 2 is returned.
      if (x(static_cast<int>(mid)) > v) {
        hi = mid;
      } else {
        lo = mid;
      }
    }
  } else {
    // Descending tables come here, as do a single entry and tables with equal ends.
    while (hi - lo > 1) {
      const unsigned mid = (lo + hi) / 2;
      if (v > x(static_cast<int>(mid))) {
        hi = mid;
      } else {
        lo = mid;
      }
    }
  }
  return static_cast<int>(lo);
}

// The segment s of a table of n >= 2 entries used for a location result j.
int segment_of(int j, int n) {
  // Keeps both s and s + 1 inside the table: for n = 4, j = 0 gives 1 and j = 4 gives 3.
  if (j < 1) return 1;
  if (j > n - 1) return n - 1;
  return j;
}

}  // namespace

void LOCATE_D(const double* x, int n, double v, int& j) { j = locate(x, n, v); }
void LOCATE_R(const float* x, int n, float v, int& j) { j = locate(x, n, v); }
void LOCATE_I(const int* x, int n, int v, int& j) { j = locate(x, n, v); }

double INTERP2_D(double x1, double y1, double x2, double y2, double v) {
  return ((x2 - v) * y1 + (v - x1) * y2) / (x2 - x1);
}

float INTERP2_R(float x1, float y1, float x2, float y2, float v) {
  return ((x2 - v) * y1 + (v - x1) * y2) / (x2 - x1);
}

double SLOPE2_D(double x1, double y1, double x2, double y2) { return (y2 - y1) / (x2 - x1); }

float SLOPE2_R(float x1, float y1, float x2, float y2) { return (y2 - y1) / (x2 - x1); }

void TABLE_INTERP_D(const double* px, const double* py, int n, double v, double& result) {
  if (n < 1) return;
  recio::Vec1View<const double> x(px, n);
  recio::Vec1View<const double> y(py, n);
  if (n == 1) {
    result = y(1);
    return;
  }
  int j = 0;
  LOCATE_D(px, n, v, j);
  // For x = 1, 2, 3, y = 10, 20, 40 and v = 4, j = 3 is clamped to s = 2 and the line gives 60.
  const int s = segment_of(j, n);
  result = INTERP2_D(x(s), y(s), x(s + 1), y(s + 1), v);
}

void TABLE_INTERP_R(const float* px, const float* py, int n, float v, float& result) {
  if (n < 1) return;
  recio::Vec1View<const float> x(px, n);
  recio::Vec1View<const float> y(py, n);
  if (n == 1) {
    result = y(1);
    return;
  }
  int s = 1;
  // Two entries form one segment, so no search is needed.
  if (n > 2) {
    int j = 0;
    LOCATE_R(px, n, v, j);
    s = segment_of(j, n);
  }
  result = INTERP2_R(x(s), y(s), x(s + 1), y(s + 1), v);
}

void TABLE_INTERP_COLUMNS_D(const double* px, const double* pt, int n, int m, double v,
                            double* presult) {
  if (n < 1) return;
  recio::Vec1View<const double> x(px, n);
  recio::Mat1View<const double> t(pt, n, m);
  recio::Vec1View<double> result(presult, m);
  if (n == 1) {
    for (int q = 1; q <= m; ++q) result(q) = t(1, q);
    return;
  }
  int j = 0;
  LOCATE_D(px, n, v, j);
  // The segment depends only on x, so one search serves all m columns.
  const int s = segment_of(j, n);
  for (int q = 1; q <= m; ++q) result(q) = INTERP2_D(x(s), t(s, q), x(s + 1), t(s + 1, q), v);
}

void CURVE_FAMILY_INTERP_D(int n, int m, const double* pc, const double* pp, const double* py,
                           int k, const double* pxq, const double* ppq, double* presult) {
  if (m < 2 || n < 1) return;
  recio::Mat1View<const double> c(pc, n, m);
  recio::Vec1View<const double> p(pp, m);
  recio::Vec1View<const double> xq(pxq, k);
  recio::Vec1View<const double> pq(ppq, k);
  recio::Vec1View<double> result(presult, k);
  for (int i = 1; i <= k; ++i) {
    int j = 0;
    LOCATE_D(pp, m, pq(i), j);
    // A label outside p(1..m) uses the nearest pair of curves and is extrapolated from them.
    const int lo = segment_of(j, m);
    const int hi = lo + 1;
    double t_lo = 0.0;
    double t_hi = 0.0;
    // Column lo of c serves as the abscissa table. Each curve is searched separately, so the two
    // may use different segments.
    TABLE_INTERP_D(c.at(1, lo), py, n, xq(i), t_lo);
    TABLE_INTERP_D(c.at(1, hi), py, n, xq(i), t_hi);
    // With labels 1 and 2 and curve values 10 and 14, a query label of 1.5 gives 12.
    result(i) = INTERP2_D(p(lo), t_lo, p(hi), t_hi, pq(i));
  }
}
