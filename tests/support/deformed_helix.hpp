#pragma once
// The oracle of the helix elements: a helix of pitch radius r and lay angle alpha on a pipe
// that takes the radial displacement w, the axial strain u and the twist phi per unit length.
// Per unit length of the pipe the helix turns through tan(alpha)/r; after the deformation it
// advances 1 + u axially and turns through tan(alpha)/r + phi at radius r + w. From that
// geometry alone: the strain of the element, its new lay angle, and its curvature sin^2/r and
// torsion sin cos/r. Their first derivatives with respect to (w, u, phi), by central
// differences, give the element's stiffness through its energy per unit pipe length,
// (EA e^2 + EI dk^2 + GIt dt^2) / (2 cos(alpha)) (1/cos(alpha) is the element length per
// unit pipe length).
#include <array>
#include <cmath>

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<double, 9>;  // by columns

struct DeformedHelix {
  double strain, curvature, torsion;
};

inline DeformedHelix deformed_helix(double r, double alpha, const Vec3& x) {
  const double turn = std::tan(alpha) / r;
  const double rr = r + x[0];
  const double axial = 1.0 + x[1];
  const double around = rr * (turn + x[2]);
  const double length0 = std::hypot(1.0, r * turn);
  const double length = std::hypot(axial, around);
  const double a = std::atan2(around, axial);
  return {length / length0 - 1.0, std::sin(a) * std::sin(a) / rr, std::sin(a) * std::cos(a) / rr};
}

struct HelixGradients {
  Vec3 strain, curvature, torsion;  // d/d(w, u, phi)
};

// stretched: the curvature and torsion times (1 + strain), the measure of the second set of
// bending terms.
inline HelixGradients helix_gradients(double r, double alpha, bool stretched) {
  const Vec3 step = {1e-5 * r, 1e-5, 1e-5 / r};
  HelixGradients g{};
  for (int i = 0; i < 3; ++i) {
    Vec3 plus{}, minus{};
    plus[i] = step[i];
    minus[i] = -step[i];
    DeformedHelix p = deformed_helix(r, alpha, plus), m = deformed_helix(r, alpha, minus);
    if (stretched) {
      p.curvature *= 1.0 + p.strain;
      p.torsion *= 1.0 + p.strain;
      m.curvature *= 1.0 + m.strain;
      m.torsion *= 1.0 + m.strain;
    }
    g.strain[i] = (p.strain - m.strain) / (2.0 * step[i]);
    g.curvature[i] = (p.curvature - m.curvature) / (2.0 * step[i]);
    g.torsion[i] = (p.torsion - m.torsion) / (2.0 * step[i]);
  }
  return g;
}

// Stiffness of one element from its energy; ei = git = 0 gives the axial part alone.
inline Mat3 helix_energy_stiffness(double r, double alpha, double ea, double ei, double git,
                                   bool stretched) {
  const HelixGradients g = helix_gradients(r, alpha, stretched);
  const double c = std::cos(alpha);
  Mat3 k{};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      k[j * 3 + i] = (ea * g.strain[i] * g.strain[j] + ei * g.curvature[i] * g.curvature[j] +
                      git * g.torsion[i] * g.torsion[j]) /
                     c;
  return k;
}
