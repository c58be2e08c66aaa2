// Solving the model again for further load states (AXSYRESP) and the statuses and messages of
// the solves: the second solve reproduces the first, a singular model is solved with a
// warning, a failing solve reports and keeps its results out.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "axisym/axsyresp.hpp"
#include "data/model/model_value_lines.hpp"
#include "model_builder.hpp"

namespace {

constexpr double kPi = std::numbers::pi;

class AxisymSolve : public ::testing::Test {
 protected:
  void TearDown() override { reset_run_state(); }
  const AxisymModel& am = AXISYM_MODEL;

  // A small flexible pipe: carcass, sheath, pressure armour, two tensile armours, outer
  // sheath, under bore and external pressure.
  static void flexible_pipe() {
    ModelBuilder m;
    const int strip = m.component(0.007, 1.75e-4, 9.1e-9, 2.5e-9, 1.93e11, 7.4e10);
    const int zeta = m.component(0.0062, 6.2e-5, 5.2e-10, 5.0e-10, 2.07e11, 7.96e10);
    const int wire = m.component(0.004, 4.8e-5, 5.8e-10, 2.0e-10, 2.07e11, 7.96e10);
    m.helix(layer_type::HELIX_BEAM, 0.0762, 87.0 * kPi / 180, {{1, strip}});
    m.cylinder(layer_type::THICK_CYLINDER, 0.0832, 0.0912, 3.0e8, 0.45, 2.0e7);
    m.helix(layer_type::HELIX_BEAM, 0.0912, 88.0 * kPi / 180, {{2, zeta}});
    m.helix(layer_type::HELIX_TENDON, 0.0974, 35.0 * kPi / 180, {{40, wire}});
    m.cylinder(layer_type::THIN_CYLINDER, 0.1014, 0.1029, 1.0e9, 0.4);
    m.helix(layer_type::HELIX_TENDON, 0.1029, -35.0 * kPi / 180, {{42, wire}});
    m.cylinder(layer_type::THICK_CYLINDER, 0.1069, 0.1169, 3.5e8, 0.45, 0.0, 1.0e6);
    m.finish();
  }
};

TEST_F(AxisymSolve, AFurtherLoadStateReproducesTheFirstSolve) {
  for (int torsional_bc : {0, 1}) {
    flexible_pipe();
    const AxiRun run = run_axisym(1, 8.0e5, torsional_bc == 1 ? 0.0 : 2.0e3, 0, torsional_bc);
    ASSERT_EQ(run.status, 0) << run.log;
    const std::vector<double> x0(am.X.data(), am.X.data() + am.NDOF);
    const std::vector<double> rcf0(am.RCFORCE.data(), am.RCFORCE.data() + 6);
    std::vector<double> x(static_cast<size_t>(am.NDOF)), rcf(6), hcf(7, 5.0);
    int ierr = 9;
    UnitCapture log(kAxiLogUnit);
    AXSYRESP(8.0e5, run.torsional_moment, x.data(), rcf.data(), hcf.data(), ierr, kAxiLogUnit);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(x, x0) << torsional_bc;
    EXPECT_EQ(rcf, rcf0) << torsional_bc;
    EXPECT_EQ(hcf, std::vector<double>(7, 0.0));
    EXPECT_EQ(log.text(), "");
    // Only the moment stands at the torsional dof, whatever the pressure vector holds there.
    AXISYM_MODEL.QP(am.ITDOF) = 1.0e9;
    std::vector<double> x2(x.size());
    AXSYRESP(8.0e5, run.torsional_moment, x2.data(), rcf.data(), hcf.data(), ierr, kAxiLogUnit);
    EXPECT_EQ(x2, x0) << torsional_bc;
  }
}

// Linear response while the contacts stay as they are: the change of the solution between
// two tensions is proportional to the change of tension.
TEST_F(AxisymSolve, FurtherStatesAreLinearInTheTension) {
  flexible_pipe();
  ASSERT_EQ(run_axisym(1, 0.0, 0.0, 0, 1).status, 0);
  std::vector<std::vector<double>> x(3, std::vector<double>(static_cast<size_t>(am.NDOF)));
  std::vector<double> rcf(6), hcf(7);
  int ierr = 9;
  const double t[3] = {5.0e5, 1.0e6, 1.5e6};
  for (int i = 0; i < 3; ++i) {
    AXSYRESP(t[i], 0.0, x[static_cast<size_t>(i)].data(), rcf.data(), hcf.data(), ierr, kAxiLogUnit);
    ASSERT_EQ(ierr, 0);
  }
  for (int d = 0; d < am.NDOF; ++d) {
    const size_t k = static_cast<size_t>(d);
    const double step = x[1][k] - x[0][k];
    EXPECT_NEAR(x[2][k] - x[1][k], step, 1e-9 * std::fabs(x[2][k]) + 1e-20) << d;
  }
  EXPECT_GT(x[1][static_cast<size_t>(am.IADOF - 1)], x[0][static_cast<size_t>(am.IADOF - 1)]);
}

// Counter-wound armour alone has no radial stiffness of its own beyond its wires' stretch:
// the stiffness matrix is singular. The solver regularises it; the analysis says so and
// ends with a warning.
TEST_F(AxisymSolve, ASingularModelIsSolvedWithAWarning) {
  ModelBuilder m;
  const int wire = m.component(0.004, 4.8e-5, 5.8e-10, 2.0e-10, 2.07e11, 7.96e10);
  m.helix(layer_type::HELIX_TENDON, 0.0974, 35.0 * kPi / 180, {{40, wire}});
  m.helix(layer_type::HELIX_TENDON, 0.1014, -35.0 * kPi / 180, {{42, wire}});
  m.finish();
  const AxiRun run = run_axisym(1, 1.0e6, 0.0);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.log.find("\n     ** Warning in routine RIZODO3 **\n"
                         "     Axis-symmetrical analysis: the stiffness matrix of the model is "
                         "singular.\n"),
            std::string::npos)
      << run.log;
  for (int d = 1; d <= am.NDOF; ++d) EXPECT_TRUE(std::isfinite(am.X(d))) << d;
}

// A stiffness that holds no number makes the solver fail: the analysis writes its error line
// with the reason after the solver's own, returns -1 and prints nothing more; a further state
// fails alike, naming its loads, and leaves the contact forces as they were.
TEST_F(AxisymSolve, AFailingSolveReportsAndKeepsNoResults) {
  ModelBuilder m;
  m.cylinder(layer_type::THICK_CYLINDER, 0.08, 0.09, 2.1e11, 0.3);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  m.general(0.09, 0.10, {nan, 0, 0, 0, 1e9, 0, 0, 0, 1e9});
  m.finish();
  const AxiRun run = run_axisym(1, 1.0e5, 0.0);
  EXPECT_EQ(run.status, -1);
  EXPECT_EQ(run.log,
            "\n        ***QL: ACCURACY INSUFFICIENT TO ATTAIN CONVERGENCE\n"
            "\n     ** Error in routine RIZODO3 **\n"
            "     The solver of the axi-symmetric model found no solution: the accuracy of the "
            "numbers does not suffice\n"
            "     The stiffness of layer 2 (inner radius 0.90000E-01 m) is not a finite number\n");
  EXPECT_EQ(am.RCFORCE(1), 0.0);

  std::vector<double> x(static_cast<size_t>(am.NDOF)), rcf(1, 7.0), hcf(2, 7.0);
  int ierr = 9;
  UnitCapture log(kAxiLogUnit);
  AXSYRESP(1.0e5, 0.0, x.data(), rcf.data(), hcf.data(), ierr, kAxiLogUnit);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(log.text(),
            "\n        ***QL: ACCURACY INSUFFICIENT TO ATTAIN CONVERGENCE\n"
            "\n     ** Error in routine AXSYRESP **\n"
            "     The solver of the axi-symmetric model found no solution: the accuracy of the "
            "numbers does not suffice\n"
            "     The stiffness of layer 2 (inner radius 0.90000E-01 m) is not a finite number\n"
            "     Load state: axial force 0.10000E+06, torsional moment 0.0000\n"
            "\n     ** Error in Axis-symmetrical analysis **\n");
  EXPECT_EQ(rcf, std::vector<double>(1, 7.0));
  EXPECT_EQ(hcf, std::vector<double>(2, 7.0));
}

// A second analysis in one run builds its model afresh: nothing of the first model's sizes or
// values stays behind.
// A layer far larger than the others (a liner of inner radius 1E20 inside a pipe of 0.1 m)
// leaves no stiffness the numbers can hold: the error names the layer and its radius.
TEST_F(AxisymSolve, ALayerBeyondTheNumbersIsNamedWithItsRadius) {
  ModelBuilder m;
  m.cylinder(layer_type::THICK_CYLINDER, 1.0e20, 1.0e20 + 0.008, 8.0e8, 0.45, 3.0e7);
  m.cylinder(layer_type::THICK_CYLINDER, 0.101, 0.105, 8.0e8, 0.45);
  m.finish();
  const AxiRun run = run_axisym(1, 1.0e5, 0.0);
  EXPECT_EQ(run.status, -1);
  EXPECT_NE(run.log.find("\n     ** Error in routine RIZODO3 **\n"
                         "     The solver of the axi-symmetric model found no solution"),
            std::string::npos)
      << run.log;
  EXPECT_TRUE(run.log.ends_with("     The stiffness of layer 1 (inner radius 0.10000E+21 m) is not a "
                                "finite number\n"))
      << run.log;
}

// A load that the reads take, finite, but that asks of its layer alone a response far beyond the
// bounds of the solver's unknowns: the error names the load and, where the reads kept the
// values of the model with their lines, the value behind it with its file and line.
TEST_F(AxisymSolve, ALoadBeyondTheSolversBoundsIsNamedWithTheValueBehindIt) {
  for (bool kept : {false, true}) {
    flexible_pipe();  // its pressure sheath, layer 2, heated
    LAYER_SECTION_DATA.section(2)(layer_section::THERMAL_EXPANSION) = 1.3e-4;
    LAYER_SECTION_DATA.section(2)(layer_section::TEMPERATURE_CHANGE) = 1e300;
    MODEL_SCALARS.NTHERM_CYL = 1;
    if (kept) {
      MODEL_VALUE_LINES.thermal_loads_file = "pipe_thermal.dat";
      MODEL_VALUE_LINES.thermal_entries = {{}, {}, {{3, "thermal expansion coefficient", 1.3e-4}, {3, "temperature change", 1e300}}};
    }
    const AxiRun run = run_axisym(1, 1.0e5, 0.0);
    EXPECT_EQ(run.status, -1);
    const size_t at = run.log.find("     The thermal load of layer 2, ");
    ASSERT_NE(at, std::string::npos) << run.log;
    const std::string named = run.log.substr(at);
    EXPECT_NE(named.find(", beyond the bounds of the solver's unknowns, 0.10000E+11\n"), std::string::npos) << named;
    EXPECT_EQ(named.ends_with("\n     The value behind it: the temperature change 1e+300 in line 3 of pipe_thermal.dat\n"), kept)
        << named;
  }
}

// The load state's axial force added to the model's own load on the axial strain, each a
// number, makes a sum that is none.
TEST_F(AxisymSolve, ALoadStateBeyondTheNumbersIsNamed) {
  ModelBuilder m;
  m.cylinder(layer_type::THIN_CYLINDER, 0.10, 0.102, 2.1e11, 0.3, 1.0e308);
  m.finish();
  const AxiRun run = run_axisym(1, 1.79e308, 0.0);
  EXPECT_EQ(run.status, -1);
  EXPECT_NE(run.log.find("     The load on the axial strain is not a finite number: the model's own load there, "
                         "0.31416+307, and the load state's axial force or torsional moment added to it\n"),
            std::string::npos)
      << run.log;
}

TEST_F(AxisymSolve, ASecondModelLeavesNothingOfTheFirst) {
  flexible_pipe();
  ASSERT_EQ(run_axisym(1, 8.0e5, 0.0).status, 0);
  const AxisymModel first = AXISYM_MODEL;
  auto tube = [] {
    ModelBuilder m;
    m.cylinder(layer_type::THICK_CYLINDER, 0.10, 0.13, 2.1e11, 0.3, 2.0e7);
    m.finish();
  };
  tube();
  ASSERT_EQ(run_axisym(1, 1.0e5, 0.0).status, 0);
  const std::vector<double> fresh(am.X.data(), am.X.data() + am.NDOF);
  tube();
  AXISYM_MODEL = first;
  ASSERT_EQ(run_axisym(1, 1.0e5, 0.0).status, 0);
  EXPECT_EQ(am.NDOF, 4);
  EXPECT_EQ(am.C.ld(), 4);
  EXPECT_EQ(am.RCFORCE.size(), 1);
  EXPECT_EQ(std::vector<double>(am.X.data(), am.X.data() + am.NDOF), fresh);
}

TEST_F(AxisymSolve, AModelWithoutLayersIsLeftAlone) {
  ModelBuilder m;
  m.finish();
  const AxiRun run = run_axisym(1, 1.0e5, 0.0);
  EXPECT_EQ(run.status, 99);
  EXPECT_EQ(run.log, "");
  EXPECT_EQ(am.NDOF, 0);
}

}  // namespace
