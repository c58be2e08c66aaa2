// The axi-symmetric analysis of whole models against mechanics: Lamé's tube (as one thick,
// orthotropic or general cylinder, or as a stack of cylinders in contact), the plane-strain
// tube whose neighbour separates, an armour layer on a core under tension, free thermal
// expansion, the locking of a contact layer; and its statuses and messages.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "../support/deformed_helix.hpp"
#include "../support/lame_cylinder.hpp"
#include "axisym/axsyresp.hpp"
#include "lame_stiffness.hpp"
#include "model_builder.hpp"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPiSingle = 6.2831854820251465;
constexpr double kE = 2.1e11, kNu = 0.3;

class AxisymAnalysis : public ::testing::Test {
 protected:
  void TearDown() override { reset_run_state(); }
  const AxisymModel& am = AXISYM_MODEL;
  double x(int dof) const { return am.X(dof); }
  // Inner and outer radial displacement of layer l.
  double w_in(int l) const { return am.X(am.MRDOF(l)); }
  double w_out(int l) const { return am.X(am.MRDOF(l) + (am.NLDOF(l) > 3 ? 1 : 0)); }
};

// Plane-strain Lamé tube (axial strain 0): u(r) = (1 + nu)/E ((1 - 2 nu) A r + B / r).
double plane_strain_displacement(double a, double b, double e, double nu, double pi, double po,
                                 double r) {
  const double A = (pi * a * a - po * b * b) / (b * b - a * a);
  const double B = (pi - po) * a * a * b * b / (b * b - a * a);
  return (1.0 + nu) / e * ((1.0 - 2.0 * nu) * A * r + B / r);
}

enum class Wall { Thick, Orthotropic, General };

int add_wall(ModelBuilder& m, Wall kind, double a, double b, double pi = 0.0) {
  int l = 0;
  switch (kind) {
    case Wall::Thick:
      return m.cylinder(layer_type::THICK_CYLINDER, a, b, kE, kNu, pi);
    case Wall::Orthotropic:
      l = m.orthotropic(a, b, 0.4, kE, kE, kE, kE / (2 * (1 + kNu)), kNu, kNu, kNu);
      break;
    case Wall::General: {
      const std::array<double, 16> k = lame_stiffness(a, b, kE, kNu);
      l = m.general(a, b, std::vector<double>(k.begin(), k.end()));
      break;
    }
  }
  LAYER_SECTION_DATA.inner_pressure(l) = pi;
  return l;
}

// One tube as a thick, an isotropic orthotropic or a general cylinder: Lamé's displacements
// under inner pressure with the end cap, plus an axial force, a torque, an additional end-cap
// force; plane strain when the axial displacement is held; open ends under an initial contact
// pressure (no end cap).
TEST_F(AxisymAnalysis, OneTubeReproducesLame) {
  const double a = 0.10, b = 0.13, p = 2.0e7;
  const double area = kPi * (b * b - a * a), g = kE / (2 * (1 + kNu));
  const double polar = kPi * (std::pow(b, 4) - std::pow(a, 4)) / 2;
  struct Case {
    const char* name;
    int loads_given;
    double t, m, endcap;
    int axial_bc;
    bool contact_pressure;
    double t_applied;  // the axial force that acts besides the end cap
  };
  const Case cases[] = {
      {"pressure", 1, 0.0, 0.0, 0.0, 0, false, 0.0},
      {"pressure, tension and torque", 1, 3.0e6, 4.0e4, 0.0, 0, false, 3.0e6},
      {"loads not given", 0, 3.0e6, 4.0e4, 0.0, 0, false, 0.0},
      {"additional end cap", 0, 0.0, 0.0, -1.5e6, 0, false, -1.5e6},
      {"axial displacement held", 1, 3.0e6, 0.0, 0.0, 1, false, 0.0},
      {"initial contact pressure", 1, 0.0, 0.0, 0.0, 0, true, 0.0},
  };
  for (Wall kind : {Wall::Thick, Wall::Orthotropic, Wall::General}) {
    for (const Case& c : cases) {
      const std::string what = std::string(c.name) + " kind " + std::to_string(static_cast<int>(kind));
      ModelBuilder m;
      const int l = add_wall(m, kind, a, b, c.contact_pressure ? 0.0 : p);
      if (c.contact_pressure) m.initial_contact_pressure(l, p, 0.0);
      MODEL_SCALARS.additional_endcap_force = c.endcap;
      m.finish();
      const AxiRun r = run_axisym(c.loads_given, c.t, c.m, c.axial_bc);
      ASSERT_EQ(r.status, 0) << what << r.log;
      EXPECT_EQ(r.log.find("** Warning"), std::string::npos) << what << r.log;

      const LameCylinder lame{a, b, kE, kNu, p, 0.0};
      double wa, wb, u;
      if (c.axial_bc == 1) {
        wa = plane_strain_displacement(a, b, kE, kNu, p, 0.0, a);
        wb = plane_strain_displacement(a, b, kE, kNu, p, 0.0, b);
        u = 0.0;
        EXPECT_EQ(r.axial_force, 0.0) << what;
      } else {
        const double axial_stress = (c.contact_pressure ? 0.0 : lame.axial()) + c.t_applied / area;
        u = (axial_stress - 2 * kNu * lame.lame_a()) / kE;
        wa = a * (lame.hoop(a) - kNu * (lame.radial(a) + axial_stress)) / kE;
        wb = b * (lame.hoop(b) - kNu * (lame.radial(b) + axial_stress)) / kE;
      }
      const double twist = c.loads_given == 1 ? c.m / (g * polar) : 0.0;
      // Loads applied as forces (the axial force, the torque) meet stiffnesses formed with pi
      // of single precision: 3e-8 apart.
      const double rel = kind == Wall::Orthotropic ? 1e-6 : 1e-7;
      const double scale = std::fabs(wa) + std::fabs(wb);
      EXPECT_NEAR(w_in(1), wa, rel * scale) << what;
      EXPECT_NEAR(w_out(1), wb, rel * scale) << what;
      EXPECT_NEAR(x(am.IADOF), u, rel * (std::fabs(u) + scale / a)) << what;
      EXPECT_NEAR(x(am.ITDOF), twist, rel * (std::fabs(twist) + scale / (a * a))) << what;
      EXPECT_EQ(am.RCFORCE(1), 0.0) << what;
    }
  }
}

// Three tubes of one material stacked, the inner one under pressure: they act as one Lamé tube
// and each interface carries its radial stress, 2 pi r (-sigma_r(r)) per unit length.
TEST_F(AxisymAnalysis, TubesInContactTransferThePressure) {
  const double r[4] = {0.10, 0.11, 0.125, 0.14}, p = 3.0e7;
  ModelBuilder m;
  m.cylinder(layer_type::THICK_CYLINDER, r[0], r[1], kE, kNu, p);
  m.cylinder(layer_type::THICK_CYLINDER, r[1], r[2], kE, kNu);
  m.cylinder(layer_type::THICK_CYLINDER, r[2], r[3], kE, kNu);
  m.finish();
  const AxiRun run = run_axisym(0, 0.0, 0.0);
  ASSERT_EQ(run.status, 0) << run.log;
  const LameCylinder lame{r[0], r[3], kE, kNu, p, 0.0};
  for (int l = 1; l <= 3; ++l) {
    EXPECT_NEAR(w_in(l), lame.displacement(r[l - 1]), 1e-7 * lame.displacement(r[0])) << l;
    EXPECT_NEAR(w_out(l), lame.displacement(r[l]), 1e-7 * lame.displacement(r[0])) << l;
  }
  for (int i = 1; i <= 2; ++i) {
    const double force = -2 * kPi * r[i] * lame.radial(r[i]);
    EXPECT_NEAR(am.RCFORCE(i), force, 1e-6 * force) << i;
  }
  EXPECT_EQ(am.RCFORCE(3), 0.0);
}

// The outer tube pressurised from inside leaves the inner one: the interface opens and carries
// nothing, and with the axial displacement held each tube is a plane-strain Lamé tube.
TEST_F(AxisymAnalysis, AGapOpens) {
  const double a = 0.10, b = 0.11, c = 0.13, p = 1.0e7;
  ModelBuilder m;
  m.cylinder(layer_type::THICK_CYLINDER, a, b, kE, kNu);
  m.cylinder(layer_type::THICK_CYLINDER, b, c, kE, kNu, p);
  m.finish();
  const AxiRun run = run_axisym(0, 0.0, 0.0, 1);
  ASSERT_EQ(run.status, 0) << run.log;
  const double wb = plane_strain_displacement(b, c, kE, kNu, p, 0.0, b);
  EXPECT_NEAR(w_in(2), wb, 1e-7 * wb);
  EXPECT_NEAR(w_out(2), plane_strain_displacement(b, c, kE, kNu, p, 0.0, c), 1e-7 * wb);
  EXPECT_NEAR(w_out(1), 0.0, 1e-9 * wb);
  EXPECT_GT(w_in(2) - w_out(1), 0.99 * wb);
  EXPECT_NEAR(am.RCFORCE(1), 0.0, 1e-9 * 2 * kPi * b * p);
}

// Armour wires on a core, pulled with torsion held: the contact force is the wires' radial
// line load n F sin^2/(r cos), the core carries that pressure as a Lamé tube, and the tension
// is shared: T = n F cos + the core's axial force.
TEST_F(AxisymAnalysis, ArmourLayerOnACoreUnderTension) {
  const double a = 0.08, b = 0.09, alpha = 35.0 * kPi / 180.0, d = 0.004, area = 4.8e-5;
  const double ew = 2.07e11, ec = 3.0e8, nuc = 0.45, tension = 5.0e5;
  const int n = 40;
  ModelBuilder m;
  m.cylinder(layer_type::THICK_CYLINDER, a, b, ec, nuc);
  const int k = m.component(d, area, 6.4e-11, 1.0e-10, ew, 7.96e10);
  m.helix(layer_type::HELIX_TENDON, b, alpha, {{n, k}});
  m.finish();
  const AxiRun run = run_axisym(1, tension, 0.0, 0, 1);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.torsional_moment, 0.0);

  const double r = b + d / 2, s = std::sin(alpha), c = std::cos(alpha);
  const HelixGradients g = helix_gradients(r, alpha, false);
  const double u = x(am.IADOF);
  const double strain = g.strain[0] * w_in(2) + g.strain[1] * u + g.strain[2] * x(am.ITDOF);
  const double f = ew * area * strain;
  const double contact = n * f * s * s / (r * c);
  EXPECT_GT(f, 0.0);
  EXPECT_NEAR(am.RCFORCE(1), contact, 1e-6 * contact);
  EXPECT_NEAR(w_in(2), w_out(1), 1e-12);  // in contact

  const double pc = contact / (2 * kPi * b);
  const double lame_a = -pc * b * b / (b * b - a * a);
  const double axial_stress = ec * u + 2 * nuc * lame_a;
  EXPECT_NEAR(n * f * c + axial_stress * kPi * (b * b - a * a), tension, 1e-6 * tension);
  const LameCylinder core{a, b, ec, nuc, 0.0, pc};
  const double wb = b * (core.hoop(b) - nuc * (core.radial(b) + axial_stress)) / ec;
  EXPECT_NEAR(w_out(1), wb, 1e-6 * std::fabs(wb));
}

// Layers of one expansion coefficient heated alike expand freely: no contact force and the
// displacements of free expansion (to the 3e-8 by which the thermal loads' pi differs from the
// stiffnesses').
TEST_F(AxisymAnalysis, FreeThermalExpansionLeavesNoStress) {
  const double cte = 1.2e-5, dt = 50.0, strain = cte * dt, alpha = 0.6;
  ModelBuilder m;
  const int core = m.cylinder(layer_type::THICK_CYLINDER, 0.08, 0.09, kE, kNu);
  const int k = m.component(0.004, 4.8e-5, 6.4e-11, 1.0e-10, kE, 8.0e10);
  const int armour = m.helix(layer_type::HELIX_BEAM, 0.09, alpha, {{40, k}});
  const int tape = m.cylinder(layer_type::THIN_CYLINDER, 0.094, 0.095, kE, kNu);
  m.cylinder_thermal(core, cte, dt);
  m.cylinder_thermal(tape, cte, dt);
  m.helix_thermal(armour, k, cte, dt);
  m.finish();
  const AxiRun run = run_axisym(0, 0.0, 0.0);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_NEAR(w_in(1), strain * 0.08, 1e-7 * strain * 0.08);
  EXPECT_NEAR(w_out(1), strain * 0.09, 1e-7 * strain * 0.09);
  EXPECT_NEAR(w_in(2), strain * 0.092, 1e-7 * strain * 0.092);
  EXPECT_NEAR(w_in(3), strain * 0.0945, 1e-7 * strain * 0.0945);
  EXPECT_NEAR(x(am.IADOF), strain, 1e-7 * strain);
  EXPECT_NEAR(x(am.ITDOF), 0.0, 1e-7 * strain / 0.09);
  const double scale = kE * 4.8e-5 * strain;  // the force of one restrained wire
  EXPECT_NEAR(am.RCFORCE(1), 0.0, 1e-6 * scale);
  EXPECT_NEAR(am.RCFORCE(2), 0.0, 1e-6 * scale);
  EXPECT_NE(am.EFDT(3, 1), 0.0);
}

// A heated thick core under an armour of unpressurised tubes with the Poisson flag, tubes and
// core of one expansion coefficient heated alike: the tubes carry no Poisson load, so the
// Poisson load vector is zero, and the section expands freely without a twist.
TEST_F(AxisymAnalysis, PoissonTubesOnAHeatedThickCoreExpandFreely) {
  const double cte = 1.2e-5, dt = 50.0, strain = cte * dt;
  ModelBuilder m;
  const int core = m.cylinder(layer_type::THICK_CYLINDER, 0.08, 0.09, kE, kNu);
  const int k = m.pipe(0.0127, 0.0015, kE, 8.0e10, kNu, 0.0, 0.0, true);
  const int armour = m.helix(layer_type::HELIX_BEAM, 0.09, 0.3, {{12, k}});
  m.cylinder_thermal(core, cte, dt);
  m.helix_thermal(armour, k, cte, dt);
  m.finish();
  const AxiRun run = run_axisym(0, 0.0, 0.0);
  ASSERT_EQ(run.status, 0) << run.log;
  for (int i = 1; i <= am.NDOF; ++i) EXPECT_EQ(am.QPR(i), 0.0) << i;
  EXPECT_NEAR(x(am.IADOF), strain, 1e-7 * strain);
  EXPECT_NEAR(x(am.ITDOF), 0.0, 1e-7 * strain / 0.09);
  EXPECT_NEAR(w_out(1), strain * 0.09, 1e-7 * strain * 0.09);
}

// A helix contact layer pulled with torsion held contracts; its radial constraint takes over
// once the contraction passes the activation displacement. The constraint's radial force
// 2 pi HCFORCE balances the radial force of the elements; so does the ring of a ring
// stiffness layer.
TEST_F(AxisymAnalysis, AContactLayerLocksAfterItsActivationDisplacement) {
  auto build = [](int type, double d, double stiffness, double ring) {
    ModelBuilder m;
    const int k = m.component(0.03, 7.0e-4, 4.0e-8, 8.0e-8, 1.5e10, 6.0e9, element_type::CIRCULAR);
    const int l = m.helix(type, 0.0, 10.0 * kPi / 180.0, {{3, k}});
    if (stiffness > 0.0) m.constraint(l, d, stiffness);
    if (ring > 0.0) m.ring(l, ring);
    m.finish();
    return run_axisym(1, 2.0e5, 0.0, 0, 1);
  };
  const AxiRun free = build(layer_type::HELIX_CONTACT, 0.0, 0.0, 0.0);
  ASSERT_EQ(free.status, 0) << free.log;
  const double w_free = AXISYM_MODEL.X(1);
  ASSERT_LT(w_free, 0.0);

  struct Case {
    const char* name;
    int type;
    double d, stiffness, ring;
  };
  const Case cases[] = {{"not reached", layer_type::HELIX_CONTACT, -2.0 * w_free, 1e9, 0.0},
                        {"locked", layer_type::HELIX_CONTACT, 0.5 * -w_free, 1e16, 0.0},
                        {"spring", layer_type::HELIX_CONTACT, 0.5 * -w_free, 1e8, 0.0},
                        {"ring", layer_type::HELIX_RING, 0.0, 0.0, 1e8}};
  for (const Case& c : cases) {
    const AxiRun run = build(c.type, c.d, c.stiffness, c.ring);
    ASSERT_EQ(run.status, 0) << c.name << run.log;
    const double w = x(1);
    // The elements' radial force: the layer matrix without its ring term.
    double radial = 0.0;
    for (int j = 1; j <= 3; ++j) radial += am.LAYSTIF(j, 1) * x(am.LAYDOF(j, 1));
    radial -= c.ring * w;
    const double scale = std::fabs(am.LAYSTIF(1, 1) * w_free);
    EXPECT_NEAR(kTwoPiSingle * am.HCFORCE(1), -radial, 1e-7 * scale) << c.name;
    if (c.d > -w_free) {
      EXPECT_NEAR(w, w_free, 1e-9 * -w_free) << c.name;
      EXPECT_EQ(am.HCFORCE(1), 0.0) << c.name;
    } else {
      EXPECT_GT(w, w_free) << c.name;
      EXPECT_LT(am.HCFORCE(1), 0.0) << c.name;
    }
    if (c.stiffness > 1e15) {
      EXPECT_NEAR(w, -c.d, 1e-6 * c.d) << c.name;
    }
  }
}

// Two plies of a composite pipe stay bonded where unbonded layers would part: a pressure
// between them pulls the inner ply along (a tensile, negative force) and off the core.
TEST_F(AxisymAnalysis, BondedPliesHoldTogether) {
  ModelBuilder m;
  m.cylinder(layer_type::THICK_CYLINDER, 0.09, 0.10, kE, kNu);
  m.orthotropic(0.10, 0.105, 0.5, 9e9, 9e9, 140e9, 5e9, 0.45, 0.02, 0.02);
  const int outer = m.orthotropic(0.105, 0.11, -0.5, 9e9, 9e9, 140e9, 5e9, 0.45, 0.02, 0.02);
  m.composite_pipe(2, 3);
  LAYER_SECTION_DATA.inner_pressure(outer) = 1.0e6;
  m.finish();
  const AxiRun run = run_axisym(0, 0.0, 0.0, 1, 1);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(am.ME, 3);
  EXPECT_NEAR(w_in(3), w_out(2), 1e-15);
  EXPECT_GT(w_out(2), 0.0);
  EXPECT_LT(am.RCFORCE(2), 0.0);
  EXPECT_EQ(am.RCFORCE(1), 0.0);
  EXPECT_GT(w_in(2) - w_out(1), 0.0);
}

// A pitch layer takes each component type's own lay angle and radius; the layer holds the
// sum of n times each type's element, and HCSTIF the element of one.
TEST_F(AxisymAnalysis, AHelixLayerSumsItsComponentTypes) {
  ModelBuilder m;
  const int tube = m.component(0.0127, 5.3e-5, 1.0e-9, 2.0e-9, 2.0e11, 7.7e10, element_type::PIPE);
  const int core = m.component(0.030, 7.0e-4, 4.0e-8, 8.0e-8, 1.5e10, 6.0e9, element_type::RESULTING);
  m.cylinder(layer_type::THICK_CYLINDER, 0.02, 0.035, 8e8, 0.45);
  const double r1 = 0.035, a1 = 0.05, r2 = 0.036, a2 = 0.06;
  m.helix(layer_type::HELIX_PITCH, 0.5, 0.9, {{6, tube, r1, a1}, {3, core, r2, a2}});
  m.finish();
  const AxiRun run = run_axisym(1, 1e5, 0.0);
  ASSERT_EQ(run.status, 0) << run.log;
  const Mat3 k1 = helix_energy_stiffness(r1 + 0.0127 / 2, a1, 2.0e11 * 5.3e-5, 2.0e11 * 1.0e-9, 7.7e10 * 2.0e-9, true);
  const Mat3 k2 = helix_energy_stiffness(r2 + 0.030 / 2, a2, 1.5e10 * 7.0e-4, 1.5e10 * 4.0e-8, 6.0e9 * 8.0e-8, true);
  for (int i = 0; i < 9; ++i) {
    const double expected = 6 * k1[static_cast<size_t>(i)] + 3 * k2[static_cast<size_t>(i)];
    EXPECT_NEAR(am.LAYSTIF(i + 1, 2), expected, 1e-6 * std::fabs(am.LAYSTIF(1 + 4 * (i % 3), 2))) << i;
    EXPECT_NEAR(am.HCSTIF(i + 1, 1), k1[static_cast<size_t>(i)], 1e-6 * std::fabs(am.HCSTIF(1 + 4 * (i % 3), 1))) << i;
    EXPECT_NEAR(am.HCSTIF(i + 1, 2), k2[static_cast<size_t>(i)], 1e-6 * std::fabs(am.HCSTIF(1 + 4 * (i % 3), 2))) << i;
  }
}

// Pressurised tubes in a helix layer: every tube adds its end cap to the axial load, and its
// Poisson load only with the Poisson flag.
TEST_F(AxisymAnalysis, PressurisedTubesLoadTheirEndCapsAndPoissonForces) {
  const double od = 0.0127, t = 0.0015, pin = 3.45e7, pout = 1.0e6;
  const double ro = od / 2, ri = ro - t;
  for (bool poisson : {false, true}) {
    ModelBuilder m;
    m.cylinder(layer_type::THICK_CYLINDER, 0.02, 0.035, 8e8, 0.45);
    const int k = m.pipe(od, t, 2.0e11, 7.7e10, 0.3, pin, pout, poisson);
    m.helix(layer_type::HELIX_BEAM, 0.035, 0.3, {{6, k}});
    m.finish();
    const AxiRun run = run_axisym(0, 0.0, 0.0);
    ASSERT_EQ(run.status, 0) << run.log;
    const double end_caps = 6 * kPi * (pin * ri * ri - pout * ro * ro);
    EXPECT_NEAR(am.QP(am.IADOF), end_caps, 1e-7 * end_caps) << poisson;
    const LameCylinder tube{ri, ro, 2.0e11, 0.3, pin, pout};
    const double wall_force = 2 * 0.3 * tube.lame_a() * kPi * (ro * ro - ri * ri);
    // Along the axis the Poisson force of each tube acts through cos(alpha).
    EXPECT_NEAR(am.QPR(am.IADOF), poisson ? -6 * wall_force * std::cos(0.3) : 0.0, 1e-7 * wall_force) << poisson;
    EXPECT_EQ(am.EF(2, 2), am.QPR(am.IADOF)) << poisson;
  }
}

}  // namespace
