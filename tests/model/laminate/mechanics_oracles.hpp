#pragma once
// Outside oracles of the laminate tests: the equilibrium of a stress field in cylinder
// coordinates and classical lamination theory of a thin tube wall in bending (the rotation
// of stress and strain tensors is ../../support/ply_rotation_oracle.hpp).
#include <array>
#include <cmath>
#include <vector>

#include "../../support/ply_rotation_oracle.hpp"
#include "data/model/laminate_records.hpp"
#include "model/laminate/laminate_operations.hpp"

namespace laminate_test {

// Amplitudes of a ply's stress field: components 1, 2, 3, 6 with sin(theta), 4, 5 with
// cos(theta).
inline Vec6 stress_amplitudes(const Ply& ply, const PlyIn& in, double r) {
  const double half_pi = 1.57079632679489661923;
  Vec6 s{}, c{};
  PLY_STRESS(ply, in, r, half_pi, s.data());
  PLY_STRESS(ply, in, r, 0.0, c.data());
  return {s[0], s[1], s[2], c[3], c[4], s[5]};
}

// Residuals of the three equilibrium equations in cylinder coordinates for a stress field
// sigma_r, sigma_theta, sigma_z, tau_theta_z = S(r) sin(theta), tau_r_theta, tau_r_z =
// S(r) cos(theta), independent of z, with the radial derivatives by central differences:
//   dS1/dr - S4/r + (S1 - S2)/r = 0
//   dS4/dr + S2/r + 2 S4/r = 0
//   dS5/dr + S6/r + S5/r = 0
// Each residual is divided by the largest stress amplitude over r, so that 0 means balance.
inline std::array<double, 3> equilibrium_residuals(const Ply& ply, const PlyIn& in, double r) {
  const double h = 1.0e-5 * r;
  const Vec6 s = stress_amplitudes(ply, in, r);
  const Vec6 up = stress_amplitudes(ply, in, r + h);
  const Vec6 down = stress_amplitudes(ply, in, r - h);
  auto d = [&](int i) { return (up[i] - down[i]) / (2.0 * h); };
  double scale = 0.0;
  for (double v : s) scale = std::fmax(scale, std::fabs(v) / r);
  return {(d(0) - s[3] / r + (s[0] - s[1]) / r) / scale, (d(3) + s[1] / r + 2.0 * s[3] / r) / scale,
          (d(4) + s[5] / r + s[4] / r) / scale};
}

// Classical lamination of a thin tube wall: the plane-stress reduced stiffness of each ply
// in its fibre axes (L along the fibre = material axis 3, T = axis 2, in-plane shear G23),
// turned to the pipe's axis x and hoop direction y by the fibre angle, summed over the wall
// into the membrane stiffness A. In bending, a wall element takes the axial strain while its
// hoop and shear resultants stay zero, so the wall's axial modulus is 1 / (t (A^-1)_xx), and
// the tube's bending stiffness that modulus times its second moment of area.
struct CltPly {
  double e_fibre, e_transverse, g_in_plane, nu_transverse_fibre;  // nu: strain of L under T
  double angle;                                                   // radians
  double thickness;
};

inline double clt_axial_modulus(const std::vector<CltPly>& plies) {
  std::array<std::array<double, 3>, 3> a{};  // x, y, xy
  double t = 0.0;
  for (const CltPly& p : plies) {
    const double nu_tl = p.nu_transverse_fibre;                 // contraction of L under T
    const double nu_lt = nu_tl * p.e_fibre / p.e_transverse;    // contraction of T under L
    const double den = 1.0 - nu_lt * nu_tl;
    const double q11 = p.e_fibre / den, q22 = p.e_transverse / den;
    const double q12 = nu_lt * p.e_transverse / den, q66 = p.g_in_plane;
    const double c = std::cos(p.angle), s = std::sin(p.angle);
    const double c2 = c * c, s2 = s * s;
    const double qxx = q11 * c2 * c2 + 2.0 * (q12 + 2.0 * q66) * s2 * c2 + q22 * s2 * s2;
    const double qyy = q11 * s2 * s2 + 2.0 * (q12 + 2.0 * q66) * s2 * c2 + q22 * c2 * c2;
    const double qxy = (q11 + q22 - 4.0 * q66) * s2 * c2 + q12 * (s2 * s2 + c2 * c2);
    const double qss = (q11 + q22 - 2.0 * q12 - 2.0 * q66) * s2 * c2 + q66 * (s2 * s2 + c2 * c2);
    const double qxs = (q11 - q12 - 2.0 * q66) * s * c * c2 + (q12 - q22 + 2.0 * q66) * s2 * s * c;
    const double qys = (q11 - q12 - 2.0 * q66) * s2 * s * c + (q12 - q22 + 2.0 * q66) * s * c * c2;
    const double q[3][3] = {{qxx, qxy, qxs}, {qxy, qyy, qys}, {qxs, qys, qss}};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) a[i][j] += q[i][j] * p.thickness;
    t += p.thickness;
  }
  // (A^-1)_xx = cofactor_xx / det A.
  const double cof = a[1][1] * a[2][2] - a[1][2] * a[2][1];
  const double det = a[0][0] * cof - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                     a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  return det / cof / t;
}

}  // namespace laminate_test
