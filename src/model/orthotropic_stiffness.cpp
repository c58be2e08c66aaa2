/*
 * Forms the stiffness of an orthotropic ply in its own axes, turns it into cylinder axes and
 * derives the axial bending response from it. ORTHO_PLY_STIFFNESS joins the first two steps, and
 * its result is the cc that the modulus and bending routines take.
 */
#include "model/orthotropic_stiffness.hpp"

#include <cmath>

#include "model/matrix4.hpp"
#include "numerics/kit/array_ops.hpp"
#include "platform/array1.hpp"

namespace {

constexpr int kStiffnessOrder = 4;

}  // namespace

void ORTHO_STIFFNESS_3D(double e1, double e2, double e3, double g, double p12, double p13,
                        double p23, double* cm) {
  const double s11 = 1.0 / e1;
  const double s22 = 1.0 / e2;
  const double s33 = 1.0 / e3;
  const double s12 = -p12 / e1;
  const double s13 = -p13 / e1;
  const double s23 = -p23 / e2;
  // Determinant of the symmetric compliance. Times E1 E2 E3 it equals the last expression that
  // MPROP_CHECK tests, so constants that pass there keep this divisor above zero.
  const double dets = s11 * s22 * s33 + 2.0 * s12 * s13 * s23 - s11 * s23 * s23 -
                      s22 * s13 * s13 - s33 * s12 * s12;
  recio::Mat1View<double> c(cm, kStiffnessOrder);
  for (int j = 1; j <= kStiffnessOrder; ++j)
    for (int i = 1; i <= kStiffnessOrder; ++i) c(i, j) = 0.0;
  c(1, 1) = (s22 * s33 - s23 * s23) / dets;
  c(2, 2) = (s11 * s33 - s13 * s13) / dets;
  c(3, 3) = (s11 * s22 - s12 * s12) / dets;
  c(1, 2) = c(2, 1) = (s13 * s23 - s12 * s33) / dets;
  c(1, 3) = c(3, 1) = (s12 * s23 - s13 * s22) / dets;
  c(2, 3) = c(3, 2) = (s12 * s13 - s11 * s23) / dets;
  c(4, 4) = g;
}

void PLY_TRANSFORMATION_MATRIX(double angle, double* tp) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double c2 = std::cos(2.0 * angle);
  const double s2 = std::sin(2.0 * angle);
  recio::Mat1View<double> t(tp, kStiffnessOrder);
  for (int j = 1; j <= kStiffnessOrder; ++j)
    for (int i = 1; i <= kStiffnessOrder; ++i) t(i, j) = 0.0;
  t(1, 1) = 1.0;
  // At 45 degrees a fibre stress of 100 gives hoop 50, axial 50 and shear -50, from column 3.
  t(2, 2) = c * c;
  t(2, 3) = s * s;
  t(2, 4) = -s2;
  t(3, 2) = s * s;
  t(3, 3) = c * c;
  t(3, 4) = s2;
  t(4, 2) = c * s;
  t(4, 3) = -c * s;
  t(4, 4) = c2;
}

void ORTHO_PLY_STIFFNESS(double e11, double e22, double e33, double g23, double p12, double p13,
                         double p23, double angle, double* cc) {
  double cm[kStiffnessOrder * kStiffnessOrder];
  double tp[kStiffnessOrder * kStiffnessOrder];
  double tpt[kStiffnessOrder * kStiffnessOrder];
  double cm_tpt[kStiffnessOrder * kStiffnessOrder];
  ORTHO_STIFFNESS_3D(e11, e22, e33, g23, p12, p13, p23, cm);
  PLY_TRANSFORMATION_MATRIX(angle, tp);
  transpose4(tp, tpt);
  // Read from the right: strains go into material axes, the material law acts, then tp turns the
  // stresses back. Using the same tp on both sides keeps cc symmetric.
  MATRIX_PRODUCT_D(cm, tpt, cm_tpt, kStiffnessOrder, kStiffnessOrder, kStiffnessOrder);
  MATRIX_PRODUCT_D(tp, cm_tpt, cc, kStiffnessOrder, kStiffnessOrder, kStiffnessOrder);
}

double ORTHO_CONDENSED_MODULUS(const double* cc) {
  const recio::Mat1View<const double> c(cc, kStiffnessOrder);
  const double c11 = c(1, 1), c12 = c(1, 2), c13 = c(1, 3);
  const double c22 = c(2, 2), c23 = c(2, 3), c33 = c(3, 3);
  // The leading minus turns the bracket into the determinant. Without coupling terms the quotient
  // reduces to c33.
  return -((c13 * c22 - 2.0 * c12 * c23) * c13 + (c23 * c23 - c22 * c33) * c11 +
           c33 * c12 * c12) /
         (c22 * c11 - c12 * c12);
}

void ORTHO_BENDING_STRESS(double r, double theta, const double* cc, double curv, double& sig,
                          double& eps) {
  // sin(theta) r is the distance from the bending axis, so the strain is zero at theta = 0 and
  // changes sign past pi.
  eps = std::sin(theta) * r * curv;
  sig = eps * ORTHO_CONDENSED_MODULUS(cc);
}
