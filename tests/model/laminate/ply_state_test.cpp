// The state of a single ply: its rotation, stiffness, homogeneous and particular solutions,
// checked against tensor rotation, the orthotropic layer formulas and the equilibrium of the
// stress field they give.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "data/reset_run_state.hpp"
#include "laminate_fixture.hpp"
#include "mechanics_oracles.hpp"
#include "model/laminate/laminate_operations.hpp"
#include "model/orthotropic_stiffness.hpp"

namespace {

using namespace laminate_test;

struct PlyCase {
  std::string name;
  Material m;
  double angle_deg;
};

std::vector<PlyCase> ply_cases() {
  return {{"fibre 0", fibre_ply(), 0.0},          {"fibre 30", fibre_ply(), 30.0},
          {"fibre -55", fibre_ply(), -55.0},      {"fibre 90", fibre_ply(), 90.0},
          {"orthotropic 20", orthotropic(), 20.0}, {"orthotropic 90", orthotropic(), 90.0},
          {"isotropic 0", isotropic(2.1e11, 0.3), 0.0},
          {"isotropic 37", isotropic(2.1e11, 0.3), 37.0}};
}

// A ply between radii 1.0 and 1.2 after PLY_INIT.
struct InitialisedPly {
  PlyIn in;
  Ply ply;
  bool ok = false;
  explicit InitialisedPly(const PlyCase& c, double rin = 1.0, double rout = 1.2) {
    const Material& m = c.m;
    PLYIN_SET(in, 1, c.angle_deg * kDegree, rin, rout, m.e11, m.e22, m.e33, m.g12, m.g23, m.g13,
              m.p12, m.p23, m.p13);
    ok = PLY_INIT(ply, in);
  }
};

TEST(PlyState, RotationTurnsStressesAndStrainsAsTensors) {
  const Vec6 v = {1.0, -2.0, 3.5, 0.7, -1.3, 2.2};
  for (double deg : {0.0, 30.0, -55.0, 90.0, 137.0}) {
    SCOPED_TRACE(deg);
    const double a = deg * kDegree;
    InitialisedPly p({"", fibre_ply(), deg});
    Vec6 by_t{}, by_tt{}, by_minus{};
    for (int i = 1; i <= 6; ++i)
      for (int k = 1; k <= 6; ++k) {
        by_t[i - 1] += p.ply.T_PLY(i, k) * v[k - 1];
        by_tt[i - 1] += p.ply.T_PLY(k, i) * v[k - 1];
        by_minus[i - 1] += p.ply.T_MINUS(i, k) * v[k - 1];
      }
    const Vec6 stress_cyl = stress_to_cylinder(v, a);
    const Vec6 strain_mat = strain_to_material(v, a);
    const Vec6 stress_mat = stress_to_material(v, a);
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(by_t[i], stress_cyl[i], 1e-12) << "stress into cylinder axes " << i + 1;
      EXPECT_NEAR(by_tt[i], strain_mat[i], 1e-12) << "strain into material axes " << i + 1;
      EXPECT_NEAR(by_minus[i], stress_mat[i], 1e-12) << "stress into material axes " << i + 1;
    }
  }
}

// The stiffness in cylinder axes has the in-wall shear modulus G23 where the orthotropic
// cylinder layers have it, and the radial shears G12 and G13 turned by the angle: a one-ply
// laminate and an orthotropic layer of the same material carry axial force and torque alike.
TEST(PlyState, CylinderStiffnessMatchesTheOrthotropicLayerAndTurnsTheRadialShears) {
  const Material m = fibre_ply();  // G12, G13 and G23 all differ
  for (double deg : {0.0, 30.0, -55.0, 90.0}) {
    SCOPED_TRACE(deg);
    const double a = deg * kDegree;
    InitialisedPly p({"", m, deg});
    ASSERT_TRUE(p.ok);
    double cc[16];
    ORTHO_PLY_STIFFNESS(m.e11, m.e22, m.e33, m.g23, m.p12, m.p13, m.p23, a, cc);
    const int pos[4] = {1, 2, 3, 6};
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
        EXPECT_NEAR(p.ply.C_CYLINDER(pos[i], pos[j]), cc[j * 4 + i], 1e-6 * m.e33)
            << pos[i] << "," << pos[j];
    // Radial shears: tau_r_theta, tau_r_z from G12 along axis 2 and G13 along axis 3.
    const double c = std::cos(a), s = std::sin(a);
    EXPECT_NEAR(p.ply.C_CYLINDER(4, 4), m.g12 * c * c + m.g13 * s * s, 1e-6 * m.g12);
    EXPECT_NEAR(p.ply.C_CYLINDER(5, 5), m.g12 * s * s + m.g13 * c * c, 1e-6 * m.g12);
    EXPECT_NEAR(p.ply.C_CYLINDER(4, 5), (m.g12 - m.g13) * c * s, 1e-6 * m.g12);
    // No coupling between the sin-varying (1, 2, 3, 6) and cos-varying (4, 5) components.
    for (int i : {1, 2, 3, 6})
      for (int j : {4, 5}) EXPECT_NEAR(p.ply.C_CYLINDER(i, j), 0.0, 1e-6 * m.g12);
  }
}

TEST(PlyState, IsotropicStiffnessIsTheSameInEveryDirection) {
  InitialisedPly p({"", isotropic(2.1e11, 0.3), 37.0});
  ASSERT_TRUE(p.ok);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j)
      EXPECT_NEAR(p.ply.C_CYLINDER(i, j), p.ply.C_MATERIAL(i, j), 1e-12 * 2.1e11) << i << "," << j;
  const double expected[6] = {0.0, 0.0, -1.0, 1.0, -2.0, 2.0};
  for (int j = 1; j <= 6; ++j) EXPECT_NEAR(p.ply.EXPONENTS(j), expected[j - 1], 1e-7);
}

// Every homogeneous solution and the particular solution give a stress field in
// equilibrium: checked with a random mix of the six solutions and with the particular one
// alone, at the faces and inside the ply.
TEST(PlyState, SolutionsSatisfyEquilibriumThroughTheThickness) {
  for (const PlyCase& c : ply_cases()) {
    SCOPED_TRACE(c.name);
    InitialisedPly p(c);
    ASSERT_TRUE(p.ok);
    const double mixes[2][6] = {{0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
                                {0.3, -1.1, 0.7, 0.2, -0.5, 0.9}};
    for (const auto& mix : mixes) {
      for (int j = 1; j <= 6; ++j) p.ply.COEFFICIENTS(j) = mix[j - 1];
      for (double r : {1.0, 1.07, 1.2}) {
        const std::array<double, 3> res = equilibrium_residuals(p.ply, p.in, r);
        for (int e = 0; e < 3; ++e) EXPECT_NEAR(res[e], 0.0, 1e-6) << "equation " << e + 1 << " r " << r;
      }
    }
  }
}

TEST(PlyState, EnergyMatrixIsSymmetricAndRigidTranslationCostsNothing) {
  for (const PlyCase& c : ply_cases()) {
    SCOPED_TRACE(c.name);
    InitialisedPly p(c);
    ASSERT_TRUE(p.ok);
    PLY_INTEGRATE(p.ply, p.in);
    double scale = 0.0;
    for (int i = 1; i <= 6; ++i) scale = std::fmax(scale, std::fabs(p.ply.K_PLY(i, i)));
    for (int i = 1; i <= 6; ++i) {
      EXPECT_EQ(p.ply.K_PLY(1, i), 0.0);
      for (int j = 1; j <= 6; ++j)
        EXPECT_NEAR(p.ply.K_PLY(i, j), p.ply.K_PLY(j, i), 1e-12 * scale);
    }
  }
}

// The strains of a ply do not depend on the unit of its moduli: the same material in Pa and
// in MPa gives the same homogeneous solutions (a row test of the modes that compared lengths
// of different units would pick other vectors in one of them).
TEST(PlyState, ModesDoNotDependOnTheUnitOfTheModuli) {
  for (const PlyCase& c : ply_cases()) {
    SCOPED_TRACE(c.name);
    Material mpa = c.m;
    for (double* v : {&mpa.e11, &mpa.e22, &mpa.e33, &mpa.g12, &mpa.g13, &mpa.g23}) *v *= 1e-6;
    InitialisedPly pa(c), mp({c.name, mpa, c.angle_deg});
    ASSERT_TRUE(pa.ok && mp.ok);
    for (int j = 3; j <= 6; ++j) {
      // Same vector up to its sign.
      double dot = 0.0;
      for (int i = 1; i <= 3; ++i) dot += pa.ply.MODES(i, j) * mp.ply.MODES(i, j);
      EXPECT_NEAR(std::fabs(dot), 1.0, 1e-6) << "mode " << j;
    }
  }
}

}  // namespace
