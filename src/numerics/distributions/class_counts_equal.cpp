/*
 * Sorts a series into equal classes between its smallest and largest value, with counts and, on
 * request, the extremes of each class. The limits come first, then one pass over the samples, then
 * an optional removal of empty classes that shortens the arrays in place and lowers nclas.
 */
#include "numerics/distributions/class_grids.hpp"
#include "numerics/distributions/paired_classification.hpp"
#include "numerics/kit/extremes.hpp"
#include "numerics/kit/interpolation.hpp"
#include "platform/array1.hpp"
#include "platform/units.hpp"

void NOCLAS(const float* x, int nx, float* xlim, int& nclas, int icomp, int ifmax, int ifmin,
            float* xminc, float* xmaxc, int* icnt, int listing_unit, int& ierr) {
  if (nclas < 2 || nx < 2) {
    if (listing_unit >= 0) {
      recio::write(listing_unit, R"f((/,5X,'** Error in routine NOCLAS **'))f");
      recio::write(listing_unit,
                   R"f((5X,'Impossible input parameters :',/,5X,'NCLAS........: ',I5,/,)f"
                   R"f(5X,'NX...........: ',I5))f",
                   nclas, nx);
    }
    ierr = -1;
    return;
  }
  const int nc = nclas;
  const recio::Vec1View<const float> X(x, nx);
  const recio::Vec1View<float> lim(xlim, nc + 1);
  const recio::Vec1View<int> cnt(icnt, nc);
  const recio::Vec1View<float> cmax(xmaxc, nc), cmin(xminc, nc);
  for (int k = 1; k <= nc; ++k) {
    cnt(k) = 0;
    // The extreme arrays are touched only when their flag is 1, so callers may pass null pointers
    // otherwise.
    if (ifmax == 1) cmax(k) = 0.0f;
    if (ifmin == 1) cmin(k) = 0.0f;
  }
  float xmin = 0.0f, xmax = 0.0f;
  int imin = 0, imax = 0;
  MINMAX_INDEX_R(x, nx, xmin, imin, xmax, imax);
  int status = 0;
  EDPAR(xmin, xmax, nc + 1, xlim, listing_unit, status);
  for (int i = 1; i <= nx; ++i) {
    int j = 0;
    LOCATE_R(xlim, nc + 1, X(i), j);
    // Pulling outside positions to the nearest class makes the counts add up to nx.
    if (j < 1) j = 1;
    if (j > nc) j = nc;
    cnt(j) = cnt(j) + 1;
    // The first member replaces the initial 0, which would otherwise remain as the maximum of a
    // class of negative values.
    const bool first = cnt(j) == 1;
    if (ifmax == 1 && (first || X(i) > cmax(j))) cmax(j) = X(i);
    if (ifmin == 1 && (first || X(i) < cmin(j))) cmin(j) = X(i);
  }
  if (icomp == 1) {
    // Saved because the clearing loop below can overwrite the last limit.
    const float top = lim(nc + 1);
    int kept = 0;
    for (int k = 1; k <= nc; ++k) {
      if (cnt(k) == 0) continue;
      ++kept;
      // Since kept never exceeds k, no unread entry is overwritten. Limits 0, 1, 2, 3, 4 with
      // counts 2, 0, 0, 3 become limits 0, 3, 4 with counts 2, 3.
      lim(kept) = lim(k);
      cnt(kept) = cnt(k);
      if (ifmax == 1) cmax(kept) = cmax(k);
      if (ifmin == 1) cmin(kept) = cmin(k);
    }
    for (int k = kept + 1; k <= nc; ++k) {
      cnt(k) = 0;
      if (ifmax == 1) cmax(k) = 0.0f;
      if (ifmin == 1) cmin(k) = 0.0f;
      lim(k + 1) = 0.0f;
    }
    lim(kept + 1) = top;
    nclas = kept;
  }
  ierr = 0;
}
