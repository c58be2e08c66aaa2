// The results of the main results listing against mechanics: the stiffnesses and displacement
// ratios of a tube (Lamé, membrane and torsion theory), layer forces that balance the applied
// loads, free thermal expansion without layer forces, the radius of each contact pressure,
// and which stiffnesses and ratios exist under which loads and boundary conditions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "../support/cross_section_reading.hpp"
#include "../support/lame_cylinder.hpp"
#include "model_builder.hpp"
#include "printed_results.hpp"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPiSingle = 6.2831854820251465;
constexpr double kE = 2.1e11, kNu = 0.3;

const AxisymModel& am = AXISYM_MODEL;

class MainResultsValues : public ::testing::Test {
 protected:
  void TearDown() override { reset_run_state(); }
};

// A free tube under tension and torque: axial stiffness EA, torsional stiffness GJ, radial
// contraction -nu b per unit axial strain (at the mean radius for a thin wall), twist per
// axial strain (M/GJ)/(T/EA).
TEST_F(MainResultsValues, StiffnessesAndRatiosOfATube) {
  const double a = 0.10, b = 0.13, t = 3.0e6, m = 4.0e4;
  const double ea = kE * kPi * (b * b - a * a);
  const double gj = kE / (2 * (1 + kNu)) * kPi * (std::pow(b, 4) - std::pow(a, 4)) / 2;
  struct Wall {
    int type;
    double radius;  // where the radial displacement is taken
  };
  for (const Wall w : {Wall{layer_type::THICK_CYLINDER, b}, Wall{layer_type::THIN_CYLINDER, (a + b) / 2}}) {
    ModelBuilder builder;
    builder.cylinder(w.type, a, b, kE, kNu);
    builder.finish();
    const PrintedResults p = print_main_results(1, t, m, 0, 0);
    ASSERT_EQ(p.status, 0);
    const AxiMainResults& r = p.r;
    EXPECT_NEAR(r.Astf, ea, 1e-7 * ea) << w.type;
    EXPECT_EQ(r.torsion_axial_flag, 1);
    EXPECT_EQ(r.radial_axial_flag, 1);
    EXPECT_NEAR(r.radial_axial_ratio, -kNu * w.radius, 1e-7 * w.radius) << w.type;
    if (w.type == layer_type::THICK_CYLINDER) {
      EXPECT_NEAR(r.Tstf, gj, 1e-7 * gj);
      EXPECT_NEAR(r.torsion_axial_ratio, (m / gj) / (t / ea), 1e-6 * (m / gj) / (t / ea));
    }
    EXPECT_EQ(r.Rstf, -1.0) << "no radial load";
  }
}

// A closed tube under outer pressure alone: the radial stiffness is the ring load 2 pi b po
// over Lamé's outer displacement.
TEST_F(MainResultsValues, RadialStiffnessOfATubeUnderOuterPressure) {
  const double a = 0.10, b = 0.13, po = 1.0e6;
  ModelBuilder builder;
  builder.cylinder(layer_type::THICK_CYLINDER, a, b, kE, kNu, 0.0, po);
  builder.finish();
  const PrintedResults p = print_main_results(0, 0.0, 0.0, 0, 0);
  ASSERT_EQ(p.status, 0);
  const LameCylinder lame{a, b, kE, kNu, 0.0, po};
  const double expected = 2 * kPi * b * po / std::fabs(lame.displacement(b));
  EXPECT_NEAR(p.r.Rstf, expected, 1e-6 * expected);
  EXPECT_EQ(p.r.Astf, -1.0) << "no loads given";
  EXPECT_EQ(p.r.Tstf, -1.0) << "no loads given";
}

// The ring load of the pressures on the cylinder layers (the helix layers carry none).
double pressure_ring_load() {
  double sum = 0.0;
  for (int l = 1; l <= MODEL_SCALARS.nlay; ++l) {
    if (LAYER_DATA.type(l) < 10) continue;
    const SectionRecord& s = LAYER_SECTION_DATA.section(l);
    const double a = s(layer_section::INNER_RADIUS), b = s(layer_section::OUTER_RADIUS);
    sum += kTwoPiSingle * (LAYER_SECTION_DATA.inner_pressure(l) * a - LAYER_SECTION_DATA.outer_pressure(l) * b);
  }
  return sum;
}

// The forces acting on the layers of the example models balance what acts on the cross
// section: their axial forces the true axial force, their torsion moments the torque or the
// torsional reaction, their radial forces (the circumferential contact of contact layers
// included, Poisson loads excluded) the ring load of the pressures.
TEST_F(MainResultsValues, LayerForcesOfTheExamplesBalanceTheLoads) {
  struct Example {
    const char* name;
    double te;
    int torsion_bc;
  };
  for (const Example& e : {Example{"flexible_pipe", 1.0e6, 1}, Example{"umbilical", 2.0e5, 0},
                           Example{"composite_pipe", 1.0e5, 0}}) {
    const CrossSectionRead read = read_example_cross_section(e.name);
    ASSERT_EQ(read.status, 0) << read.log;
    const PrintedResults p = print_main_results(1, e.te, 0.0, 0, e.torsion_bc);
    ASSERT_EQ(p.status, 0) << e.name;
    const AxiMainResults& r = p.r;
    double axial = 0.0, torsion = 0.0, radial = 0.0, scale_a = 0.0, scale_t = 0.0, scale_r = 0.0;
    for (int l = 1; l <= MODEL_SCALARS.nlay; ++l) {
      axial += r.axial_force(l);
      torsion += r.torsion_moment(l);
      radial += r.radial_force(l);
      scale_a += std::fabs(r.axial_force(l));
      scale_t += std::fabs(r.torsion_moment(l));
      scale_r += std::fabs(r.radial_force(l));
    }
    EXPECT_NEAR(r.sum_axial_force, axial, 1e-12 * scale_a) << e.name;
    EXPECT_NEAR(axial, e.te + am.QP(am.IADOF), 1e-9 * scale_a) << e.name;
    EXPECT_NEAR(torsion, e.torsion_bc == 1 ? p.u[0] : 0.0, 1e-9 * scale_t) << e.name;
    EXPECT_NEAR(radial, pressure_ring_load(), 1e-9 * scale_r) << e.name;
  }
}

// Layers of one expansion coefficient heated alike expand freely: every layer force vanishes
// once the layer's thermal reaction is taken off (to the 3e-8 by which the thermal loads' pi
// differs from the stiffnesses').
TEST_F(MainResultsValues, FreeThermalExpansionLeavesNoLayerForce) {
  const double cte = 1.2e-5, dt = 50.0, strain = cte * dt;
  ModelBuilder m;
  const int core = m.cylinder(layer_type::THICK_CYLINDER, 0.08, 0.09, kE, kNu);
  const int k = m.component(0.004, 4.8e-5, 6.4e-11, 1.0e-10, kE, 8.0e10);
  const int armour = m.helix(layer_type::HELIX_BEAM, 0.09, 0.6, {{40, k}});
  const int tape = m.cylinder(layer_type::THIN_CYLINDER, 0.094, 0.095, kE, kNu);
  m.cylinder_thermal(core, cte, dt);
  m.cylinder_thermal(tape, cte, dt);
  m.helix_thermal(armour, k, cte, dt);
  m.finish();
  const PrintedResults p = print_main_results(0, 0.0, 0.0, 0, 0);
  ASSERT_EQ(p.status, 0);
  const double scale = kE * kPi * (0.09 * 0.09 - 0.08 * 0.08) * strain;  // the core held
  for (int l = 1; l <= 3; ++l) {
    EXPECT_NEAR(p.r.axial_force(l), 0.0, 1e-6 * scale) << l;
    EXPECT_NEAR(p.r.torsion_moment(l), 0.0, 1e-6 * scale * 0.09) << l;
    EXPECT_NEAR(p.r.radial_force(l), 0.0, 1e-6 * scale / 0.09) << l;
  }
}

// The ordinates of the bar curve after the given title line, one per curve.
std::vector<float> bar_heights(const std::vector<std::string>& plot, const std::string& title) {
  std::vector<float> heights;
  size_t k = 0;
  while (k < plot.size() && plot[k] != title) ++k;
  std::istringstream control(plot.at(k + 1));
  int curves = 0;
  control >> curves;
  for (int c = 0; c < curves; ++c) {
    std::istringstream y(plot.at(k + 4 + 3 * c));
    float y0, y1;
    y >> y0 >> y1;
    heights.push_back(y1);
  }
  return heights;
}

// The listing divides a contact force by the circumference at the inner radius of the outer
// layer (a helix layer's from its geometry), the bar plot by that at the outer radius of the
// inner layer; the two differ where the layers do not touch in the drawing.
TEST_F(MainResultsValues, ContactPressureRadii) {
  ModelBuilder m;
  m.cylinder(layer_type::THICK_CYLINDER, 0.08, 0.10, kE, kNu, 3.0e7);
  const int k = m.component(0.004, 4.8e-5, 6.4e-11, 1.0e-10, kE, 8.0e10);
  const int armour = m.helix(layer_type::HELIX_TENDON, 0.10, 0.6, {{40, k}});
  LAYER_SECTION_DATA.section(armour)(layer_section::INNER_RADIUS) = 0.10;
  LAYER_SECTION_DATA.section(armour)(layer_section::OUTER_RADIUS) = 0.106;
  m.cylinder(layer_type::THIN_CYLINDER, 0.108, 0.112, kE, kNu);
  m.finish();
  const PrintedResults p = print_main_results(0, 0.0, 0.0, 0, 0);
  ASSERT_EQ(p.status, 0);
  ASSERT_GT(am.RCFORCE(1), 0.0);
  ASSERT_GT(am.RCFORCE(2), 0.0);
  EXPECT_DOUBLE_EQ(p.r.contact_pressure(1), am.RCFORCE(1) / (kTwoPiSingle * 0.10));
  EXPECT_DOUBLE_EQ(p.r.contact_pressure(2), am.RCFORCE(2) / (kTwoPiSingle * 0.108));
  const std::vector<float> plotted = bar_heights(p.plot, "  Layer radial contact pressure");
  ASSERT_EQ(plotted.size(), 2u);
  EXPECT_FLOAT_EQ(plotted[0], static_cast<float>(am.RCFORCE(1) / (kTwoPiSingle * 0.10)));
  EXPECT_FLOAT_EQ(plotted[1], static_cast<float>(am.RCFORCE(2) / (kTwoPiSingle * 0.106)));
}

// Which stiffnesses and ratios a tube under pressure, tension and torque shows: the axial and
// torsional stiffness only with loads and that displacement free, the radial stiffness
// whenever there is a radial load, both ratios only with the torsion free and the
// torsional/axial one only with the axial displacement free too (held, it leaves no axial
// displacement to divide by).
TEST_F(MainResultsValues, StiffnessesAndRatiosThatExist) {
  struct Case {
    int loads, axial_bc, torsion_bc;
    bool astf, tstf, torsion_axial, radial_axial;
  };
  const Case cases[] = {
      {1, 0, 0, true, true, true, true},    {0, 0, 0, false, false, true, true},
      {1, 1, 0, false, true, false, false},  {1, 0, 1, true, false, false, false},
      {1, 1, 1, false, false, false, false},
  };
  for (const Case& c : cases) {
    ModelBuilder m;
    m.cylinder(layer_type::THICK_CYLINDER, 0.10, 0.13, kE, kNu, 2.0e7, 1.0e6);
    m.finish();
    const PrintedResults p = print_main_results(c.loads, 3.0e6, 4.0e4, c.axial_bc, c.torsion_bc);
    ASSERT_EQ(p.status, 0);
    const std::string what = "loads " + std::to_string(c.loads) + " bc " +
                             std::to_string(c.axial_bc) + std::to_string(c.torsion_bc);
    EXPECT_EQ(p.r.Astf > 0.0, c.astf) << what;
    EXPECT_EQ(p.r.Tstf > 0.0, c.tstf) << what;
    EXPECT_GT(p.r.Rstf, 0.0) << what;
    EXPECT_EQ(p.r.torsion_axial_flag, c.torsion_axial ? 1 : 0) << what;
    EXPECT_EQ(p.r.radial_axial_flag, c.radial_axial ? 1 : 0) << what;
  }
}

// Stiffnesses and ratios come only from displacements above 1e-20 of single precision, and
// with Poisson pipes only from radial loads above 1e-5 of single precision.
TEST_F(MainResultsValues, SmallDisplacementsAndLoadsGiveNoStiffness) {
  ModelBuilder m;
  m.cylinder(layer_type::THICK_CYLINDER, 0.10, 0.13, kE, kNu);
  m.finish();
  PrintedResults p = print_main_results(1, 3.0e6, 4.0e4, 0, 0);
  ASSERT_EQ(p.status, 0);
  const double eps = static_cast<double>(1.0e-20f), poisson_load = static_cast<double>(1.0e-5f);
  struct Case {
    double disp, load;
    int poisson_pipes;
    bool computed, radial;
  };
  const Case cases[] = {
      {eps, 1.0, 0, false, false},
      {std::nextafter(eps, 1.0), 1.0, 0, true, true},
      {-std::nextafter(eps, 1.0), 1.0, 0, true, true},
      {1.0e-3, poisson_load, 1, true, false},
      {1.0e-3, std::nextafter(poisson_load, 1.0), 1, true, true},
      {1.0e-3, 5.0e-6, 0, true, true},
  };
  for (const Case& c : cases) {
    std::vector<double> x(static_cast<size_t>(am.NDOF), c.disp);
    std::vector<double> q(static_cast<size_t>(am.NDOF), 0.0);
    q[static_cast<size_t>(am.NRDOF - 1)] = c.load;
    MODEL_SCALARS.poisson_pipe_count = c.poisson_pipes;
    const double rc[1] = {0.0}, hc[1] = {0.0};
    const AxiMainResults r = AXI_MAIN_RESULTS(1, 3.0e6, 4.0e4, p.bc, x.data(), q.data(), rc, hc);
    const std::string what = std::to_string(c.disp) + " " + std::to_string(c.load);
    EXPECT_EQ(r.Astf > 0.0, c.computed) << what;
    EXPECT_EQ(r.Tstf > 0.0, c.computed) << what;
    EXPECT_EQ(r.torsion_axial_flag == 1, c.computed) << what;
    EXPECT_EQ(r.radial_axial_flag == 1, c.computed) << what;
    EXPECT_EQ(r.Rstf > 0.0, c.radial) << what;
  }
}

}  // namespace
