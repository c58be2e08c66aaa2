#include "numerics/kit/sorting.hpp"

#include <cmath>

#include "numerics/kit/array_ops.hpp"
#include "numerics/kit/extremes.hpp"
#include "numerics/kit/interpolation.hpp"
#include "platform/array1.hpp"

namespace {

// Straight insertion on the values; the shift stops at the first value not greater than v.
template <class T>
void insertion_sort(int n, T* pa) {
  recio::Vec1View<T> a(pa, n);
  for (int j = 2; j <= n; ++j) {
    const T v = a(j);
    int i = j - 1;
    while (i > 0 && a(i) > v) {
      a(i + 1) = a(i);
      i = i - 1;
    }
    a(i + 1) = v;
  }
}

// Class of a value at (x - xmin) / h = t: INT(t) + 1, lowered to k above k. A value below
// the first class (only through rounding, or a NaN value) counts in class 1.
int auto_class(float t, int k) {
  if (t >= static_cast<float>(k)) return k;
  if (!(t >= 0.0f)) return 1;
  return static_cast<int>(t) + 1;
}

}  // namespace

void SORT_INSERTION_D(int n, double* a) { insertion_sort(n, a); }
void SORT_INSERTION_R(int n, float* a) { insertion_sort(n, a); }

void SORT_INDEX_R(int n, const float* pa, int* pidx) {
  // idx(1) = 1 first, whatever n is: the caller's idx holds at least one entry.
  pidx[0] = 1;
  recio::Vec1View<const float> a(pa, n);
  recio::Vec1View<int> idx(pidx, n);
  for (int j = 2; j <= n; ++j) {
    const float v = a(j);
    int i = j - 1;
    while (i > 0 && a(idx(i)) > v) {
      idx(i + 1) = idx(i);
      i = i - 1;
    }
    idx(i + 1) = j;
  }
}

void SORT_BUBBLE_R(int n, float* pa) {
  recio::Vec1View<float> a(pa, n);
  int limit = n - 1;
  while (limit >= 1) {
    int last = 1;
    for (int i = 1; i <= limit; ++i) {
      if (a(i + 1) < a(i)) {
        const float t = a(i);
        a(i) = a(i + 1);
        a(i + 1) = t;
        last = i;
      }
    }
    limit = last - 1;
  }
}

void SORT_INDEX_LARGEST_R(int n, const float* pa, int m, int* pidx) {
  if (m < 1) return;
  const int q = m < n ? m : n;
  recio::Vec1View<const float> a(pa, n);
  recio::Vec1View<int> idx(pidx, m);
  SORT_INDEX_R(q, pa, pidx);
  for (int j = q + 1; j <= n; ++j) {
    if (a(idx(1)) > a(j)) continue;
    // Drop the smallest kept entry: shift down every kept value not above a(j).
    int i = 2;
    while (i <= q && a(idx(i)) <= a(j)) {
      idx(i - 1) = idx(i);
      i = i + 1;
    }
    idx(i - 1) = j;
  }
}

void SORT_BY_FIRST3_R(int n, float* a, float* b, float* c, int* idx, float* w) {
  if (n < 1) return;
  COPY_ARRAY_R(a, w, n);
  SORT_INDEX_R(n, w, idx);
  GATHER_R(w, a, n, idx);
  for (float* companion : {b, c}) {
    COPY_ARRAY_R(companion, w, n);
    GATHER_R(w, companion, n, idx);
  }
}

void SORT_BY_FIRST_R(int n, float* a, float* b, float* c, float* d, int* idx, float* w) {
  if (n < 1) return;
  COPY_ARRAY_R(a, w, n);
  SORT_INDEX_R(n, w, idx);
  GATHER_R(w, a, n, idx);
  for (float* companion : {b, c, d}) {
    COPY_ARRAY_R(companion, w, n);
    GATHER_R(w, companion, n, idx);
  }
}

void CLASS_COUNTS_AUTO(const float* px, int n, int k, float* plim, int* pcnt) {
  if (k < 1) return;
  recio::Vec1View<const float> x(px, n);
  recio::Vec1View<float> lim(plim, k + 1);
  recio::Vec1View<int> cnt(pcnt, k);

  float xmin = 0.0f, xmax = 0.0f;
  int imin = 0, imax = 0;
  MINMAX_INDEX_R(px, n, xmin, imin, xmax, imax);
  // Nearly constant data: widen the range around it.
  if (std::fabs(xmax) * 1.0e-6f > std::fabs(xmax - xmin)) {
    xmin = 0.9f * xmin;
    xmax = 1.1f * xmax;
  }
  const float h = (xmax - xmin) / static_cast<float>(k);
  for (int j = 1; j <= k; ++j) {
    cnt(j) = 0;
    lim(j) = static_cast<float>(j - 1) * h + xmin;
  }
  lim(k + 1) = xmax;

  // A zero class width (all values equal and not widened above, e.g. all 0) defines no
  // classes: every value then counts in the middle class k/2 + 1, where widened constant
  // data mostly land too (float rounding can move them by a class).
  if (h == 0.0f) {
    cnt(k / 2 + 1) += n > 0 ? n : 0;
    return;
  }
  for (int i = 1; i <= n; ++i) cnt(auto_class((x(i) - xmin) / h, k)) += 1;
}

void CLASS_COUNTS(const float* px, int n, int k, const float* plim, int* pcnt) {
  if (k < 1) return;
  recio::Vec1View<const float> x(px, n);
  recio::Vec1View<const float> lim(plim, k + 1);
  recio::Vec1View<int> cnt(pcnt, k);
  for (int j = 1; j <= k; ++j) cnt(j) = 0;
  // Limits that do not descend and rise overall: the class of a value is the last limit at or
  // below it, found from its place in the range and a step or two to the exact limit (the
  // bisection's class, without its branches); other limits go through the bisection.
  bool direct = lim(k + 1) > lim(1);
  for (int j = 1; direct && j <= k; ++j) direct = lim(j + 1) >= lim(j);
  const float low = lim(1);
  const float per_class = direct ? static_cast<float>(k) / (lim(k + 1) - low) : 0.0f;
  for (int i = 1; i <= n; ++i) {
    const float v = x(i);
    int j = 1;
    if (v <= lim(1)) {
      j = 1;
    } else if (v >= lim(k + 1)) {
      j = k;
    } else if (direct && v == v) {
      const float t = (v - low) * per_class;
      j = t >= static_cast<float>(k) ? k : (t >= 0.0f ? static_cast<int>(t) + 1 : 1);
      while (j < k && lim(j + 1) <= v) ++j;
      while (j > 1 && lim(j) > v) --j;
    } else {
      LOCATE_R(plim, k + 1, v, j);
      // Kept inside 1..k also for a NaN value or limits that are not ascending.
      if (j < 1) j = 1;
      if (j > k) j = k;
    }
    cnt(j) += 1;
  }
}
