/*
 * Finds a root of a function that the caller evaluates: each call takes the value fx at the last x
 * and either proposes a new x or ends the search. iflag is 0 to continue, 1 for a solution and -1
 * for failure. The caller starts with it = 1, counts it up, and hands xa, xb, fa and fb back
 * unchanged between calls. Step widths and the bracket flag live in one file-level state, so two
 * searches must not be interleaved.
 */
#include "numerics/distributions/pegas.hpp"

#include <cmath>
#include <utility>

#include "platform/units.hpp"

namespace {

struct SearchState {
  float dx = 0.0f;     // width of the current call
  float dxold = 0.0f;  // width of the call before
  int bracket = 0;     // 1 once two points with values of opposite sign are known
};

SearchState state;

void fail(int mi, float xtol, float xbtol, float xb, int listing_unit, int& iflag) {
  iflag = -1;
  // The failure report depends on the unit alone, not on iprint.
  if (listing_unit <= 0) return;
  recio::write(listing_unit, R"f((/,5X,'** Error in routine PEGAS **',/))f");
  recio::write(listing_unit,
               R"f((/,5X,'No solution obtained within',' specified error limits',/,/,)f"
               R"f(5X,'Maximum number of iterations ... MI    = ',I8,/,)f"
               R"f(5X,'Specified tolerance limit....... XTOL  = ',G16.8,/,)f"
               R"f(5X,'Boundary tolerance limit.......  XBTOL = ',G16.8,/,)f"
               R"f(5X,'Last solution................... XB    = ',G16.8))f",
               mi, xtol, xbtol, xb);
}

// The secant / regula falsi step through the retained points. Equal function values at
// both points leave the step undefined; the search then fails at once instead of handing
// a non-finite point to the caller.
void step(int it, int mi, float xa, float xb, float fa, float fb, float& x, float xtol,
          float xbtol, int iprint, int listing_unit, int& iflag) {
  if (fb == fa) {
    x = xb;
    fail(mi, xtol, xbtol, xb, listing_unit, iflag);
    return;
  }
  // Zero of the straight line through both points: (0, -2) and (3, 4) give x = 6/6 = 1.
  x = (xa * fb - xb * fa) / (fb - fa);
  if (iprint >= 2 && listing_unit > 0) recio::write(listing_unit, R"f((5X,' X  = ',G16.8))f", x);
  // The last permitted call still sets x but reports failure, because no call remains to test that
  // point.
  if (it == mi) {
    fail(mi, xtol, xbtol, xb, listing_unit, iflag);
    return;
  }
  iflag = 0;
}

}  // namespace

void PEGAS_RESET() { state = SearchState{}; }

void PEGAS(int it, int mi, float& xa, float& xb, float& fa, float& fb, float& x, float fx,
           float xtol, float xbtol, float ftol, int iprint, int listing_unit, int& iflag) {
  const bool print = iprint > 0 && listing_unit > 0;
  if (it == 1) {
    if (print) {
      recio::write(listing_unit, R"f((/,/,5X,'Start solutions :',/,5X,'----------------',/))f");
      recio::write(listing_unit, R"f((5X,' XA = ',G16.8,' FA = ',G16.8,' XB = ',G16.8,' FB = ',G16.8))f",
                   xa, fa, xb, fb);
      recio::write(listing_unit,
                   R"f((/,/,5X,'Iteration test print :',/,5X,'---------------------',/))f");
    }
    if (ftol >= std::fabs(fa)) {
      x = xa;
      iflag = 1;
      return;
    }
    if (ftol >= std::fabs(fb)) {
      x = xb;
      iflag = 1;
      return;
    }
    if (fa * fb < 0.0f) {
      state.bracket = 1;
    } else {
      state.bracket = 0;
      // Without a sign change the point with the smaller function value becomes xb, the one that
      // later steps are measured from and that is kept longest.
      if (std::fabs(fb) > std::fabs(fa)) {
        std::swap(xa, xb);
        std::swap(fa, fb);
      }
    }
    state.dx = std::fabs(xa - xb);
    step(it, mi, xa, xb, fa, fb, x, xtol, xbtol, iprint, listing_unit, iflag);
    return;
  }

  if (print && iprint == 1) {
    recio::write(listing_unit, R"f((2X,' X= ',G16.8,' FX= ',G16.8,' DX= ',G16.8,' XB= ',G16.8))f", x,
                 fx, state.dx, xb);
  } else if (print && iprint == 2) {
    recio::write(listing_unit,
                 R"f((5X,' XA = ',G16.8,' FA = ',G16.8,' XB = ',G16.8,' FB = ',G16.8,' X = ',G16.8))f",
                 xa, fa, xb, fb, x);
  }
  // The previous width must be saved before dx is replaced, since the stall tests below compare
  // the two.
  state.dxold = state.dx;
  state.dx = std::fabs(x - xb);
  if (ftol >= std::fabs(fx) || xtol >= state.dx) {
    iflag = 1;
    return;
  }
  if (it >= 3) {
    // Once the steps stop shrinking, xb is accepted if the last move lies within the boundary
    // tolerance.
    if (state.dx >= state.dxold && xbtol >= state.dx) {
      x = xb;
      iflag = 1;
      return;
    }
    if (fx == fb) {
      if (xbtol >= state.dx) {
        x = xb;
        iflag = 1;
      } else {
        fail(mi, xtol, xbtol, xb, listing_unit, iflag);
      }
      return;
    }
    // A search without a bracket may stall until call 5, a bracketed one until call 20, before it
    // is given up.
    if (state.dx >= state.dxold &&
        ((state.bracket == 0 && it >= 5) || (state.bracket == 1 && it >= 20))) {
      fail(mi, xtol, xbtol, xb, listing_unit, iflag);
      return;
    }
  }
  if (state.bracket == 0) {
    // A sign change between the new point and xb turns the secant search into a bracketed one;
    // moving xb to xa below makes the two retained points enclose the root.
    if (fx * fb < 0.0f) state.bracket = 1;
    xa = xb;
    fa = fb;
  } else if (fx * fa < 0.0f) {
    // The root lies between xa and x, so xa is retained with a reduced value that draws the next
    // step towards it: fa = -2, fb = 4, fx = 1 gives -1.6. Afterwards fa is no longer the function
    // value at xa.
    fa = fa * fb / (fb + fx);
  } else {
    xa = xb;
    fa = fb;
  }
  // The newest point replaces xb only now, because the branches above still need the old xb and
  // fb.
  xb = x;
  fb = fx;
  step(it, mi, xa, xb, fa, fb, x, xtol, xbtol, iprint, listing_unit, iflag);
}
