/*
 * Tracks the range of y per class of x along a series treated as a connected line. Each sample is
 * located, the classes jumped over since the previous sample receive interpolated hits, and then
 * the sample itself is recorded. The automatic form builds the limits and clears the counts before
 * running the same accumulation.
 */
#include "numerics/distributions/class_extremes_interp.hpp"

#include "numerics/kit/extremes.hpp"
#include "numerics/kit/grids.hpp"
#include "numerics/kit/interpolation.hpp"
#include "platform/array1.hpp"
#include "platform/stop_request.hpp"

namespace {

struct ClassArrays {
  recio::Vec1View<float> ymin, ymax;
  recio::Vec1View<int> icnt;

  // A zero count marks ymin and ymax as not yet valid, so icnt must be set before the first
  // series. The method can be const because it writes through views.
  void hit(int k, float y) const {
    if (icnt(k) == 0) {
      ymin(k) = y;
      ymax(k) = y;
    } else {
      if (y < ymin(k)) ymin(k) = y;
      if (y > ymax(k)) ymax(k) = y;
    }
    icnt(k) = icnt(k) + 1;
  }
};

}  // namespace

void CLASS_EXTREMES_INTERP(const float* x, const float* y, int n, int nclas, const float* xlim,
                           float* ymin, float* ymax, int* icnt) {
  if (n < 1 || nclas < 1) return;
  const recio::Vec1View<const float> X(x, n), Y(y, n), lim(xlim, nclas + 1);
  const ClassArrays classes{{ymin, nclas}, {ymax, nclas}, {icnt, nclas}};
  int jprev = 0;
  recio::for_each_checking_stops(1, n + 1, [&](int i) {
    int j = 0;
    LOCATE_R(xlim, nclas + 1, X(i), j);
    if (j > nclas) j = nclas;
    // A sample below the first limit has no class of its own; it counts in the first,
    // as one above the last limit counts in the last.
    if (j < 1) j = 1;
    // A jump from class 2 to 5 visits 3 and 4, and the way back visits 4 and 3; neighbouring
    // classes need no filling.
    if (i > 1 && (j - jprev >= 2 || jprev - j >= 2)) {
      const int step = j > jprev ? 1 : -1;
      for (int k = jprev + step; k != j; k += step) {
        // With limits 0, 1, 2, 3, 4, samples (0.5, 10) and (3.5, 40) give y = 20 at 1.5 and y = 30
        // at 2.5.
        const float xm = (lim(k) + lim(k + 1)) * 0.5f;
        classes.hit(k, INTERP2_R(X(i - 1), Y(i - 1), X(i), Y(i), xm));
      }
    }
    classes.hit(j, Y(i));
    jprev = j;
  });
}

void CLASS_EXTREMES_INTERP_AUTO(const float* x, const float* y, int n, int nclas, float* xlim,
                                float* ymin, float* ymax, int* icnt) {
  // Clearing precedes the check so that an empty series still leaves zero counts.
  for (int k = 0; k < nclas; ++k) icnt[k] = 0;
  if (n < 1 || nclas < 1) return;  // no range to make classes from
  float xmin = 0.0f, xmax = 0.0f;
  int imin = 0, imax = 0;
  MINMAX_INDEX_R(x, n, xmin, imin, xmax, imax);
  EQUIDISTANT_GRID_R(xmin, xmax, nclas + 1, xlim);
  CLASS_EXTREMES_INTERP(x, y, n, nclas, xlim, ymin, ymax, icnt);
}
