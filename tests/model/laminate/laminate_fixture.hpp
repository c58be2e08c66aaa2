#pragma once
// Laminates built in the tests: plies given by material, angle and thickness, stacked
// outwards from an inner radius without gaps, set, initialised, assembled and solved by the
// laminate operations.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/model/laminate_records.hpp"
#include "model/laminate/laminate_operations.hpp"

namespace laminate_test {

// Elastic constants in the program's axes: 1 radial, 2 in the wall normal to the fibre,
// 3 along the fibre.
struct Material {
  double e11, e22, e33, g12, g13, g23, p12, p13, p23;
};

inline Material isotropic(double e, double nu) {
  const double g = e / (2.0 * (1.0 + nu));
  return {e, e, e, g, g, g, nu, nu, nu};
}

// A fibre ply whose three shear moduli differ, so that a shear modulus in the wrong place
// shows.
inline Material fibre_ply() { return {9.0e9, 9.0e9, 140.0e9, 3.2e9, 2.5e9, 5.0e9, 0.45, 0.02, 0.02}; }

// Orthotropic in every direction, the radial and hoop Poisson contractions under axial
// stress unequal.
inline Material orthotropic() { return {2.0e9, 5.0e9, 10.0e9, 1.1e9, 0.9e9, 1.6e9, 0.1, 0.04, 0.15}; }

struct PlySpec {
  Material m;
  double angle_deg;
  double thickness;
};

constexpr double kDegree = 3.14159265358979323846 / 180.0;

inline void set_plies(Laminate& lam, double r_inner, const std::vector<PlySpec>& plies) {
  LAMINATE_ALLOCATE(lam, static_cast<int>(plies.size()));
  double r = r_inner;
  for (size_t i = 0; i < plies.size(); ++i) {
    const PlySpec& p = plies[i];
    const bool stable =
        PLYIN_SET(lam.PLYINS(static_cast<int>(i) + 1), static_cast<int>(i) + 1, p.angle_deg * kDegree,
                  r, r + p.thickness, p.m.e11, p.m.e22, p.m.e33, p.m.g12, p.m.g23, p.m.g13,
                  p.m.p12, p.m.p23, p.m.p13);
    ASSERT_TRUE(stable);
    r += p.thickness;
  }
}

// A solved laminate of the plies.
inline Laminate solved(double r_inner, const std::vector<PlySpec>& plies) {
  Laminate lam;
  set_plies(lam, r_inner, plies);
  EXPECT_EQ(LAMINATE_INIT_PLIES(lam), 0);
  LAMINATE_ASSEMBLE(lam);
  EXPECT_EQ(LAMINATE_SOLVE(lam), 0);
  return lam;
}

// m plies of +a and m of -a, alternating, each of thickness t.
inline std::vector<PlySpec> cross_wound(const Material& m, double angle_deg, int pairs, double t) {
  std::vector<PlySpec> plies;
  for (int i = 0; i < pairs; ++i) {
    plies.push_back({m, angle_deg, t});
    plies.push_back({m, -angle_deg, t});
  }
  return plies;
}

// The second moment of area of a tube about a diameter.
inline double tube_inertia(double ri, double ro) {
  return 3.14159265358979323846 / 4.0 * (std::pow(ro, 4) - std::pow(ri, 4));
}

}  // namespace laminate_test
