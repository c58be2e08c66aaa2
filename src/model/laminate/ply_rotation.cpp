// The rotation of six-component vectors by a ply's angle about the radial axis.
#include <cmath>

#include "model/laminate/laminate_utilities.hpp"
#include "platform/array1.hpp"

// Builds the stress rotation about the radial axis and supplies the vector product used for the
// modes. At 90 degrees components 2 and 3 change places and component 6 changes sign.
void PLY_ROTATION_MATRIX(double angle, double* t) {
  const recio::Mat1View<double> tm(t, 6, 6);
  for (int k = 0; k < 36; ++k) t[k] = 0.0;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double sin2 = std::sin(2.0 * angle);
  const double cos2 = std::cos(2.0 * angle);
  tm(1, 1) = 1.0;
  tm(2, 2) = c * c;
  tm(3, 2) = s * s;
  tm(6, 2) = c * s;
  tm(2, 3) = s * s;
  tm(3, 3) = c * c;
  tm(6, 3) = -c * s;
  tm(4, 4) = c;
  tm(5, 4) = s;
  tm(4, 5) = -s;
  tm(5, 5) = c;
  tm(2, 6) = -sin2;
  tm(3, 6) = sin2;
  tm(6, 6) = cos2;
}

// Parallel inputs give a zero vector, which PLY_MODES tests for. c must not overlap a or b.
void CROSS_PRODUCT(const double* a, const double* b, double* c) {
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}
