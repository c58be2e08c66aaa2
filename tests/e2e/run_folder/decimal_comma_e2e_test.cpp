// A comma written for a decimal point, as a spreadsheet pasted into an input gives it, in copies
// of finished gallery runs: where it leaves more numbers on its line than the line takes, the
// read refuses the line before the analyses, naming the text left and the comma, every earlier
// result as it was; every other refusal of such a line names the comma after its reason, at the
// line (not a value shifted by it at another line); a comment or a unit after the values read
// stays a warning naming the comma, and the run is the one without that text.
#include <gtest/gtest.h>

#include <string>

#include "../../support/broken_rule.hpp"
#include "../../support/warned_run.hpp"

namespace {

const GalleryRun kRiser = gallery("flexible_pipe", "flexible_pipe.inp");
const GalleryRun kStresses = gallery("flexible_pipe", "flexible_pipe_stresses.inp");
const GalleryRun kUmbilical = gallery("umbilical", "umbilical.inp");
const GalleryRun kRiserFatigue = gallery("flexible_pipe", "riser_fatigue.inp");
const GalleryRun kTimeSeries = gallery("flexible_pipe", "flexible_pipe_ts_bending.inp");
const GalleryRun kTabulation = gallery("umbilical", "umbilical_tabulation.inp");
const GalleryRun kExtreme = gallery("extreme_analysis", "riser_extreme.inp");
const GalleryRun kTcpExtreme = gallery("composite_pipe", "composite_pipe_extreme.inp");
const GalleryRun kDamping = gallery("modal_damping", "riser_damping.inp");

constexpr const char* kCrossSection = "Read cross-section data from file";

// The reason of a refusal for the pieces of a number that fill the values read.
constexpr const char* kSplit =
    "A comma within the values read splits a number in two and shifts every value after it into the next";

// The reason of a refusal for the text a comma left, and the note of the comma on the line after it.
std::string left(const std::string& values, const std::string& text, int column) {
  return "The line gives more than the " + values + " read: the text " + text + " from column " +
         std::to_string(column) + " on";
}
std::string with_note(const std::string& reason, const std::string& word, const std::string& parts) {
  return reason + "\n     " + word + " gives two values, " + parts + "; a decimal point is written \".\"";
}

class DecimalCommaRefusedTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(DecimalCommaRefusedTest, EndsTheRunBeforeItsAnalysesNamingTheLineAndTheComma) {
  expect_broken_rule_refused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DecimalCommaRefusedTest,
    ::testing::Values(
        // Read as 1 and 0E6, the loads would be a tension of 1 N.
        broken_line("AxialLoadsPastedWithTabs", kRiser, "flexible_pipe.inp", "1.0E6 0.0", "1,0E6\t0,0",
                    with_note(left("2 values", "0,0", 7), "1,0E6", "1 and 0E6"), ""),
        // A line of a step's group in the main input: a curvature of 0 and the angle 1 in place
        // of the curvature 0.1 at 90 degrees.
        broken_line("LoadCaseOfAGroup", kStresses, "flexible_pipe_stresses.inp", "1.0E6 0.0 0.1 90.0",
                    "1.0E6 0.0 0,1 90.0", with_note(left("4 values", "90.0", 15), "0,1", "0 and 1"), ""),
        broken_line("BorePressure", kRiser, "flexible_pipe.csd", "2.0e7 0.0", "2,0e7 0,0",
                    with_note(left("2 values", "0,0", 7), "2,0e7", "2 and 0e7"), kCrossSection),
        broken_line("PoissonsRatioOfTheSheath", kRiser, "flexible_pipe.csd",
                    "0.0832 0.008 3.0e8 0.45 2.5e7", "0.0832 0.008 3.0e8 0,45 2.5e7",
                    with_note(left("5 values", "2.5e7", 25), "0,45", "0 and 45"), kCrossSection),
        // A rule that the shifted values break is refused with the comma named after it.
        broken_line("SheathPastedWithTabsAndCommas", kRiser, "flexible_pipe.csd",
                    "0.0832 0.008 3.0e8 0.45 2.5e7", "0,0832\t0,008\t3,0e8\t0,45\t2,5e7",
                    with_note("The inner radius must be above 0; the line gives 0", "0,0832", "0 and 0832"),
                    kCrossSection),
        broken_line("WidthOfAComponent", kRiser, "flexible_pipe.csd", "RECTANGULAR 0.025 0.007 1.93e11 7.4e10",
                    "RECTANGULAR 0,025 0.007 1.93e11 7.4e10",
                    with_note("The width must be above 0; the line gives 0", "0,025", "0 and 025"), kCrossSection),
        // Read as 1 and 93e11, the moduli would be 1 Pa and 93e11 Pa, and 7.4e10 the stress
        // capacity that the line may leave out: the shift fills a value the user never wrote.
        broken_line("ModulusOfAComponentFillingItsStressCapacity", kRiser, "flexible_pipe.csd",
                    "RECTANGULAR 0.025 0.007 1.93e11 7.4e10", "RECTANGULAR 0.025 0.007 1,93e11 7.4e10",
                    with_note(kSplit, "1,93e11", "1 and 93e11"),
                    kCrossSection),
        // A sheath without its stress capacity: a Young's modulus of 3 Pa, a Poisson's ratio of 0
        // and 0.45 as the capacity.
        broken_line("ModulusOfASheathFillingItsStressCapacity", kRiser, "flexible_pipe.csd",
                    "0.0832 0.008 3.0e8 0.45 2.5e7", "0.0832 0.008 3,0e8 0.45",
                    with_note(kSplit, "3,0e8", "3 and 0e8"),
                    kCrossSection),
        // The pieces fill the line's values: a curve cut off at 1 cycle with a second slope of 0
        // (no damage at all), a load case at a curvature of 0 about the axis at 1 degree.
        broken_line("CutOffOfAnSnCurve", kRiserFatigue, "riser_sn_curves.lib", "11.764 3.0 1.0E6 5.0",
                    "11.764 3.0 1,0E6", with_note(kSplit, "1,0E6", "1 and 0E6"), "Read SN curve from file"),
        broken_line("CurvatureOfALoadCase", kStresses, "flexible_pipe_stresses.inp", "1.0E6 0.0 0.1 90.0",
                    "1.0E6 0.0 0,1", with_note(kSplit, "0,1", "0 and 1"), ""),
        // Refused at its own line, not at a check of the model at another.
        broken_line("ContactStiffnessOfTheUmbilical", kUmbilical, "umbilical.csd", "8.0e8 0.45", "8,0e8 0.45",
                    with_note(left("2 values", "0.45", 7), "8,0e8", "8 and 0e8"), kCrossSection),
        broken_line("TimeWindow", kRiserFatigue, "riser_fatigue.fat", "100.0 3700.0", "100,0 3700,0",
                    with_note(left("2 values", "3700,0", 7), "100,0", "100 and 0"),
                    "Read fatigue analysis data from file"),
        broken_line("EigenPeriod", kDamping, "riser_modes.dat", "4.3818", "4,3818",
                    with_note(left("1 value", "3818", 3), "4,3818", "4 and 3818"), "Read eigenmodes from file"),
        // The column in the line as the file holds it, its indent included.
        broken_line("TimeStep", kTimeSeries, "riser_bending_series.ts",
                    "     0.000   1.053491e+06   1.364061e-02  -4.143226e-03",
                    "     0,000   1.053491e+06   1.364061e-02  -4.143226e-03",
                    with_note(left("4 values", "-4.143226e-03", 43), "0,000", "0 and 000"),
                    "Read time series from file"),
        // Its pieces fill the four values: a time of 0 after 0, refused for the comma first.
        broken_line("TimeStepFilledByTheComma", kTimeSeries, "riser_bending_series.ts",
                    "     0.500   1.051881e+06   1.733794e-02  -4.230596e-03",
                    "     0,500   1.051881e+06   1.733794e-02",
                    with_note(kSplit, "0,500", "0 and 500"),
                    "Read time series from file"),
        broken_line("FunctionalLoadCase", kTcpExtreme, "riser_functional.flc", "0.0  150.0  0.0  0.0",
                    "0,0  150.0  0.0  0.0", with_note(left("4 values", "0.0", 18), "0,0", "0 and 0"),
                    "Read functional load cases from file"),
        broken_line("ElementCapacityCurveRow", kTabulation, "sd_tube_capacity.dat", "650.5 3200.0 0.27951 0.42704",
                    "650,5 3200.0 0.27951 0.42704", with_note(left("4 values", "0.42704", 22), "650,5", "650 and 5"),
                    "Read capacity curves of helix components"),
        broken_line("CrossSectionCapacityCurveRow", kExtreme, "riser_capacity.dat",
                    "400000.0 791000.0 0.33125 0.49749", "400000,0 791000.0 0.33125 0.49749",
                    with_note(left("4 values", "0.49749", 27), "400000,0", "400000 and 0"),
                    "Read extreme analysis data from file")),
    [](const auto& info) { return std::string(info.param.what); });

class DecimalCommaWarnedTest : public ::testing::TestWithParam<WarnedRun> {};

TEST_P(DecimalCommaWarnedTest, BeforeACommentIsWarnedOfAndTheRunIsTheOneWithoutIt) {
  expect_warned_run(GetParam());
}

// The values read are those of the gallery line; the comma is named beside the text not used.
INSTANTIATE_TEST_SUITE_P(
    Lines, DecimalCommaWarnedTest,
    ::testing::Values(
        WarnedRun{"BoundaryConditions", kRiser,
                  {{"flexible_pipe.inp", {{"\n0 1\n", "\n0,1 ** held\n"}}}}, {}, "Read main input file",
                  {{"** Warning in program QUELTA **", "flexible_pipe.inp", 7,
                    with_note("The text ** held from column 5 on is not used: the line gives more than the "
                              "2 values read",
                              "0,1", "0 and 1")}}},
        WarnedRun{"EigenmodeCounts", kDamping,
                  {{"riser_modes.dat", {{"\n3 21 1 1\n", "\n3,21 1 1 modes\n"}}}}, {},
                  "Modal damping assessment",
                  {{"** Warning in routine MODAL_DAMPING **", "riser_modes.dat", 6,
                    with_note("The text modes from column 10 on is not used: the line gives more than the "
                              "4 values read",
                              "3,21", "3 and 21")}}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
