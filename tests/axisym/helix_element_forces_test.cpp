// The response of helix elements to the axi-symmetric solution: the axial stress against the
// armour wire force over its area, and the contact forces of the element models against the
// interface forces and the wire's radial line load.
#include <gtest/gtest.h>

#include <cmath>

#include "../support/deformed_helix.hpp"
#include "armour_models.hpp"
#include "framework/settings/run_settings.hpp"
#include "model/helix/helix_axi_force.hpp"
#include "model/helix/helix_contact_force.hpp"
#include "model_builder.hpp"

namespace {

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
    HELIX_CONTACT_FORCE(l, 1, am.RCFORCE.data(), am.X.data(), &am.LAYDOF(1, l), am.HCSTIF.data(),
                        fric, in, out);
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
    HELIX_CONTACT_FORCE(l, 1, am.RCFORCE.data(), am.X.data(), &am.LAYDOF(1, l), am.HCSTIF.data(),
                        fric, in, out);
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
