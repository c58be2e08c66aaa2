#include <cmath>

#include "numerics/distributions/class_search.hpp"
#include "numerics/distributions/paired_classification.hpp"
#include "platform/array1.hpp"
#include "platform/units.hpp"

namespace {

void bad_parameters(const char* heading, int nclas, int n, int listing_unit) {
  if (listing_unit < 0) return;
  recio::write(listing_unit, R"f((/,5X,A))f", heading);
  recio::write(listing_unit,
               R"f((5X,'Impossible input parameters :',/,5X,'NCLAS........: ',I5,/,)f"
               R"f(5X,'N............: ',I5))f",
               nclas, n);
}

void out_of_range(const char* heading, int listing_unit) {
  if (listing_unit < 0) return;
  recio::write(listing_unit, R"f((/,5X,A))f", heading);
  recio::write(listing_unit, R"f((5X,'X-Values out of range of class intervals',/,5X,'Index   j=  ',I5))f",
               1);
}

// Count and extremes of y per class of the limits; false (after the message) when a value
// lies below the first limit.
bool count_with_extremes(const float* x, const float* y, int n, const float* xlim, int nclas,
                         float* ymin, float* ymax, int* icnt, const char* heading, int listing_unit) {
  const recio::Vec1View<const float> X(x, n), Y(y, n);
  const recio::Vec1View<float> lo(ymin, nclas), hi(ymax, nclas);
  const recio::Vec1View<int> cnt(icnt, nclas);
  for (int i = 1; i <= n; ++i) {
    const int j = class_of(xlim, nclas, X(i));
    if (j < 1) {
      out_of_range(heading, listing_unit);
      return false;
    }
    cnt(j) = cnt(j) + 1;
    if (cnt(j) == 1) {
      lo(j) = Y(i);
      hi(j) = Y(i);
    } else {
      if (Y(i) < lo(j)) lo(j) = Y(i);
      if (Y(i) > hi(j)) hi(j) = Y(i);
    }
  }
  return true;
}

// Merges classes with fewer than nmin members, walking from the first: a sparse class
// gathers the following ones until the group reaches nmin; a group that reaches the last
// class short of nmin joins the result class before it (or stays the only class when
// there is none). Counts and sums move with their classes; limits become the upper limits
// of the last class of each group. Returns the new number of classes.
int merge_sparse_classes(float* xlim, int nclas, int* icnt, float* sums, int nmin) {
  const recio::Vec1View<float> lim(xlim, nclas + 1), sum(sums, nclas);
  const recio::Vec1View<int> cnt(icnt, nclas);
  int r = 0;
  int k = 1;
  while (k <= nclas) {
    int group_count = cnt(k);
    float group_sum = sum(k);
    int last = k;
    while (group_count < nmin && last < nclas) {
      ++last;
      group_count += cnt(last);
      group_sum = group_sum + sum(last);
    }
    if (group_count < nmin && r > 0) {
      cnt(r) += group_count;
      sum(r) = sum(r) + group_sum;
      lim(r + 1) = lim(nclas + 1);
    } else {
      ++r;
      cnt(r) = group_count;
      sum(r) = group_sum;
      lim(r + 1) = lim(last + 1);
    }
    k = last + 1;
  }
  for (int q = r + 1; q <= nclas; ++q) {
    cnt(q) = 0;
    sum(q) = 0.0f;
    lim(q + 1) = 0.0f;
  }
  return r;
}

}  // namespace

void MICLAS(const float* x, const float* y, int n, const float* xlim, int nclas, float* ymin,
            float* ymax, int* icnt, int listing_unit, int& ierr) {
  constexpr const char* kHeading = "** Error in routine MICLAS **";
  ierr = -1;
  if (nclas < 1 || n < 1) {
    bad_parameters(kHeading, nclas, n, listing_unit);
    return;
  }
  for (int k = 0; k < nclas; ++k) {
    ymin[k] = 0.0f;
    ymax[k] = 0.0f;
    icnt[k] = 0;
  }
  if (!count_with_extremes(x, y, n, xlim, nclas, ymin, ymax, icnt, kHeading, listing_unit)) return;
  ierr = 0;
}

void SIGCLA(const float* x, const float* y, int n, float* xlim, int& nclas, float* ymin,
            float* ymax, int* icnt, float* ymean, float* ystd, int imerge, int nmin, int listing_unit,
            int& ierr) {
  constexpr const char* kHeading = "** Error in routine SIGCLA **";
  ierr = -1;
  if (nclas < 1 || n < 1) {
    bad_parameters(kHeading, nclas, n, listing_unit);
    return;
  }
  for (int k = 0; k < nclas; ++k) {
    ymin[k] = ymax[k] = ymean[k] = ystd[k] = 0.0f;
    icnt[k] = 0;
  }
  const recio::Vec1View<const float> X(x, n), Y(y, n);
  // First pass: counts and sums of y.
  for (int i = 1; i <= n; ++i) {
    const int j = class_of(xlim, nclas, X(i));
    if (j < 1) {
      out_of_range(kHeading, listing_unit);
      return;
    }
    icnt[j - 1] += 1;
    ymean[j - 1] = ymean[j - 1] + Y(i);
  }
  if (imerge == 1) nclas = merge_sparse_classes(xlim, nclas, icnt, ymean, nmin);
  for (int k = 0; k < nclas; ++k) {
    if (icnt[k] > 0) ymean[k] = ymean[k] / static_cast<float>(icnt[k]);
    icnt[k] = 0;
  }
  // Second pass over the (possibly merged) classes: deviations and extremes.
  for (int i = 1; i <= n; ++i) {
    const int j = class_of(xlim, nclas, X(i));
    icnt[j - 1] += 1;
    const float d = ymean[j - 1] - Y(i);
    ystd[j - 1] = ystd[j - 1] + d * d;
    if (icnt[j - 1] == 1) {
      ymin[j - 1] = Y(i);
      ymax[j - 1] = Y(i);
    } else {
      if (Y(i) < ymin[j - 1]) ymin[j - 1] = Y(i);
      if (Y(i) > ymax[j - 1]) ymax[j - 1] = Y(i);
    }
  }
  for (int k = 0; k < nclas; ++k) {
    if (icnt[k] > 0) ystd[k] = std::sqrt(ystd[k] / static_cast<float>(icnt[k]));
  }
  ierr = 0;
}
