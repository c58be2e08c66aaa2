// The response of helix elements to the axi-symmetric solution: the axial and local bending
// stress against the geometry of the deformed helix, the axial stress against the armour
// wire force over its area, and the contact forces of the element models against the
// interface forces and the wire's radial line load.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "armour_models.hpp"
#include "axisym/helix_axi_force.hpp"
#include "deformed_helix.hpp"
#include "framework/settings/run_settings.hpp"
#include "model/helix/helix_contact_force.hpp"
#include "model_builder.hpp"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180.0;

double dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// SA is E times the strain of the deformed helix; SB is E x3 times the change of its
// curvature sin^2/r (bending model 1) or of that curvature times (1 + strain) (model 0).
TEST(HelixAxiForce, StressesFollowTheDeformedHelix) {
  const double r = 0.1, e = 2.0e11, x3 = 0.002;
  const Vec3 states[] = {
      {1e-4, 0.0, 0.0}, {0.0, 1e-3, 0.0}, {0.0, 0.0, 1e-2}, {-2e-5, 4e-4, -3e-3}};
  for (const double alpha : {5.0 * kDeg, 35.0 * kDeg, -35.0 * kDeg, 60.0 * kDeg, 87.0 * kDeg}) {
    for (const int model : {0, 1}) {
      LOCAL_BENDING_MODEL = model;
      const HelixGradients g = helix_gradients(r, alpha, model == 0);
      for (const Vec3& u : states) {
        double sa = 0.0, sb = 0.0;
        HELIX_AXI_FORCE(u.data(), r, alpha, e, x3, sa, sb);
        const double strain = dot(g.strain, u), bend = x3 * dot(g.curvature, u);
        const std::string what = "alpha " + std::to_string(alpha / kDeg) + ", model " +
                                 std::to_string(model) + ", u " + std::to_string(u[0]) + " " +
                                 std::to_string(u[1]) + " " + std::to_string(u[2]);
        const double scale = e * (std::fabs(u[0]) / r + std::fabs(u[1]) + r * std::fabs(u[2]));
        EXPECT_NEAR(sa, e * strain, 1e-7 * scale) << what;
        EXPECT_NEAR(sb, e * bend, 1e-7 * scale * x3 / r) << what;
      }
    }
  }
  LOCAL_BENDING_MODEL = 0;
}

// A straight element (lay angle 0) is stretched only by the axial strain and does not bend;
// a hoop ring (90 degrees) is stretched by w/r and, in model 1, bent by its curvature change
// -w/r^2; at x3 = 0 there is no bending stress.
TEST(HelixAxiForce, StraightElementsAndHoops) {
  const double r = 0.2, e = 1.0e10, u[3] = {3e-4, 2e-3, 5e-3};
  struct Case {
    double alpha;
    int model;
    double x3, sa, sb;
  };
  const double hoop = std::numbers::pi / 2;
  const Case cases[] = {
      {0.0, 0, 0.01, e * u[1], 0.0},
      {0.0, 1, 0.01, e * u[1], 0.0},
      {hoop, 1, 0.01, e * u[0] / r, -e * 0.01 * u[0] / (r * r)},
      {0.6, 0, 0.0, 0.0, 0.0},  // sa checked apart
      {0.6, 1, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    LOCAL_BENDING_MODEL = c.model;
    double sa = 0.0, sb = 1.0;
    HELIX_AXI_FORCE(u, r, c.alpha, e, c.x3, sa, sb);
    if (c.x3 != 0.0) {
      EXPECT_NEAR(sa, c.sa, 1e-12 * std::fabs(c.sa)) << c.alpha;
    }
    EXPECT_NEAR(sb, c.sb, 1e-12 * e * 1e-3) << c.alpha << " model " << c.model;
  }
  LOCAL_BENDING_MODEL = 0;
}

class HelixElementForces : public ::testing::Test {
 protected:
  void TearDown() override { reset_run_state(); }
  const AxisymModel& am = AXISYM_MODEL;
  // The solution at layer l's element dofs.
  Vec3 element_dofs(int l) const {
    return {am.X(am.LAYDOF(1, l)), am.X(am.LAYDOF(2, l)), am.X(am.LAYDOF(3, l))};
  }
};

using namespace armour;

// The wires on a core of given radial, axial and torsional stiffness (torsion held): the
// wires carry what the core does not, n F cos(alpha) = T - ka u, and each wire is pressed
// onto the core by its radial line load F sin^2(alpha)/r per unit wire length (a rope on a
// drum) - whichever model shares it out.
TEST_F(HelixElementForces, WiresOnACoreCarryTheTension) {
  const double b = kCore, tension = 5.0e5;
  ModelBuilder m;
  wires_on_a_core(m);
  const int l = 2;
  const AxiRun run = run_axisym(1, tension, 0.0, 0, 1);
  ASSERT_EQ(run.status, 0) << run.log;

  const double r = b + kWire / 2, s = std::sin(kAlpha), c = std::cos(kAlpha);
  const double wire_force = (tension - kKa * am.X(am.IADOF)) / (kWires * c);
  const Vec3 u = element_dofs(l);
  double sa = 0.0, sb = 0.0;
  HELIX_AXI_FORCE(u.data(), r, kAlpha, kEw, 0.0, sa, sb);
  EXPECT_NEAR(sa, wire_force / kArea, 1e-9 * wire_force / kArea);
  EXPECT_EQ(sb, 0.0);

  const double line_load = wire_force * s * s / r;
  for (const int setting : {1, 0, -1, -2, -3}) {
    CONTACT_FORCE_MODEL = setting;
    double fric = 0.0, in = 0.0, out = 0.0;
    HELIX_CONTACT_FORCE(l, 1, am.RCFORCE.data(), am.X.data(), fric, in, out);
    EXPECT_NEAR(in, line_load, 1e-8 * line_load) << setting;
    EXPECT_NEAR(out, 0.0, 1e-8 * line_load) << setting;
    EXPECT_NEAR(fric, 0.1 * in + 0.2 * out, 1e-12 * line_load) << setting;
  }
}

// The wires between a core and a sheath under external pressure: the models that take one
// face from the element's equilibrium differ on both faces by the wire's radial line load,
// F sin^2(alpha)/r with F = SA times the area; the face taken from an interface carries
// that interface's force shared over the wires, P cos(alpha)/n per unit wire length.
TEST_F(HelixElementForces, ElementModelsBalanceTheWiresRadialLoad) {
  const double b = 0.09;
  ModelBuilder m;
  m.cylinder(layer_type::THICK_CYLINDER, 0.08, b, 3.0e8, 0.45);
  const int l = tendon_armour(m, b);
  m.cylinder(layer_type::THICK_CYLINDER, b + kWire, b + kWire + 0.01, 3.5e8, 0.45, 0.0, 2.0e6);
  m.finish();
  const AxiRun run = run_axisym(1, 3.0e5, 0.0, 0, 1);
  ASSERT_EQ(run.status, 0) << run.log;
  ASSERT_GT(am.RCFORCE(1), 0.0);
  ASSERT_GT(am.RCFORCE(2), 0.0);

  const double r = b + kWire / 2, s = std::sin(kAlpha), c = std::cos(kAlpha);
  const Vec3 u = element_dofs(l);
  double sa = 0.0, sb = 0.0;
  HELIX_AXI_FORCE(u.data(), r, kAlpha, kEw, 0.0, sa, sb);
  const double line_load = sa * kArea * s * s / r;
  const double inner_share = am.RCFORCE(1) * c / kWires, outer_share = am.RCFORCE(2) * c / kWires;

  struct Case {
    int setting;
    bool inner_from_interface, outer_from_interface;
  };
  // The layer moves inwards (w < 0), so the choice by sign takes the outer face.
  ASSERT_LT(u[0], 0.0);
  const Case cases[] = {{1, true, true}, {-1, true, true}, {-2, false, true}, {0, false, true}};
  for (const Case& k : cases) {
    CONTACT_FORCE_MODEL = k.setting;
    double fric = 0.0, in = 0.0, out = 0.0;
    HELIX_CONTACT_FORCE(l, 1, am.RCFORCE.data(), am.X.data(), fric, in, out);
    const double tol = 1e-8 * (inner_share + outer_share);
    if (k.inner_from_interface) {
      EXPECT_NEAR(in, inner_share, tol) << k.setting;
    } else {
      EXPECT_NEAR(in - out, line_load, tol) << k.setting;
    }
    if (k.outer_from_interface) {
      EXPECT_NEAR(out, outer_share, tol) << k.setting;
    }
  }
  // The model of the inner face, called directly, balances the same way.
  double fric = 0.0, in = 0.0, out = 0.0;
  HELIX_CONTACT_MODEL_P(l, 3, kAlpha, 0.1, 0.2, 0.0, kWires * kWidth, kWidth, am.RCFORCE.data(),
                        u.data(), &am.HCSTIF(1, 1), fric, in, out);
  EXPECT_NEAR(in, inner_share, 1e-8 * inner_share);
  EXPECT_NEAR(in - out, line_load, 1e-8 * (inner_share + outer_share));
  // The two interfaces themselves differ by n times the line load per unit pipe length.
  EXPECT_NEAR(am.RCFORCE(1) - am.RCFORCE(2), kWires * line_load / c, 1e-8 * am.RCFORCE(1));
  CONTACT_FORCE_MODEL = 1;
}

}  // namespace
