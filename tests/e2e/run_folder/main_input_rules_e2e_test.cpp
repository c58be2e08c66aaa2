// The rules and domains of the main input's analysis groups, each broken once in the folder of
// a finished gallery run: the run ends before its analyses with every earlier result as it
// was, its error naming the main input file, the line and the rule.
#include <gtest/gtest.h>

#include "../../support/broken_rule.hpp"

namespace {

// The fixture is empty: it only ties the suite to `BrokenRule`, so that googletest runs the body
// below once for each entry of the list at the end of the file. A new rule needs a new entry there
// and no new test body.
class MainInputRulesTest : public ::testing::TestWithParam<BrokenRule> {};

// The whole check lies in the shared helper. It also returns the run's log, which `NulTest`
// searches further; here the expected reason held by the parameter is enough, so the result is
// dropped.
TEST_P(MainInputRulesTest, EndsTheRunBeforeItsAnalysesNamingTheLineAndTheRule) {
  expect_broken_rule_refused(GetParam());
}

// The cases that use this run go through `tabulation()` below, which fixes the run and its input
// file. The runs are constants because several cases start from the same one.
const GalleryRun kTabulation = gallery("flexible_pipe", "flexible_pipe_tabulation.inp");
const GalleryRun kStresses = gallery("flexible_pipe", "flexible_pipe_stresses.inp");
// The second value of this run's line is the number of helix positions, 13 as it stands. The cases
// put 1 and 101 there, just outside the range from 2 to 100.
const GalleryRun kHelixBending = gallery("flexible_pipe", "flexible_pipe_helix_bending.inp");
// The line "10.0 100 3 3.6E7 3.6E7" gives the period, the time steps per period, the number of
// periods and the viscosities. Each bitumen case changes one of these and leaves the others valid,
// so that no other rule can answer first.
const GalleryRun kBitumen = gallery("umbilical", "umbilical_bitumen_bending.inp");
const GalleryRun kDamping = gallery("modal_damping", "riser_damping.inp");
const GalleryRun kUmbilical = gallery("umbilical", "umbilical.inp");

// `line` is the text as the input file has it and `changed` is what replaces it. `reason` must
// show numbers as the program prints them, not as the input writes them: "21 0.0 2.0E6" turned
// into "21 2.0E6 0.0" is refused with "above the first, 2e+06; the line gives 0". The empty last
// argument stands where cases of other input files name the reading step.
BrokenRule tabulation(const char* what, const char* line, const char* changed, const char* reason) {
  return broken_line(what, kTabulation, "flexible_pipe_tabulation.inp", line, changed, reason, "");
}
// The blanks in `line` count: the tensions are "0.0     2.0E6", with five between them. A line "2"
// gives the number of tensions, but the plot group of the same file has a "2" as its count of
// modes too. The plot case therefore changes the heading instead, putting 57 on a new line under
// it, and its final argument 1 places the error one line below the heading.
BrokenRule damping(const char* what, const char* line, const char* changed, const char* reason) {
  return broken_line(what, kDamping, "riser_damping.inp", line, changed, reason, "");
}

// Ranges are tried just past their ends, such as 0 and 201 for 1 to 200 tension levels. The lambda
// at the end makes `what` the last part of the test name, so each `what` must be unique in this
// list and hold only letters, digits or underscores, or googletest refuses it.
INSTANTIATE_TEST_SUITE_P(
    Groups, MainInputRulesTest,
    ::testing::Values(
        broken_line("BendingUpToNoCurvature", kUmbilical, "umbilical.inp", "0.002", "-0.002",
                   "The curvature must be above 0; the line gives -0.002", ""),
        // The stress tabulation: levels, positions and usage factors.
        tabulation("TensionLevelsAboveTheirRoom", "21 0.0 2.0E6", "201 0.0 2.0E6",
                   "The number of tension levels must be from 1 to 200; the line gives 201"),
        tabulation("NoTensionLevel", "21 0.0 2.0E6", "0 0.0 2.0E6",
                   "The number of tension levels must be from 1 to 200; the line gives 0"),
        tabulation("TensionLevelsThatDecrease", "21 0.0 2.0E6", "21 2.0E6 0.0",
                   "The last tension level must be above the first, 2e+06; the line gives 0"),
        tabulation("CurvatureLevelsOfOneValue", "21 0.0 1.0", "21 1.0 1.0",
                   "The last curvature level must be above the first, 1; the line gives 1"),
        tabulation("NoHelixPosition", "17", "0",
                   "The number of helix positions must be 1 or more; the line gives 0"),
        tabulation("UsageFactorsAboveTheirRoom", "2", "11",
                   "The number of usage factors must be from 0 to 10; the line gives 11"),
        tabulation("UsageFactorsThatDecrease", "0.67 1.0", "1.0 0.67",
                   "The usage factors must increase; 0.67 follows 1"),
        tabulation("UsageFactorOfZero", "0.67 1.0", "0.0 1.0",
                   "The first usage factor must be above 0; the line gives 0"),
        // The stress components' load cases.
        broken_line("NoLoadCase", kStresses, "flexible_pipe_stresses.inp", "3", "0",
                   "The number of load cases must be from 1 to 20; the line gives 0", ""),
        broken_line("LoadCasesAboveTheirRoom", kStresses, "flexible_pipe_stresses.inp", "3", "21",
                   "The number of load cases must be from 1 to 20; the line gives 21", ""),
        // The helix element bending analyses.
        broken_line("OneHelixPosition", kHelixBending, "flexible_pipe_helix_bending.inp",
                   "360.0 13 0.0 0.05 0.006 0.002", "360.0 1 0.0 0.05 0.006 0.002",
                   "The number of helix positions must be from 2 to 100; the line gives 1", ""),
        broken_line("HelixPositionsAboveTheirRoom", kHelixBending, "flexible_pipe_helix_bending.inp",
                   "360.0 13 0.0 0.05 0.006 0.002", "360.0 101 0.0 0.05 0.006 0.002",
                   "The number of helix positions must be from 2 to 100; the line gives 101", ""),
        broken_line("BitumenPeriodOfZero", kBitumen, "umbilical_bitumen_bending.inp",
                   "10.0 100 3 3.6E7 3.6E7", "0.0 100 3 3.6E7 3.6E7",
                   "The bitumen period must be above 0; the line gives 0", ""),
        broken_line("BitumenWithoutTimeSteps", kBitumen, "umbilical_bitumen_bending.inp",
                   "10.0 100 3 3.6E7 3.6E7", "10.0 0 3 3.6E7 3.6E7",
                   "The number of time steps per period must be 1 or more; the line gives 0", ""),
        broken_line("BitumenWithoutPeriods", kBitumen, "umbilical_bitumen_bending.inp",
                   "10.0 100 3 3.6E7 3.6E7", "10.0 100 0 3.6E7 3.6E7",
                   "The number of periods must be 1 or more; the line gives 0", ""),
        broken_line("NegativeBitumenViscosity", kBitumen, "umbilical_bitumen_bending.inp",
                   "10.0 100 3 3.6E7 3.6E7", "10.0 100 3 3.6E7 -3.6E7",
                   "The bitumen viscosity must be 0 or more; the line gives -3.6e+07", ""),
        // The modal damping and its plot.
        damping("NegativeGridPoints", "101", "-1",
                "The number of grid points must be 0 or more; the line gives -1"),
        damping("NoStickStiffness", "5.0E6  5.0E4", "0.0  0.0",
                "The EI stick must be above 0; the line gives 0"),
        damping("SlipStifferThanStick", "5.0E6  5.0E4", "5.0E4  5.0E6",
                "The EI slip must be from 0 to EI stick; the line gives 5e+06"),
        damping("NoTension", "2", "0", "The number of tensions must be from 1 to 104; the line gives 0"),
        damping("TensionsAboveTheirRoom", "2", "105",
                "The number of tensions must be from 1 to 104; the line gives 105"),
        damping("RepeatedTension", "0.0     2.0E6", "2.0E6     2.0E6",
                "The tensions must all increase or all decrease; 2e+06 follows 2e+06"),
        damping("NegativeSlipCurvature", "1.0E-4  6.0E-4", "-1.0E-4  6.0E-4",
                "The slip curvature must be 0 or more; the line gives -0.0001"),
        damping("NoAmplitudeStep", "10  1.0  0.4", "0  1.0  0.4",
                "The number of amplitude steps must be 1 or more; the line gives 0"),
        damping("AmplitudeRatioOfZero", "10  1.0  0.4", "10  0.0  0.4",
                "The largest amplitude ratio must be above 0; the line gives 0"),
        damping("DiameterOfZero", "10  1.0  0.4", "10  1.0  0.0",
                "The diameter must be above 0; the line gives 0"),
        broken_line("PlotOfModesAboveTheirRoom", kDamping, "riser_damping.inp", "MODAL DAMPING PLOT",
                   "MODAL DAMPING PLOT\n57", "The number of modes must be from 0 to 56; the line gives 57",
                   "", 1),
        damping("PlotOfModeZero", "1 3", "0 3", "The mode number must be 1 or more; the line gives 0")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
