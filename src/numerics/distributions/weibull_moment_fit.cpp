/*
 * Finds the shape whose theoretical skewness equals the given one, then gets scale and location in
 * closed form. The stored table supplies two neighbouring shapes as a start, and PEGAS refines
 * them by reverse communication: it proposes a shape in c, and the loop here evaluates the
 * skewness difference and calls again.
 */
#include "numerics/distributions/weibull_moment_fit.hpp"

#include <cmath>

#include "numerics/distributions/pegas.hpp"
#include "numerics/distributions/weibull_functions.hpp"
#include "numerics/distributions/weibull_gammas.hpp"
#include "numerics/kit/interpolation.hpp"
#include "platform/array1.hpp"
#include "platform/units.hpp"

namespace {

// The two tables run in parallel, so an entry in one belongs to the same position in the other:
// shape 1.0 pairs with skewness 2.0.
constexpr int kTableSize = 27;
// Shapes and stored Weibull skewness values (descending) that bracket the shape search.
constexpr float kShapeTable[kTableSize] = {0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f,  0.9f,
                                           1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f,  4.0f,
                                           4.5f, 5.0f, 5.5f, 6.0f, 6.5f, 7.0f,  7.5f,
                                           8.0f, 9.0f, 10.0f, 25.0f, 50.0f, 75.0f};
constexpr float kSkewTable[kTableSize] = {
    28.33385f,    11.35274f,    6.618762f,   4.593414f,   3.498368f,   2.814647f,
    2.344965f,    2.0f,         1.071984f,   0.6311094f,  0.3586344f,  0.1681012f,
    0.02511247f,  -0.08723464f, -0.1783814f, -0.2541191f, -0.3181935f, -0.3732548f,
    -0.4211259f,  -0.4632037f,  -0.5004646f, -0.5337009f, -0.5906506f, -0.6376269f,
    -0.9189317f,  -1.020040f,   -1.065091f};

void error_heading(int listing_unit) {
  recio::write(listing_unit, R"f((/,5X,'** Error in routine W3M **',/))f");
}

}  // namespace

void W3M(float xmean, float xvar, float xm3, float& a, float& b, float& c, int listing_unit, int& ierr) {
  if (xvar <= 0.0f) {
    ierr = -1;
    if (listing_unit > 0) {
      error_heading(listing_unit);
      recio::write(listing_unit, R"f((5X,'Input variance = ',G16.8))f", xvar);
    }
    return;
  }
  // A variance of 4 and third moment of 8 give g = 1, which lies between 1.071984 and 0.6311094,
  // so the search starts from shapes 1.5 and 2.0.
  const float g = xm3 / std::pow(xvar, 1.5f);
  int j = 0;
  LOCATE_R(kSkewTable, kTableSize, g, j);
  // A skewness beyond either end of the table is moved to the end interval, so that j and j + 1
  // are both valid. The two starting differences may then have equal signs, and PEGAS begins with
  // secant steps.
  if (j == 0) j = 1;
  if (j == kTableSize) j = kTableSize - 1;
  const recio::Vec1View<const float> shape(kShapeTable, kTableSize);
  float ca = shape(j);
  float cb = shape(j + 1);
  // Taken before the search because PEGAS receives ca and cb by reference; the tolerances scale
  // with this fixed value.
  const float mid = (ca + cb) / 2.0f;
  float fa = WEIBULL_SKEWNESS_R(ca) - g;
  float fb = WEIBULL_SKEWNESS_R(cb) - g;
  float f = 0.0f;
  for (int it = 1;; ++it) {
    int iflag = 0;
    PEGAS(it, 30, ca, cb, fa, fb, c, f, 1.0e-8f * mid, 1.0e-3f * mid, 1.0e-10f, 0, listing_unit, iflag);
    if (iflag == 1) break;
    if (iflag < 0) {
      ierr = -1;
      if (listing_unit > 0) {
        error_heading(listing_unit);
        recio::write(listing_unit, R"f((5X,'Skewness        = ',G16.8))f", g);
      }
      return;
    }
    // Tested before the skewness is evaluated, since a secant step can leave the table's range. A
    // shape of exactly 0.3 is refused, 75 is accepted.
    if (c <= 0.3f || c > 75.0f) {
      ierr = -1;
      if (listing_unit > 0) {
        error_heading(listing_unit);
        recio::write(listing_unit, R"f((5X,'Skewness        = ',G16.8))f", g);
        recio::write(listing_unit, R"f((5X,'Shape parameter = ',G16.8))f", c);
        recio::write(listing_unit,
                     R"f((/,5X,'IT = ',I2,/,5X,'CA = ',G16.8,'  FA = ',G16.8,/,)f"
                     R"f(5X,'CB = ',G16.8,'  FB = ',G16.8))f",
                     it, ca, fa, cb, fb);
      }
      return;
    }
    f = WEIBULL_SKEWNESS_R(c) - g;
  }
  // The order matters: b needs the shape and a needs b. With c = 1, g1 = 1 and g2 = 2, so variance
  // 4 and mean 5 give b = 2 and a = 3.
  const WeibullGammas gam = weibull_gammas_r(c);
  b = std::sqrt(xvar / (gam.g2 - gam.g1 * gam.g1));
  a = xmean - b * gam.g1;
  ierr = 0;
}
