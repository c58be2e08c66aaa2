/*
 * Maps probability levels to Gumbel reduced variates in place and reads both parameters off a
 * least-squares line through them. Each level is tested just before its logarithms are taken, so
 * 0.5 becomes about 0.3665.
 */
#include "numerics/distributions/gliest.hpp"

#include <cmath>

#include "numerics/distributions/linear_regression_r.hpp"
#include "platform/array1.hpp"
#include "platform/units.hpp"

void GLIEST(const float* x, float* p, int n, float& an, float& un, int listing_unit, int& ierr) {
  const recio::Vec1View<float> P(p, n);
  for (int i = 1; i <= n; ++i) {
    const char* text = nullptr;
    if (P(i) >= 1.0f) {
      text = "Probabilty levels greater or equal to 1.0";
    } else if (P(i) <= 0.0f) {
      text = "Probabilty levels less or equal to 0.0";
    }
    if (text != nullptr) {
      if (listing_unit >= 0) {
        recio::write(listing_unit, R"f((/,5X,'** Error in routine GLIEST **'))f");
        recio::write(listing_unit, R"f((5X,A))f", text);
      }
      ierr = -1;
      return;
    }
    P(i) = -std::log(-std::log(P(i)));
  }
  float slope = 0.0f, intercept = 0.0f, s2 = 0.0f, r = 0.0f;
  LINEAR_REGRESSION_R(n, x, p, slope, intercept, s2, r);
  an = slope;
  // The reduced variate an (x - un) equals slope x + intercept, so un is the x at which the fitted
  // line crosses zero.
  un = -intercept / slope;
  ierr = 0;
}
