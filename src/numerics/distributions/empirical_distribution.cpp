/*
 * Reduces a sample to ascending points with counts, then turns such points into cumulative
 * frequencies or a stepwise density. EMPIRICAL_DISTRIBUTION_R picks one of two reductions, and
 * both leave xv and icnt in the form that PLOTTING_POSITIONS_R sums. GROUPED_DENSITY_R takes
 * arrays of the same form and needs xv strictly ascending, since it divides by differences of its
 * points.
 */
#include "numerics/distributions/empirical_distribution.hpp"

#include "numerics/kit/array_ops.hpp"
#include "numerics/kit/extremes.hpp"
#include "numerics/kit/sorting.hpp"
#include "platform/array1.hpp"

void CLASS_MAXIMA_R(const float* x, int n, int nclas, float* xv, float& xmin, float& xmax,
                    int* icnt, int& m) {
  m = nclas > 0 ? nclas : 0;
  const recio::Vec1View<const float> X(x, n);
  const recio::Vec1View<float> XV(xv, m);
  const recio::Vec1View<int> CNT(icnt, m);
  for (int k = 1; k <= m; ++k) CNT(k) = 0;
  if (n < 1 || nclas < 1) {
    for (int k = 1; k <= m; ++k) XV(k) = 0.0f;
    m = 0;
    return;
  }
  int imin = 0, imax = 0;
  MINMAX_INDEX_R(x, n, xmin, imin, xmax, imax);
  const float w = (xmax - xmin) / static_cast<float>(nclas);
  for (int i = 1; i <= n; ++i) {
    int k = 1;
    // Equal values give a zero width: they all belong to the first class.
    if (w > 0.0f) {
      // With xmin = 0 and w = 2, the values 4 and 5 both give t = 2; 4 lies on the boundary and
      // stays in class 2, 5 goes to class 3.
      const int t = static_cast<int>((X(i) - xmin) / w);
      k = X(i) <= static_cast<float>(t) * w + xmin ? t : t + 1;
      // The minimum itself gives k = 0 and is lifted into class 1; the upper limit catches
      // rounding in w, which could otherwise index past the arrays.
      if (k < 1) k = 1;
      if (k > nclas) k = nclas;
    }
    CNT(k) = CNT(k) + 1;
    if (CNT(k) == 1 || X(i) > XV(k)) XV(k) = X(i);
  }
  int kept = 0;
  // Compacting in place works because kept never exceeds k, so no class is overwritten before it
  // is read.
  for (int k = 1; k <= nclas; ++k) {
    if (CNT(k) == 0) continue;
    ++kept;
    XV(kept) = XV(k);
    CNT(kept) = CNT(k);
  }
  for (int k = kept + 1; k <= nclas; ++k) {
    XV(k) = 0.0f;
    CNT(k) = 0;
  }
  m = kept;
}

void DISTINCT_VALUES_R(const float* x, int n, float* xv, int* icnt, int& m) {
  if (n < 1) {
    m = 0;
    return;
  }
  m = n;
  const recio::Vec1View<float> XV(xv, n);
  const recio::Vec1View<int> CNT(icnt, n);
  COPY_ARRAY_R(x, xv, n);
  SORT_INSERTION_R(n, xv);
  CNT(1) = 1;
  int d = 0;
  int r = 1;
  // Sorted values 1, 2, 2, 3 become xv = 1, 2, 3 with icnt = 1, 1, 2; the running sums 1, 2, 4 are
  // the ranks at which the values first appear.
  for (int i = 2; i <= n; ++i) {
    if (XV(i) > XV(i - 1)) {
      XV(i - d) = XV(i);
      CNT(i - d) = r;
      r = 1;
    } else {
      ++d;
      ++r;
    }
  }
  m = n - d;
  for (int k = m + 1; k <= n; ++k) {
    XV(k) = 0.0f;
    CNT(k) = 0;
  }
}

void PLOTTING_POSITIONS_R(int n, int iflag, const int* icnt, int m, float* f) {
  // The divisor n + 1 keeps a full count below 1, whereas n lets the last position reach 1.
  const float reciprocal = 1.0f / static_cast<float>(iflag == 1 ? n : n + 1);
  int rank = 0;
  for (int k = 0; k < m; ++k) {
    rank += icnt[k];
    f[k] = static_cast<float>(rank) * reciprocal;
  }
}

void EMPIRICAL_DISTRIBUTION_R(const float* x, int n, int nclas, int iflag, float* xv, float& xmin,
                              float& xmax, float* f, int* icnt, int& m) {
  if (nclas < n) {
    CLASS_MAXIMA_R(x, n, nclas, xv, xmin, xmax, icnt, m);
  } else {
    DISTINCT_VALUES_R(x, n, xv, icnt, m);
    if (m > 0) {
      xmin = xv[0];
      xmax = xv[m - 1];
    }
  }
  PLOTTING_POSITIONS_R(n, iflag, icnt, m, f);
}

void GROUPED_DENSITY_R(int ntot, const float* xv, float xlow, int /*idum*/, const int* icnt, int m,
                       int ng, int& nout, float* dens, float* xb) {
  if (m < 1) {
    xb[0] = xlow;
    return;
  }
  const recio::Vec1View<const float> XV(xv, m);
  const recio::Vec1View<const int> CNT(icnt, m);
  float x0 = xlow;
  int p = 0;
  int s = 0;
  if (!(XV(1) > xlow)) {
    x0 = XV(1);
    p = 1;
    s = CNT(1);
  }
  xb[0] = x0;
  if (ng < 1) return;
  const int nclasses = m / ng + (m % ng != 0 ? 1 : 0);
  const recio::Vec1View<float> D(dens, nclasses), B(xb, nclasses + 1);
  for (int j = 1; j <= nclasses; ++j) {
    // A first point consumed before the loop can leave fewer classes than nclasses: m = 5 and ng =
    // 2 allow 3, but from p = 1 two classes use up the points.
    if (p == m) break;
    const int take = ng < m - p ? ng : m - p;
    for (int q = 1; q <= take; ++q) s += CNT(p + q);
    p += take;
    D(j) = static_cast<float>(s) / static_cast<float>(ntot) / (XV(p) - x0);
    B(j + 1) = XV(p);
    x0 = XV(p);
    nout = j;
    s = 0;
  }
}
