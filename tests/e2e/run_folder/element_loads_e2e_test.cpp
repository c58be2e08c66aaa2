// Values whose loads in the axi-symmetric model are not finite numbers though the values are,
// each given once in the folder of a finished gallery run: a thermal entry of a cylinder layer
// and of a helix component, and a pressure of a sheath. The run ends before its analyses with
// every earlier result as it was, its error naming the file, the line and the value, where the
// analysis would have found no solution and named none of them. A value whose loads are numbers
// but which the solve cannot take ends the analysis, which names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../support/broken_rule.hpp"

namespace {

class ElementLoadsTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(ElementLoadsTest, EndTheRunBeforeItsAnalysesNamingTheLineAndTheValue) {
  expect_broken_rule_refused(GetParam());
}

BrokenRule thermal(const char* what, const char* line, const char* changed, const char* reason) {
  return broken_line(what, gallery("flexible_pipe", "flexible_pipe_thermal.inp"), "flexible_pipe_thermal.dat",
                     line, changed, reason, "Read thermal loads from file");
}

INSTANTIATE_TEST_SUITE_P(
    Values, ElementLoadsTest,
    ::testing::Values(
        // E A cte dt of the pressure sheath and of a Zeta wire, beyond the numbers.
        thermal("ThermalExpansionOfACylinderLayer", "1.3E-4  37.0", "1e300  37.0",
                "The thermal expansion coefficient 1e+300 makes the thermal load of layer 2 not a finite number"),
        thermal("ThermalExpansionOfAHelixComponent", "1.2E-5  33.0", "1e300  33.0",
                "The thermal expansion coefficient 1e+300 makes the thermal load of layer 3 not a finite number"),
        // The pressure sheath under 1e308 Pa: its radial line load 2 pi r p is no number, though
        // the end cap, pi r^2 p, is.
        broken_line("InnerPressureOfTheSheath", gallery("flexible_pipe", "flexible_pipe.inp"), "flexible_pipe.csd",
                    "2.0e7 0.0", "1e308 0.0",
                    "The inner pressure 1e+308 makes the radial load of the pressures of layer 2 not a finite number",
                    "Read cross-section data from file")),
    [](const auto& info) { return std::string(info.param.what); });

// Temperature changes whose loads are numbers, but that ask of the sheath a response beyond
// the bounds of the solver's unknowns: the analysis ends, giving the solver's reason and naming
// the load and the value behind it with its file and line. At 1e300 the solver's numbers fail;
// at 1e20 it finds an optimum with the sheath's response held on the bound, no solution of the
// model, which was once written as the run's result.
struct UnsolvableLoad {
  const char* what;
  const char* change;
  const char* as_named;  // the change as the error names it
  const char* solver_reason;
};

class UnsolvableLoadTest : public ::testing::TestWithParam<UnsolvableLoad> {};

TEST_P(UnsolvableLoadTest, EndsTheAnalysisNamingTheLoadAndTheValueBehindIt) {
  const UnsolvableLoad& c = GetParam();
  ScratchFolder folder("element_loads");
  const std::filesystem::path at =
      finished_run(folder, gallery("flexible_pipe", "flexible_pipe_thermal.inp"));
  const int line = replace_line(at / "flexible_pipe_thermal.dat", "1.3E-4  37.0",
                                std::string("1.3E-4  ") + c.change);
  const QueltaRun r = run_quelta(at, {"-b", "flexible_pipe_thermal.inp"});
  EXPECT_EQ(r.exit_status, 1) << r.errors;
  const std::string log = file_text(at / "quelta.log");
  const size_t block = log.find("     ** Error in routine RIZODO3 **\n");
  ASSERT_NE(block, std::string::npos) << log;
  const std::string error = log.substr(block, log.find("\n\n", block + 1) - block);
  EXPECT_NE(error.find("\n     The solver of the axi-symmetric model found no solution: " +
                       std::string(c.solver_reason) + "\n"),
            std::string::npos)
      << error;
  EXPECT_NE(error.find("\n     The thermal load of layer 2, "), std::string::npos) << error;
  EXPECT_NE(error.find("\n     The value behind it: the temperature change " +
                       std::string(c.as_named) +
                       " in line " + std::to_string(line) + " of flexible_pipe_thermal.dat"),
            std::string::npos)
      << error;
  // The main input's axial force of 1e6 is no part of what the solve cannot take.
  EXPECT_EQ(error.find("the axial force"), std::string::npos) << error;
  EXPECT_NE(log.find("ERROR   :   Axis-symmetrical analysis"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UnsolvableLoadTest,
    ::testing::Values(
        UnsolvableLoad{"BeyondTheSolversNumbers", "1e300", "1e+300",
                       "the accuracy of the numbers does not suffice"},
        UnsolvableLoad{"HeldOnTheBoundOfAnUnknown", "1e20", "1e+20",
                       "an unknown reached its bound, 0.10000E+11 in size"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
