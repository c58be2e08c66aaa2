// The helix element printout against mechanics: armour wires on a core carry the tension
// their core does not (axial force and stress from equilibrium, contact forces from the
// wires' radial line load, the layer's radial force balancing its contact force); a pitch
// layer's types at their own lay angles sum to the layer's axial force; a ring's contact
// force between neighbours; the sections and the interface block that each model gets.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "armour_models.hpp"
#include "axi_printouts.hpp"

namespace {

constexpr double kPi = std::numbers::pi;
using namespace armour;

const AxisymModel& am = AXISYM_MODEL;

const char* const kForces = "Helix component forces";
const char* const kRadial = "Test print: Helix layer radial force (from contact force)";
const char* const kStress = "Helix axial stress";
const char* const kTestStress = "Test print : Helix component stresses";
const char* const kBlock = "AXI HELIX COMPONENT RESPONSE";

class HelixPrintout : public ::testing::Test {
 protected:
  void TearDown() override { reset_run_state(); }
};

// Printed values carry 6 significant digits.
void expect_printed(double printed, double expected, const std::string& what) {
  EXPECT_NEAR(printed, expected, 6e-6 * std::fabs(expected) + 1e-300) << what;
}

// Tendon wires on a core (armour_models.hpp), the wires' identifier longer than 30 characters.
void wires_on_a_core_named(ModelBuilder& m, int element = element_type::RECTANGULAR) {
  wires_on_a_core(m, element);
  HELIX_COMPONENT_DATA.identifier(HELIX_LAYER_DATA.component(1, 2)) =
      "Tensile armour wire of a long name, cut at 30 characters";
}

TEST_F(HelixPrintout, WiresOnACoreCarryTheTensionTheCoreDoesNot) {
  const double tension = 5.0e5;
  ModelBuilder m;
  wires_on_a_core_named(m);
  const AxiOutputs o = run_with_outputs(1, tension, 0.0, 0, 1, 1);
  ASSERT_EQ(o.status, 0);
  const double r = kCore + kWire / 2, s = std::sin(kAlpha), c = std::cos(kAlpha);
  const double f = (tension - kKa * am.X(am.IADOF)) / (kWires * c);
  const double line_load = f * s * s / r;  // a rope on a drum

  const std::string forces = row_line(o.log, kForces, "2");
  EXPECT_EQ(forces.substr(16, 30), "Tensile armour wire of a long ");
  const std::vector<double> fv = numbers(forces, 47);
  ASSERT_EQ(fv.size(), 4u) << "axial force, two contact forces, friction: no ring";
  expect_printed(fv[0], f, "axial force");
  expect_printed(fv[1], line_load, "inner contact force");
  EXPECT_NEAR(fv[2], 0.0, 1e-6 * line_load) << "nothing outside";
  expect_printed(fv[3], 0.1 * line_load, "available friction");

  // The layer's radial force from its elements' contact forces balances the core's.
  const std::vector<double> radial = numbers(row_line(o.log, kRadial, "2"), 11);
  ASSERT_EQ(radial.size(), 1u);
  expect_printed(radial[0], am.RCFORCE(1), "layer radial force");
  EXPECT_EQ(row_line(o.log, kRadial, "1"), "") << "the core is no helix layer";

  const std::vector<double> sv = numbers(row_line(o.log, kStress, "2"), 47);
  ASSERT_EQ(sv.size(), 2u);
  expect_printed(sv[0], f / kArea, "axial stress");
  expect_printed(sv[1], f / kArea / tension, "ratio to the true axial force");

  const std::vector<double> tv = numbers(row_line(o.log, kTestStress, "2"), 47);
  ASSERT_EQ(tv.size(), 4u);
  expect_printed(tv[0], f / kArea, "test print axial stress");
  EXPECT_EQ(tv[1], 0.0) << "a tendon layer has no bending stress";
  expect_printed(tv[2], kWire / 2, "x3");
  expect_printed(tv[3], f, "axial force from the stress");

  const std::vector<std::string> block = lines_after(o.interface_file, kBlock);
  ASSERT_EQ(block.size(), 9u);
  EXPECT_EQ(block[7], " ** ilay, iht,  axf, cf_inner, cf_outer, cf_circum  ,afric,   astress");
  const std::vector<double> bv = numbers(block[8]);
  ASSERT_EQ(bv.size(), 8u);
  EXPECT_EQ(bv[0], 2.0);
  EXPECT_EQ(bv[1], 1.0);
  expect_printed(bv[2], f, "block axf");
  expect_printed(bv[3], line_load, "block cf_inner");
  EXPECT_EQ(bv[5], 0.0) << "no ring";
  expect_printed(bv[6], 0.1 * line_load, "block afric");
  expect_printed(bv[7], f / kArea, "block astress");
}

// Without axial load (inner and outer pressure of the core whose end caps cancel exactly)
// the wires are still stressed, and the ratio column shows 0. No test print: no test
// sections.
TEST_F(HelixPrintout, NoAxialLoadGivesARatioOfZero) {
  ModelBuilder m;
  m.cylinder(layer_type::THICK_CYLINDER, 0.5, 1.0, 3.0e8, 0.45, 4.0e6, 1.0e6);
  tendon_armour(m, 1.0);
  m.finish();
  const AxiOutputs o = run_with_outputs(0, 0.0, 0.0, 0, 1);
  ASSERT_EQ(o.status, 0);
  ASSERT_EQ(am.QP(am.IADOF), 0.0);
  const std::vector<double> sv = numbers(row_line(o.log, kStress, "2"), 47);
  ASSERT_EQ(sv.size(), 2u);
  EXPECT_GT(sv[0], 0.0);
  EXPECT_EQ(sv[1], 0.0);
  EXPECT_EQ(count_lines(o.log, kRadial), 0);
  EXPECT_EQ(count_lines(o.log, kTestStress), 0);
}

// A layer of resulting elements: forces, no axial stress section, astress 0 in the block.
TEST_F(HelixPrintout, ResultingElementsHaveNoAxialStress) {
  ModelBuilder m;
  wires_on_a_core(m, element_type::RESULTING);
  const AxiOutputs o = run_with_outputs(1, 5.0e5, 0.0, 0, 1);
  ASSERT_EQ(o.status, 0);
  EXPECT_EQ(numbers(row_line(o.log, kForces, "2"), 47).size(), 4u);
  EXPECT_EQ(count_lines(o.log, kStress), 0);
  const std::vector<std::string> block = lines_after(o.interface_file, kBlock);
  ASSERT_EQ(block.size(), 9u);
  const std::vector<double> bv = numbers(block[8]);
  ASSERT_EQ(bv.size(), 8u);
  EXPECT_GT(bv[2], 0.0);
  EXPECT_EQ(bv[7], 0.0);
}

// With the manager file the listing goes to both files, the block only to the result
// interface file; a model without helix layers prints nothing of this.
TEST_F(HelixPrintout, ManagerCopyAndModelsWithoutHelixLayers) {
  {
    ModelBuilder m;
    wires_on_a_core(m);
    const AxiOutputs o = run_with_outputs(1, 5.0e5, 0.0, 0, 1, 0, true);
    ASSERT_EQ(o.status, 0);
    const std::vector<std::string> log =
        lines_after(o.log, "--- AXIS-SYMMETRICAL ANALYSIS : Helix element response ---");
    const std::vector<std::string> manager =
        lines_after(o.manager, "--- AXIS-SYMMETRICAL ANALYSIS : Helix element response ---");
    ASSERT_FALSE(manager.empty());
    EXPECT_EQ(
        std::vector<std::string>(log.begin(), log.begin() + static_cast<long>(manager.size())),
        manager);
    EXPECT_EQ(count_lines(o.interface_file, kBlock), 1);
    EXPECT_EQ(count_lines(o.manager, kBlock), 0);
  }
  reset_run_state();
  ModelBuilder m;
  m.cylinder(layer_type::THICK_CYLINDER, 0.08, 0.09, 3.0e8, 0.45, 1.0e6);
  m.finish();
  const AxiOutputs o = run_with_outputs(1, 5.0e5, 0.0, 0, 0);
  ASSERT_EQ(o.status, 0);
  EXPECT_EQ(count_lines(o.log, "Helix element response"), 0);
  EXPECT_EQ(count_lines(o.interface_file, kBlock), 0);
}

// A pitch layer whose two types lie at their own lay angles and radii: each type's axial
// force along its own elements, n cos(alpha) times it summed over the types, is what the
// layer carries of the tension, T - ka u.
TEST_F(HelixPrintout, PitchLayerTypesUseTheirOwnLayAngles) {
  const double tension = 4.0e5;
  ModelBuilder m;
  stiff_core(m);
  const int k1 = m.component(kWire, kArea, 6.4e-11, 1.0e-10, kEw, 7.96e10);
  const int k2 = m.component(0.006, 6.0e-5, 1.8e-10, 2.0e-10, kEw, 7.96e10);
  const double a1 = 30.0 * kPi / 180.0, a2 = 40.0 * kPi / 180.0;
  m.helix(layer_type::HELIX_PITCH, kCore, 35.0 * kPi / 180.0,
          {{20, k1, kCore, a1}, {12, k2, kCore + 0.001, a2}});
  m.finish();
  const AxiOutputs o = run_with_outputs(1, tension, 0.0, 0, 1);
  ASSERT_EQ(o.status, 0) << o.log.back();
  const double f1 = numbers(row_line(o.log, kForces, "2"), 47).at(0);
  const double f2 = numbers(row_line(o.log, kForces, "2", 1), 47).at(0);
  const double carried = tension - kKa * am.X(am.IADOF);
  EXPECT_NEAR(20 * f1 * std::cos(a1) + 12 * f2 * std::cos(a2), carried, 1e-5 * carried);
}

// A contact layer whose radial constraint has locked: the ring presses each element between
// its neighbours, F = W cos(alpha) / (2 n K) with W = 2 pi |HCFORCE|; the block reports F
// (half the force of both neighbours), the friction takes both, mu_c 2F.
TEST_F(HelixPrintout, ARingReportsTheForceBetweenNeighbours) {
  const double alpha = 10.0 * kPi / 180.0;
  ModelBuilder m;
  locked_ring(m, alpha);
  const AxiOutputs o = run_with_outputs(1, 2.0e5, 0.0, 0, 1);
  ASSERT_EQ(o.status, 0);
  ASSERT_LT(am.HCFORCE(1), 0.0);
  const double w = 2.0 * kPi * -am.HCFORCE(1);
  const double neighbour = w * std::cos(alpha) / (2.0 * 3 * CONTACT_FORCE_DIRECTION(alpha, 3));

  const std::vector<std::string> head = lines_after(o.log, kForces);
  ASSERT_GE(head.size(), 3u);
  EXPECT_NE(head[2].find("Circumfer."), std::string::npos);
  const std::vector<double> fv = numbers(row_line(o.log, kForces, "1"), 47);
  ASSERT_EQ(fv.size(), 5u);
  expect_printed(fv[3], neighbour, "circumferential contact force");
  // Model 1 with one type: the faces from the interfaces, none here.
  expect_printed(fv[4], 0.25 * 2.0 * neighbour, "available friction");
  const std::vector<double> bv = numbers(lines_after(o.interface_file, kBlock).at(8));
  expect_printed(bv[5], neighbour, "block cf_circum");
}

}  // namespace
