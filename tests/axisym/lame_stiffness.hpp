#pragma once
// The stiffness of a thick isotropic tube wall built from Lamé's field u(r) = A r + B/r under
// generalised plane strain, dof by dof: the forces that hold the wall in the state of a unit
// inner radial displacement, outer radial displacement, axial strain and twist per unit
// length (radial line forces -2 pi a sigma_r(a) and 2 pi b sigma_r(b), the axial force and
// the torque of the wall). 4 by 4, by columns.
#include <array>
#include <numbers>

inline std::array<double, 16> lame_stiffness(double a, double b, double e, double nu) {
  const double pi = std::numbers::pi;
  const double lambda = e * nu / ((1.0 + nu) * (1.0 - 2.0 * nu));
  const double mu = e / (2.0 * (1.0 + nu));
  std::array<double, 16> k{};
  for (int dof = 0; dof < 3; ++dof) {
    const double ua = dof == 0 ? 1.0 : 0.0, ub = dof == 1 ? 1.0 : 0.0, ez = dof == 2 ? 1.0 : 0.0;
    // A a + B/a = ua, A b + B/b = ub.
    const double det = a / b - b / a;
    const double A = (ua / b - ub / a) / det;
    const double B = (a * ub - b * ua) / det;
    auto sigma_r = [&](double r) { return lambda * (2.0 * A + ez) + 2.0 * mu * (A - B / (r * r)); };
    const double sigma_z = lambda * (2.0 * A + ez) + 2.0 * mu * ez;
    k[dof * 4 + 0] = -2.0 * pi * a * sigma_r(a);
    k[dof * 4 + 1] = 2.0 * pi * b * sigma_r(b);
    k[dof * 4 + 2] = sigma_z * pi * (b * b - a * a);
  }
  k[15] = mu * pi * (b * b * b * b - a * a * a * a) / 2.0;
  return k;
}
