/*
 * Finds the smallest and largest values of vectors, matrix rows, columns of varying length and
 * point coordinates, and lists the indices whose values lie in a range. The vector and row forms
 * settle the empty case first, then wrap the data in a view and pass an accessor to one of two
 * scan templates, which step through recio::for_each_checking_stops. The coordinate extremes and
 * the range listing use plain loops of their own. Results return through reference arguments, and
 * no state is kept.
 */
#include "numerics/kit/extremes.hpp"

#include <cmath>

#include "platform/array1.hpp"
#include "platform/stop_request.hpp"

namespace {

// The scan rule over the n values get(1..n), n >= 1. The rule is the same for every element
// type and every view of the data (values, absolute values, a matrix row), so one helper.
template <class T, class Get>
void scan(int n, Get get, T& vmin, int& imin, T& vmax, int& imax) {
  // Element 1 is read without a test, so callers must ensure n >= 1. If it is NaN, every later
  // comparison is false and NaN stays as both extremes; a NaN further on is passed over.
  vmin = vmax = get(1);
  imin = imax = 1;
  recio::for_each_checking_stops(2, n + 1, [&](int i) {
    const T v = get(i);
    // The minimum never exceeds the maximum, so a value below the minimum cannot also be a new
    // maximum. For 3, 1, 4, 1, 4 the result is 1 at index 2 and 4 at index 3.
    if (vmin > v) {
      vmin = v;
      imin = i;
    } else if (v > vmax) {
      vmax = v;
      imax = i;
    }
  });
}

// The maximum-only rule.
template <class T, class Get>
void scan_max(int n, Get get, T& vmax, int& imax) {
  vmax = get(1);
  imax = 1;
  recio::for_each_checking_stops(2, n + 1, [&](int i) {
    const T v = get(i);
    if (v > vmax) {
      vmax = v;
      imax = i;
    }
  });
}

template <class T>
void minmax_index(const T* px, int n, T& xmin, int& imin, T& xmax, int& imax) {
  // Index 0 is no valid position, so it tells an empty array from one whose extreme is really
  // zero.
  if (n < 1) {
    xmin = xmax = T(0);
    imin = imax = 0;
    return;
  }
  recio::Vec1View<const T> x(px, n);
  scan(n, [&](int i) { return x(i); }, xmin, imin, xmax, imax);
}

template <class T>
void minmax_abs_index(const T* px, int n, T& amin, int& imin, T& amax, int& imax) {
  if (n < 1) {
    amin = amax = T(0);
    imin = imax = 0;
    return;
  }
  recio::Vec1View<const T> x(px, n);
  // The sign is dropped from the value, but the index still points at the original element: -3, 1,
  // 2 gives 1 at index 2 and 3 at index 1.
  scan(n, [&](int i) { return std::fabs(x(i)); }, amin, imin, amax, imax);
}

template <class T>
void minmax_row(const T* pa, int ld, int n, int row, T& xmin, T& xmax) {
  // With storage by columns, a row beyond ld would silently read items of the next column.
  if (n < 1 || ld < 1 || row < 1 || row > ld) {
    xmin = xmax = T(0);
    return;
  }
  recio::Mat1View<const T> a(pa, ld, n);
  // The scan needs somewhere to put the positions; they are discarded here.
  int imin = 0, imax = 0;
  scan(n, [&](int j) { return a(row, j); }, xmin, imin, xmax, imax);
}

template <class T>
void minmax_records(const T* pa, int ld, int nrec, const int* pcounts, T& xmin, T& xmax) {
  recio::Mat1View<const T> a(pa, ld, nrec);
  recio::Vec1View<const int> counts(pcounts, nrec);
  for (int j = 1; j <= nrec; ++j) {
    T cmin{}, cmax{};
    int imin = 0, imax = 0;
    // The scan reads its first element unconditionally, hence the count of at least 1. The count
    // is not compared with ld, so the caller must keep it within the column.
    scan(counts(j) < 1 ? 1 : counts(j), [&](int i) { return a(i, j); }, cmin, imin, cmax, imax);
    // The first column replaces whatever the caller had in xmin and xmax; later columns only widen
    // the range. Column extremes (2, 5) and (-1, 4) merge to (-1, 5).
    if (j == 1) {
      xmin = cmin;
      xmax = cmax;
    } else {
      if (cmin < xmin) xmin = cmin;
      if (cmax > xmax) xmax = cmax;
    }
  }
}

// Point coordinates by the rule; S is the type the running extremes are kept in.
template <class S, class T>
void minmax_xyz(const T* pp, int n, S& xmin, S& xmax, S& ymin, S& ymax, S& zmin, S& zmax) {
  if (n < 1) return;
  recio::Mat1View<const T> p(pp, 3, n);
  // The pointer order matches rows 1 to 3 of p, so one loop serves all three coordinates.
  S* lo[3] = {&xmin, &ymin, &zmin};
  S* hi[3] = {&xmax, &ymax, &zmax};
  for (int c = 1; c <= 3; ++c) {
    S& vmin = *lo[c - 1];
    S& vmax = *hi[c - 1];
    vmin = vmax = static_cast<S>(p(c, 1));
    for (int k = 2; k <= n; ++k) {
      const T v = p(c, k);
      // When T is double and S is float, the comparison runs in double against an extreme already
      // rounded. Rounding preserves order, so the final floats are still the rounded true
      // extremes.
      if (vmin > v) {
        vmin = static_cast<S>(v);
      } else if (v > vmax) {
        vmax = static_cast<S>(v);
      }
    }
  }
}

}  // namespace

void MINMAX_INDEX_R(const float* x, int n, float& xmin, int& imin, float& xmax, int& imax) {
  minmax_index(x, n, xmin, imin, xmax, imax);
}

void MINMAX_INDEX_D(const double* x, int n, double& xmin, int& imin, double& xmax, int& imax) {
  minmax_index(x, n, xmin, imin, xmax, imax);
}

void MINMAX_R(const float* x, int n, float& xmin, float& xmax) {
  int imin = 0, imax = 0;
  minmax_index(x, n, xmin, imin, xmax, imax);
}

void MINMAX_D(const double* x, int n, double& xmin, double& xmax) {
  int imin = 0, imax = 0;
  minmax_index(x, n, xmin, imin, xmax, imax);
}

void MAXIMUM_R(const float* px, int n, float& xmax) {
  // The guard stands here because scan_max reads element 1 without a test.
  if (n < 1) {
    xmax = 0.0f;
    return;
  }
  recio::Vec1View<const float> x(px, n);
  int imax = 0;
  scan_max(n, [&](int i) { return x(i); }, xmax, imax);
}

void MAXIMUM_D(const double* px, int n, double& xmax) {
  if (n < 1) {
    xmax = 0.0;
    return;
  }
  recio::Vec1View<const double> x(px, n);
  int imax = 0;
  scan_max(n, [&](int i) { return x(i); }, xmax, imax);
}

void MAXABS_R(const float* x, int n, float& amax) {
  int imax = 0;
  MAXABS_INDEX_R(x, n, amax, imax);
}

void MAXABS_INDEX_R(const float* px, int n, float& amax, int& imax) {
  if (n < 1) {
    amax = 0.0f;
    imax = 0;
    return;
  }
  recio::Vec1View<const float> x(px, n);
  // Among equal magnitudes the first wins, so -5, 5 gives index 1.
  scan_max(n, [&](int i) { return std::fabs(x(i)); }, amax, imax);
}

void MINMAX_ABS_INDEX_R(const float* x, int n, float& amin, int& imin, float& amax, int& imax) {
  minmax_abs_index(x, n, amin, imin, amax, imax);
}

void MINMAX_ABS_INDEX_D(const double* x, int n, double& amin, int& imin, double& amax, int& imax) {
  minmax_abs_index(x, n, amin, imin, amax, imax);
}

void MINMAX_ROW_R(const float* a, int ld, int n, int row, float& xmin, float& xmax) {
  minmax_row(a, ld, n, row, xmin, xmax);
}

void MINMAX_ROW_D(const double* a, int ld, int n, int row, double& xmin, double& xmax) {
  minmax_row(a, ld, n, row, xmin, xmax);
}

void MINMAX_RECORDS_R(const float* a, int ld, int nrec, const int* counts, float& xmin, float& xmax) {
  minmax_records(a, ld, nrec, counts, xmin, xmax);
}

void MINMAX_RECORDS_D(const double* a, int ld, int nrec, const int* counts, double& xmin,
                      double& xmax) {
  minmax_records(a, ld, nrec, counts, xmin, xmax);
}

void MINMAX_XYZ_R(const float* p, int n, float& xmin, float& xmax, float& ymin, float& ymax,
                  float& zmin, float& zmax) {
  minmax_xyz<float>(p, n, xmin, xmax, ymin, ymax, zmin, zmax);
}

void MINMAX_XYZ_D(const double* p, int n, float& xmin, float& xmax, float& ymin, float& ymax,
                  float& zmin, float& zmax) {
  minmax_xyz<float>(p, n, xmin, xmax, ymin, ymax, zmin, zmax);
}

void INDICES_IN_RANGE_R(const float* px, int n, float a, float b, int* pidx, int& count) {
  count = 0;
  recio::Vec1View<const float> x(px, n);
  // The caller must provide room for n indices, since every element may qualify.
  recio::Vec1View<int> idx(pidx, n);
  for (int i = 1; i <= n; ++i) {
    // With a > b, or with a NaN in the comparison, nothing is listed. For 1, 5, 3 and the range 2
    // to 5, the list is 2, 3.
    if (a <= x(i) && x(i) <= b) {
      count = count + 1;
      idx(count) = i;
    }
  }
}
