#include <cmath>

#include "numerics/distributions/matrix_algebra_r.hpp"
#include "numerics/distributions/weibull_moment_fit.hpp"
#include "numerics/stats/moments.hpp"
#include "platform/array1.hpp"
#include "platform/units.hpp"

namespace {

// A moment raised by 1 % for a difference quotient. A zero moment (a zero mean or an
// unskewed sample) would give a zero step and 0/0; it is stepped instead by 1 % of the
// matching power of the standard deviation, which is never zero here (W3M has accepted the
// variance).
float raised(float moment, float scale) {
  const float up = 1.01f * moment;
  return up != moment ? up : moment + 0.01f * scale;
}

}  // namespace

void W3MCOV(const float* xmom, int n, float& a, float& b, float& c, float* wcov, int listing_unit,
            int& ierr) {
  const recio::Vec1View<const float> m(xmom, 6);
  auto fail = [&]() {
    ierr = -1;
    if (listing_unit > 0) recio::write(listing_unit, R"f((/,5X,'** Error in routine W3MCOV **',/))f");
  };
  int status = 0;
  W3M(m(1), m(2), m(3), a, b, c, listing_unit, status);
  if (status != 0) return fail();

  const float sd = std::sqrt(m(2));
  float ga[3], gb[3], gc[3];
  float a1 = 0.0f, b1 = 0.0f, c1 = 0.0f;

  const float mean_up = raised(m(1), sd);
  W3M(mean_up, m(2), m(3), a1, b1, c1, listing_unit, status);
  if (status != 0) return fail();
  ga[0] = (a1 - a) / (mean_up - m(1));
  gb[0] = 0.0f;
  gc[0] = 0.0f;

  const float var_up = 1.01f * m(2);
  W3M(m(1), var_up, m(3), a1, b1, c1, listing_unit, status);
  if (status != 0) return fail();
  ga[1] = (a1 - a) / (var_up - m(2));
  gb[1] = (b1 - b) / (var_up - m(2));
  gc[1] = (c1 - c) / (var_up - m(2));

  const float third_up = raised(m(3), sd * sd * sd);
  W3M(m(1), m(2), third_up, a1, b1, c1, listing_unit, status);
  if (status != 0) return fail();
  ga[2] = (a1 - a) / (third_up - m(3));
  gb[2] = (b1 - b) / (third_up - m(3));
  gc[2] = (c1 - c) / (third_up - m(3));

  float mcov[9];
  MOMENT_COVARIANCE3(xmom + 1, n, mcov);
  const recio::Mat1View<float> w(wcov, 3, 3);
  w(1, 1) = QUADRATIC_FORM_R(mcov, ga, 3);
  w(1, 2) = BILINEAR_FORM_R(mcov, ga, gb, 3);
  w(1, 3) = BILINEAR_FORM_R(mcov, ga, gc, 3);
  w(2, 2) = QUADRATIC_FORM_R(mcov, gb, 3);
  w(2, 3) = BILINEAR_FORM_R(mcov, gb, gc, 3);
  w(3, 3) = QUADRATIC_FORM_R(mcov, gc, 3);
  w(2, 1) = w(1, 2);
  w(3, 1) = w(1, 3);
  w(3, 2) = w(2, 3);
  ierr = 0;
}
