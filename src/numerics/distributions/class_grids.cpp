/*
 * Checks the number of points before handing over to the grid routines, and clears plain arrays. A
 * refused size gives ierr = -1 and leaves the output array unwritten.
 */
#include "numerics/distributions/class_grids.hpp"

#include "numerics/kit/grids.hpp"
#include "platform/units.hpp"

namespace {

// The messages go to any unit of zero or more; a negative unit is never written to.
void bad_dimension(const char* routine_heading, int np, int listing_unit) {
  if (listing_unit < 0) return;
  recio::write(listing_unit, R"f((/,5X,A))f", routine_heading);
  recio::write(listing_unit, R"f((/,5X,'Impossible array dimension , NP = ',I5))f", np);
}

}  // namespace

void EDPAR(float a, float b, int np, float* x, int listing_unit, int& ierr) {
  // Two points are the least, since the step divides by np - 1; five points from 0 to 10 lie 2.5
  // apart.
  if (np < 2) {
    bad_dimension("** Error in routine EDPAR **", np, listing_unit);
    ierr = -1;
    return;
  }
  EQUIDISTANT_GRID_R(a, b, np, x);
  ierr = 0;
}

void EDMPAR(float a, float b, int np, float* x, int listing_unit, int& ierr) {
  // A single class still has a mid-point, so np = 1 is accepted here.
  if (np < 1) {
    bad_dimension("** Error in routine EDMPAR **", np, listing_unit);
    ierr = -1;
    return;
  }
  CLASS_MIDPOINTS_R(a, b, np, x);
  ierr = 0;
}

void ZERO_ARRAY_I(int* ia, int n) {
  for (int i = 0; i < n; ++i) ia[i] = 0;
}

void ZERO_ARRAY_R(float* a, int n) {
  for (int i = 0; i < n; ++i) a[i] = 0.0f;
}
