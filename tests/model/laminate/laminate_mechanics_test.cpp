// Solved laminates against the mechanics of tubes in bending: Saint-Venant's solution of an
// isotropic tube, the beam formula, classical lamination theory of thin angle-ply walls,
// traction-free faces and the continuity of the tractions between plies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "laminate_fixture.hpp"
#include "mechanics_oracles.hpp"
#include "model/laminate/laminate_operations.hpp"

namespace {

using namespace laminate_test;

constexpr double kHalfPi = 1.57079632679489661923;
// PLY_MOMENT integrates with the single-precision pi, 2.8e-8 above pi.
constexpr double kPiRounding = 3.1415927410125732 / 3.14159265358979323846 - 1.0;

// Saint-Venant's bending of an isotropic tube, thick or thin: sigma_z = -E r sin(theta),
// every other stress 0, moment E I; the particular solution of such a ply needs the singular
// branch (2 is one of its exponents).
TEST(LaminateMechanics, IsotropicTubeGivesSaintVenantsBendingExactly) {
  const double e = 2.1e11;
  for (double angle : {0.0, 37.0}) {
    SCOPED_TRACE(angle);
    const Laminate lam = solved(0.1, {{isotropic(e, 0.3), angle, 0.05}});
    EXPECT_NEAR(LAMINATE_MOMENT(lam) / (e * tube_inertia(0.1, 0.15)) - 1.0, kPiRounding, 1e-9);
    for (double r : {0.1, 0.12, 0.15}) {
      double s[6];
      PLY_STRESS(lam.PLIES(1), lam.PLYINS(1), r, kHalfPi, s);
      EXPECT_NEAR(s[2] / (-e * r), 1.0, 1e-9);
      for (int i : {0, 1, 5}) EXPECT_NEAR(s[i] / (e * r), 0.0, 1e-9) << "component " << i + 1;
      PLY_STRESS(lam.PLIES(1), lam.PLYINS(1), r, 0.0, s);
      for (int i : {3, 4}) EXPECT_NEAR(s[i] / (e * r), 0.0, 1e-9) << "component " << i + 1;
    }
  }
}

// A 0-degree ply whose cross-section plane is isotropic in its Poisson contractions under
// axial stress (E11 = E22, P13 = P23) bends like a beam, E33 I, for any wall thickness; a
// general orthotropic one approaches it as the wall thins.
TEST(LaminateMechanics, ZeroDegreePlyFollowsTheBeamFormula) {
  const Material m = fibre_ply();
  const Laminate thick = solved(0.1, {{m, 0.0, 0.04}});
  EXPECT_NEAR(LAMINATE_MOMENT(thick) / (m.e33 * tube_inertia(0.1, 0.14)) - 1.0, kPiRounding, 1e-8);

  // Thin-wall bound: the incompatible Poisson contractions cost of order t / r.
  const Material o = orthotropic();
  for (double t_over_r : {0.02, 0.002}) {
    SCOPED_TRACE(t_over_r);
    const double t = 0.1 * t_over_r;
    const Laminate lam = solved(0.1, {{o, 0.0, t}});
    const double ratio = LAMINATE_MOMENT(lam) / (o.e33 * tube_inertia(0.1, 0.1 + t));
    EXPECT_NEAR(ratio, 1.0, t_over_r);
  }
}

// Thin angle-ply tubes against classical lamination theory with the plane-stress reduced
// stiffness and the in-wall shear modulus G23 (G12 and G13 differ from it, so a shear
// modulus in the wrong place shows by tens of percent). The wall theory drops terms of
// order t / r (the stresses across the wall, the change of radius through it): the bound is
// t / r.
TEST(LaminateMechanics, ThinAngleplyTubesFollowClassicalLamination) {
  const Material m = fibre_ply();
  struct Case {
    std::string name;
    double angle;
    int pairs;  // 0: one ply of +angle alone
  };
  const std::vector<Case> cases = {{"+-30", 30.0, 2}, {"+-55", 55.0, 1}, {"+-55 x3", 55.0, 3},
                                   {"+-90", 90.0, 1}, {"+55 alone", 55.0, 0}};
  for (const Case& c : cases) {
    for (double t_over_r : {0.01, 0.001}) {
      SCOPED_TRACE(c.name + " t/r " + std::to_string(t_over_r));
      const double r_inner = 0.1;
      const double wall = r_inner * t_over_r;
      const int nply = c.pairs == 0 ? 1 : 2 * c.pairs;
      const double t = wall / nply;
      const std::vector<PlySpec> plies =
          c.pairs == 0 ? std::vector<PlySpec>{{m, c.angle, t}} : cross_wound(m, c.angle, c.pairs, t);
      std::vector<CltPly> clt;
      for (const PlySpec& p : plies)
        clt.push_back({m.e33, m.e22, m.g23, m.p23, p.angle_deg * kDegree, t});
      const double expected = clt_axial_modulus(clt) * tube_inertia(r_inner, r_inner + wall);
      const Laminate lam = solved(r_inner, plies);
      EXPECT_NEAR(LAMINATE_MOMENT(lam) / expected, 1.0, t_over_r);
    }
  }
}

// The programme does not impose the tractions; they come out of its minimum: the radial
// stress and the two radial shears vanish on the inner and outer face and are continuous
// across every interface, while the displacements are continuous by construction.
TEST(LaminateMechanics, FacesAreTractionFreeAndTractionsContinuousAcrossPlies) {
  const Material f = fibre_ply(), o = orthotropic();
  const Laminate lam = solved(0.1, {{f, 55.0, 0.004}, {f, -55.0, 0.004}, {o, 90.0, 0.003},
                                    {f, 0.0, 0.005}, {o, 20.0, 0.004}});
  double axial = 0.0;  // the largest axial stress amplitude
  for (int i = 1; i <= lam.NPLY; ++i) {
    const Vec6 s = stress_amplitudes(lam.PLIES(i), lam.PLYINS(i), lam.PLYINS(i).ROUT);
    axial = std::fmax(axial, std::fabs(s[2]));
  }
  const double tol = 1e-6 * axial;
  const int n = lam.NPLY;
  const Vec6 inner = stress_amplitudes(lam.PLIES(1), lam.PLYINS(1), lam.PLYINS(1).RIN);
  const Vec6 outer = stress_amplitudes(lam.PLIES(n), lam.PLYINS(n), lam.PLYINS(n).ROUT);
  for (int c : {0, 3, 4}) {
    EXPECT_NEAR(inner[c], 0.0, tol) << "inner face, component " << c + 1;
    EXPECT_NEAR(outer[c], 0.0, tol) << "outer face, component " << c + 1;
  }
  for (int i = 1; i < n; ++i) {
    const Vec6 below = stress_amplitudes(lam.PLIES(i), lam.PLYINS(i), lam.PLYINS(i).ROUT);
    const Vec6 above = stress_amplitudes(lam.PLIES(i + 1), lam.PLYINS(i + 1), lam.PLYINS(i + 1).RIN);
    for (int c : {0, 3, 4}) EXPECT_NEAR(below[c], above[c], tol) << "interface " << i << ", component " << c + 1;
    // The axial strain -r sin(theta) is the same on both sides; the hoop strain too.
    double eb[6], ea[6];
    PLY_STRAIN(lam.PLIES(i), lam.PLYINS(i), lam.PLYINS(i).ROUT, kHalfPi, eb);
    PLY_STRAIN(lam.PLIES(i + 1), lam.PLYINS(i + 1), lam.PLYINS(i + 1).RIN, kHalfPi, ea);
    EXPECT_NEAR(eb[2], ea[2], 1e-15);
    EXPECT_NEAR(eb[1], ea[1], 1e-9 * std::fabs(eb[2]));
  }
}

// Strains and stresses in the ply's material axes are the cylinder ones turned as tensors,
// and stress = C_MATERIAL x strain holds in material axes (the shear strain of the ply
// surface keeps its sign).
TEST(LaminateMechanics, MaterialAxesResultsAreTheCylinderOnesTurned) {
  const Material m = fibre_ply();
  const Laminate lam = solved(0.1, cross_wound(m, 55.0, 1, 0.003));
  for (int i = 1; i <= 2; ++i) {
    const Ply& ply = lam.PLIES(i);
    const PlyIn& in = lam.PLYINS(i);
    for (double theta : {0.4, 2.0}) {
      Vec6 e{}, s{}, em{}, sm{};
      const double r = 0.5 * (in.RIN + in.ROUT);
      PLY_STRAIN(ply, in, r, theta, e.data());
      PLY_STRESS(ply, in, r, theta, s.data());
      PLY_MATERIAL_STRAIN(ply, in, r, theta, em.data());
      PLY_MATERIAL_STRESS(ply, in, r, theta, sm.data());
      const Vec6 em_oracle = strain_to_material(e, in.ANGLE);
      const Vec6 sm_oracle = stress_to_material(s, in.ANGLE);
      double es = 0.0, ss = 0.0;
      for (int k = 0; k < 6; ++k) {
        es = std::fmax(es, std::fabs(e[k]));
        ss = std::fmax(ss, std::fabs(s[k]));
      }
      for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(em[k], em_oracle[k], 1e-12 * es) << "strain " << k + 1;
        EXPECT_NEAR(sm[k], sm_oracle[k], 1e-9 * ss) << "stress " << k + 1;
      }
    }
  }
}

TEST(LaminateMechanics, PointQueriesFollowTheirAngularFactors) {
  const Laminate lam = solved(0.1, cross_wound(fibre_ply(), 55.0, 1, 0.002));
  const Ply& ply = lam.PLIES(2);
  const PlyIn& in = lam.PLYINS(2);
  double at0[6], at90[6];
  PLY_STRAIN(ply, in, 0.103, 0.0, at0);
  PLY_STRAIN(ply, in, 0.103, 1.5707963705062866, at90);
  for (int c : {0, 1, 2, 5}) EXPECT_EQ(at0[c], 0.0) << c + 1;
  EXPECT_NE(at0[3], 0.0);
  EXPECT_DOUBLE_EQ(at90[2], -0.103 * std::sin(1.5707963705062866));
  // At the single-precision pi/2 the shears keep the factor cos = -4.37e-8.
  EXPECT_NEAR(at90[3] / at0[3], std::cos(1.5707963705062866), 1e-15);
  EXPECT_EQ(LAMINATE_MOMENT(lam), PLY_MOMENT(lam.PLIES(1), lam.PLYINS(1)) + PLY_MOMENT(ply, in));
  EXPECT_EQ(LAMINATE_MOMENT(Laminate{}), 0.0);
}

}  // namespace
