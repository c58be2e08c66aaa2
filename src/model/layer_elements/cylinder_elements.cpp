/*
 * Builds the stiffness matrices of isotropic tubes in closed form. The direct 3 by 3 and 4 by 4
 * functions hold the thin and thick formulas; the end forms expand their results, and
 * CYL_THIN_STIFFNESS and CYL_THICK_STIFFNESS reduce those again, so a change to a direct formula
 * reaches the whole chain. The beam form stands apart and fills only a diagonal. No state is kept
 * between calls.
 */
#include "model/layer_elements/cylinder_elements.hpp"

#include "model/layer_elements/element_end_form.hpp"
#include "numerics/kit/pi_constants.hpp"
#include "platform/array1.hpp"

namespace {

// G J of a tube: pi E (b^4 - a^4) / (4 (1 + nu)).
double torsion_stiffness(double a, double b, double e, double nu) {
  const double a2 = a * a, b2 = b * b;
  // With G = E / (2 (1 + nu)) this is G times the polar moment pi (b^4 - a^4) / 2.
  return kPiSingle * e * (b2 * b2 - a2 * a2) / (4.0 * (1.0 + nu));
}

}  // namespace

void DIAGONAL_MATRIX_3X3(double d2, double d3, double d1, double* k) {
  recio::Mat1View<double> km(k, 3, 3);
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) km(i, j) = 0.0;
  km(1, 1) = d1;
  km(2, 2) = d2;
  km(3, 3) = d3;
}

void CYL_THIN_STIFFNESS_3X3(double a, double b, double e, double nu, double* k) {
  // For b > a and nu below 1 both (a - b) and (nu^2 - 1) are negative, so the quotient is
  // positive.
  const double ka = kPiSingle * e * (a - b) * (a + b) / (nu * nu - 1.0);
  const double rm = (a + b) / 2.0;
  const double kr = ka / (rm * rm);
  const double kc = nu * ka / rm;
  DIAGONAL_MATRIX_3X3(ka, torsion_stiffness(a, b, e, nu), kr, k);
  recio::Mat1View<double> km(k, 3, 3);
  // The coupling must be written after DIAGONAL_MATRIX_3X3, which zeroes the off-diagonal entries.
  km(1, 2) = kc;
  km(2, 1) = kc;
}

void CYL_THICK_STIFFNESS_4X4(double a, double b, double e, double nu, double* k) {
  const double a2 = a * a, b2 = b * b;
  const double d = (b2 - a2) * (1.0 - 2.0 * nu) * (1.0 + nu);
  const double k11 = 2.0 * kPiSingle * e * (a2 + (1.0 - 2.0 * nu) * b2) / d;
  const double k22 = 2.0 * kPiSingle * e * (b2 + (1.0 - 2.0 * nu) * a2) / d;
  const double k12 = -4.0 * kPiSingle * e * (1.0 - nu) * a * b / d;
  const double ca = 2.0 * kPiSingle * e * nu * a / ((1.0 - 2.0 * nu) * (1.0 + nu));
  const double cb = 2.0 * kPiSingle * e * nu * b / ((1.0 - 2.0 * nu) * (1.0 + nu));
  const double kx = kPiSingle * e * (1.0 - nu) * (b2 - a2) / ((1.0 - 2.0 * nu) * (1.0 + nu));
  const double kt = torsion_stiffness(a, b, e, nu);
  // The axial coupling has opposite signs at the two walls because their outward normals are
  // opposite. As a check, nu = 0, a = 1, b = 2 give k11 = 10 pi E/3 and k12 = -8 pi E/3; the
  // uniform stretch w = (1, 2) then needs -2 pi E at the inner wall, a stress E over its
  // circumference.
  const double values[4][4] = {{k11, k12, -ca, 0.0},
                               {k12, k22, cb, 0.0},
                               {-ca, cb, kx, 0.0},
                               {0.0, 0.0, 0.0, kt}};
  recio::Mat1View<double> km(k, 4, 4);
  for (int j = 1; j <= 4; ++j)
    for (int i = 1; i <= 4; ++i) km(i, j) = values[i - 1][j - 1];
}

void CYL_THIN_STIFFNESS_5X5(double a, double b, double e, double nu, double* k) {
  double k3[9];
  CYL_THIN_STIFFNESS_3X3(a, b, e, nu, k3);
  EXPAND_TO_END_FORM(k3, 1, k);
}

void CYL_THICK_STIFFNESS_6X6(double a, double b, double e, double nu, double* k) {
  double k4[16];
  CYL_THICK_STIFFNESS_4X4(a, b, e, nu, k4);
  EXPAND_TO_END_FORM(k4, 2, k);
}

void CYL_THIN_STIFFNESS(double a, double b, double e, double nu, double* k) {
  double k5[25];
  CYL_THIN_STIFFNESS_5X5(a, b, e, nu, k5);
  // The dofs kept here carry the sign +1 in the expansion, so the reduction returns the entries of
  // the direct form unchanged.
  REDUCE_END_FORM(k5, 1, k);
}

void CYL_THICK_STIFFNESS(double a, double b, double e, double nu, double* k) {
  double k6[36];
  CYL_THICK_STIFFNESS_6X6(a, b, e, nu, k6);
  REDUCE_END_FORM(k6, 2, k);
}

void CYL_BEAM_STIFFNESS(double a, double b, double e, double nu, double* k) {
  const double ea = kPiSingle * e * (b * b - a * a);
  const double rm = (a + b) / 2.0;
  // The arguments go in as axial, torsional, then radial stiffness, since the first diagonal entry
  // is the last parameter.
  DIAGONAL_MATRIX_3X3(ea, torsion_stiffness(a, b, e, nu), ea / ((1.0 - nu * nu) * rm * rm), k);
}
