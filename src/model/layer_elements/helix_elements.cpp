/*
 * Forms the stiffness matrix and load vectors of one helical element from its pitch radius and lay
 * angle. Each stiffness part is computed as the six entries of a symmetric matrix, summed where
 * bending applies, and only then spread over both triangles. The end forms pass the same terms on
 * to EXPAND_TO_END_FORM. Both load functions scale one shared strain vector by an axial force, so
 * loads and axial stiffness rest on the same kinematics.
 */
#include "model/layer_elements/helix_elements.hpp"

#include <cmath>

#include "model/layer_elements/element_end_form.hpp"
#include "framework/settings/run_settings.hpp"
#include "platform/array1.hpp"
#include "numerics/kit/pi_constants.hpp"

namespace {


// The six independent entries of a symmetric 3 by 3 matrix.
struct Sym3 {
  double k11, k12, k13, k22, k23, k33;
};

// The axial terms, (EA/c) v v^T with v = (s^2/r, c^2, r s c).
Sym3 axial_terms(double r, double s, double c, double ea) {
  // The 1/c of the element length is cancelled against the powers of c in v where possible; only
  // k11 = EA s^4 / (c r^2) keeps it, through t.
  const double t = s / c;
  const double s2 = s * s, s3 = s2 * s;
  return {ea * s3 * t / (r * r), ea * c * s2 / r, ea * s3,
          ea * c * c * c, ea * r * c * c * s, ea * r * r * c * s2};
}

// Bending and torsion terms of the changes of curvature and torsion.
Sym3 curvature_change_terms(double r, double s, double c, double t, double c2, double s4,
                            double ei, double git) {
  // The entries are (EI/c) k k^T + (GIt/c) q q^T, with curvature change k = (c2 s^2/r^2, -2 c^2
  // s^2/r, 2 c^3 s) and torsion change q = (-2 c s^3/r^2, -s4/(4 r), c^2 c2). Here c2 is cos(2
  // alpha) and s4 is sin(4 alpha), while s4p is the fourth power of s; swapping the last two would
  // still compile.
  const double r2 = r * r, r3 = r2 * r, r4 = r3 * r;
  const double s2 = s * s, s3 = s2 * s, s4p = s3 * s, s6 = s3 * s3;
  const double cc = c * c, c3 = cc * c, c4 = c3 * c, c5 = c4 * c;
  return {ei * c2 * c2 * s3 * t / r4 + 4.0 * git * c * s6 / r4,
          -2.0 * ei * c * c2 * s4p / r3 + git * s3 * s4 / (2.0 * r3),
          2.0 * ei * cc * c2 * s3 / r2 - 2.0 * git * cc * c2 * s3 / r2,
          4.0 * ei * c3 * s4p / r2 + git * s4 * s4 / (16.0 * c * r2),
          -4.0 * ei * c4 * s3 / r - git * c * c2 * s4 / (4.0 * r),
          4.0 * ei * c5 * s2 + git * c3 * c2 * c2};
}

// Bending and torsion terms of the changes of curvature and torsion times (1 + strain).
Sym3 stretched_curvature_change_terms(double r, double s, double c, double c2, double ei,
                                      double git) {
  // Same build-up with k = (c^2 s^2/r^2, -c^2 s^2/r, c s (3 + c2)/2) and q = (-c s^3/r^2, c s^3/r,
  // c^4). A uniform scaling, w = r u without twist, makes both products zero, so it adds no
  // bending or torsion here, whereas curvature_change_terms does resist it.
  const double r2 = r * r, r3 = r2 * r, r4 = r3 * r;
  const double s2 = s * s, s3 = s2 * s, s4p = s3 * s, s6 = s3 * s3;
  const double cc = c * c, c3 = cc * c, c4 = c3 * c, c7 = c4 * c3;
  return {ei * c3 * s4p / r4 + git * c * s6 / r4,
          -ei * c3 * s4p / r3 - git * c * s6 / r3,
          ei * cc * s3 * (3.0 + c2) / (2.0 * r2) - git * c4 * s3 / r2,
          ei * c3 * s4p / r2 + git * c * s6 / r2,
          -ei * cc * s3 * (3.0 + c2) / (2.0 * r) + git * c4 * s3 / r,
          ei * c * s2 * (3.0 + c2) * (3.0 + c2) / 4.0 + git * c7};
}

// (s^2/(r c), c, r s): the element strain vector over c.
void strain_vector_over_cos(double r, double alpha, double* v) {
  const double s = std::sin(alpha), c = std::cos(alpha);
  // The division by c turns a force along the element into a load per unit pipe length: at 60
  // degrees there are 2 units of element per unit of pipe.
  v[0] = s * s / (r * c);
  v[1] = c;
  v[2] = r * s;
}

void fill_symmetric(const Sym3& m, double* k) {
  recio::Mat1View<double> km(k, 3, 3);
  km(1, 1) = m.k11;
  km(1, 2) = km(2, 1) = m.k12;
  km(1, 3) = km(3, 1) = m.k13;
  km(2, 2) = m.k22;
  km(2, 3) = km(3, 2) = m.k23;
  km(3, 3) = m.k33;
}

}  // namespace

void HELIX_AXI_STIFFNESS(double r, double alpha, double ea, double git, double ei, int itype,
                         double* k) {
  const double s = std::sin(alpha), c = std::cos(alpha);
  Sym3 m = axial_terms(r, s, c, ea);
  // With itype 0 the bending model setting is not read at all, and ei and git have no effect.
  if (itype != 0) {
    const double t = s / c;
    const double c2 = std::cos(2.0 * alpha);
    const Sym3 b = LOCAL_BENDING_MODEL == 1
                       ? curvature_change_terms(r, s, c, t, c2, std::sin(4.0 * alpha), ei, git)
                       : stretched_curvature_change_terms(r, s, c, c2, ei, git);
    m = {m.k11 + b.k11, m.k12 + b.k12, m.k13 + b.k13,
         m.k22 + b.k22, m.k23 + b.k23, m.k33 + b.k33};
  }
  fill_symmetric(m, k);
}

void HELIX_AXI_STIFFNESS_5X5(double r, double alpha, double ea, double* k) {
  double k3[9];
  fill_symmetric(axial_terms(r, std::sin(alpha), std::cos(alpha), ea), k3);
  EXPAND_TO_END_FORM(k3, 1, k);
}

void HELIX_BEND_STIFFNESS_5X5(double r, double alpha, double ei, double* k) {
  const double s = std::sin(alpha), c = std::cos(alpha);
  double k3[9];
  // The zero torsional stiffness drops the torsion terms, leaving the bending part alone.
  fill_symmetric(curvature_change_terms(r, s, c, s / c, std::cos(2.0 * alpha),
                                        std::sin(4.0 * alpha), ei, 0.0),
                 k3);
  EXPAND_TO_END_FORM(k3, 1, k);
}

void HELIX_FORCE_LOAD(double r, double alpha, double f1, double f2, double f3, double* q) {
  const double f = f1 * f2 * f3;
  double v[3];
  strain_vector_over_cos(r, alpha, v);
  for (int i = 0; i < 3; ++i) q[i] = f * v[i];
}

void HELIX_POISSON_LOAD(double r, double alpha, double ri, double ro, double nu, double p_in,
                        double p_out, double* q) {
  const double ri2 = ri * ri, ro2 = ro * ro;
  // The wall area cancels, leaving N = 2 pi nu (ri^2 p_in - ro^2 p_out), but it still divides, so
  // ri and ro must differ. With ri = 1, ro = 2, nu = 0.3, p_in = 10 and p_out = 0, N = 6 pi.
  const double n = kPiDouble * (ro2 - ri2) * 2.0 * nu * (ri2 * p_in - ro2 * p_out) / (ro2 - ri2);
  double v[3];
  strain_vector_over_cos(r, alpha, v);
  // The minus sign makes inner pressure shorten the element, as its hoop stretch does through
  // Poisson's ratio.
  for (int i = 0; i < 3; ++i) q[i] = -n * v[i];
}
