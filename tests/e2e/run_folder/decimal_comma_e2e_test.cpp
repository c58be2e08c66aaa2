// A comma written for a decimal point, as a spreadsheet pasted into an input gives it, in copies
// of finished gallery runs: where it stands among the values read, whatever follows them (a
// unit, a comment, a word the line may end in), or where it leaves more numbers on its line than
// the line takes, the read refuses the line before the analyses, naming the comma (and the text
// left), every earlier result as it was; on a line of values separated by commas alone, a piece
// after a comma that no one writes as a value makes it such a comma; every other refusal of such
// a line names the comma after its reason, at the line (not a value shifted by it at another
// line), that of a `<count> <name>` line whose name is looked up after END included. After the
// digits of a count or a switch, or in a comment beyond the values, it stays a warning naming
// the comma, and the run is the one without that text.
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
const GalleryRun kHistogramFatigue = gallery("flexible_pipe", "riser_histogram_fatigue.inp");
const GalleryRun kThermal = gallery("flexible_pipe", "flexible_pipe_thermal.inp");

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
// The refusal of a helix component that a layer's type line names and the file does not define.
std::string not_defined(const std::string& component) {
  return "The helix component " + component +
         " is not defined: no HELIX COMPONENT of the file has that identifier";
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

// The pieces fill the values read, whatever stands after them: a unit or a comment says all the
// more that they were one number, and a word the line may end in (CAPACITY-CURVE) is no value.
INSTANTIATE_TEST_SUITE_P(
    WhateverFollows, DecimalCommaRefusedTest,
    ::testing::Values(
        // Run, it would be a tension of 1 N.
        broken_line("AxialLoadWithAUnit", kRiser, "flexible_pipe.inp", "1.0E6 0.0", "1,0E6 N",
                    with_note(kSplit, "1,0E6", "1 and 0E6"), ""),
        broken_line("BorePressureWithAUnit", kRiser, "flexible_pipe.csd", "2.0e7 0.0", "2,0e7 Pa",
                    with_note(kSplit, "2,0e7", "2 and 0e7"), kCrossSection),
        // A tape of Young's modulus 1, Poisson's ratio 0 and stress capacity 0.4.
        broken_line("TapeModulusBeforeAComment", kRiser, "flexible_pipe.csd", "0.0974 0.0015 1.0e9 0.40",
                    "0.0974 0.0015 1,0e9 0.40 ! PA11", with_note(kSplit, "1,0e9", "1 and 0e9"),
                    kCrossSection),
        broken_line("StripModulusBeforeCapacityCurve", kRiser, "flexible_pipe.csd",
                    "RECTANGULAR 0.025 0.007 1.93e11 7.4e10",
                    "RECTANGULAR 0.025 0.007 1,93e11 7.4e10 CAPACITY-CURVE",
                    with_note(kSplit, "1,93e11", "1 and 93e11"), kCrossSection),
        // A tube of Young's modulus 2 whose capacity curve would be dropped from the tabulation.
        broken_line("TubeModulusBeforeCapacityCurve", kTabulation, "umbilical.csd",
                    "POISSON-PIPE 0.0127 0.0015 2.0e11 0.3 3.45e7 0.0 CAPACITY-CURVE",
                    "POISSON-PIPE 0.0127 0.0015 2,0e11 0.3 3.45e7 0.0 CAPACITY-CURVE",
                    with_note(kSplit, "2,0e11", "2 and 0e11"), kCrossSection),
        // A window from 100 s to 0 s: not used, the whole series would be.
        broken_line("TimeWindowWithAUnit", kRiserFatigue, "riser_fatigue.fat", "100.0 3700.0", "100,0 s",
                    with_note(kSplit, "100,0", "100 and 0"), "Read fatigue analysis data from file"),
        broken_line("ReferenceThicknessWithAUnit", kRiserFatigue, "riser_sn_curves.lib", "25.0 0.2",
                    "25,0 mm", with_note(kSplit, "25,0", "25 and 0"), "Read SN curve from file"),
        broken_line("HistogramBinWithAUnit", kHistogramFatigue, "curvature_histogram.dat",
                    "  12000  -0.0020  0.0020  1200000.0  60.0", "  12000  -0.0020  0.0020  1200000,0 deg",
                    with_note(kSplit, "1200000,0", "1200000 and 0"), "Read histogram from file"),
        broken_line("ExtremeEstimationWithAUnit", kExtreme, "extreme.dat", "10800.0  0.57", "10800,0 s",
                    with_note(kSplit, "10800,0", "10800 and 0"), "Read extreme analysis data from file"),
        broken_line("CrossSectionCapacityRowBeforeAComment", kExtreme, "riser_capacity.dat",
                    "400000.0 791000.0 0.33125 0.49749", "400000,0 791000.0 0.33125 ! N, N, 1/m",
                    with_note(kSplit, "400000,0", "400000 and 0"), "Read extreme analysis data from file"),
        broken_line("TcpEstimationWithAUnit", kTcpExtreme, "composite_pipe_extreme.dat", "10800.0  0.57",
                    "10800,0 s", with_note(kSplit, "10800,0", "10800 and 0"),
                    "Read TCP LRFD extreme analysis data from file"),
        broken_line("FunctionalLoadCaseBeforeAComment", kTcpExtreme, "riser_functional.flc",
                    "0.0  150.0  0.0  0.0", "0,0  150.0  0.0 ! hang-off",
                    with_note(kSplit, "0,0", "0 and 0"), "Read functional load cases from file"),
        broken_line("EigenmodeLevelWithAUnit", kDamping, "riser_modes.dat", "    5.0      205000.0", "    5,0 m",
                    with_note(kSplit, "5,0", "5 and 0"), "Read eigenmodes from file"),
        broken_line("ElementCapacityRowBeforeAComment", kTabulation, "sd_tube_capacity.dat",
                    "650.5 3200.0 0.27951 0.42704", "650,5 3200.0 0.27951 ! second row",
                    with_note(kSplit, "650,5", "650 and 5"), "Read capacity curves of helix components"),
        broken_line("TimeStepBeforeAComment", kTimeSeries, "riser_bending_series.ts",
                    "     0.500   1.051881e+06   1.733794e-02  -4.230596e-03",
                    "     0,500   1.051881e+06   1.733794e-02 ! s N 1/m", with_note(kSplit, "0,500", "0 and 500"),
                    "Read time series from file"),
        // The thermal loads take exactly their two values: a unit is refused in any case, with the note.
        broken_line("ThermalExpansionWithAUnit", kThermal, "flexible_pipe_thermal.dat", "1.6E-5  40.0",
                    "1,6E-5 1/K",
                    with_note("The line gives more than its 2 values: the thermal expansion coefficient "
                              "and the temperature change",
                              "1,6E-5", "1 and 6E-5"),
                    "Read thermal loads from file")),
    [](const auto& info) { return std::string(info.param.what); });

// On a line of values separated by commas alone, a comma before a piece that no one writes as a
// value (a zero followed by digits or an exponent) is a decimal comma, and its two pieces are
// named; one before a piece written as a value separates values (the gallery lines above).
INSTANTIATE_TEST_SUITE_P(
    CommasAlone, DecimalCommaRefusedTest,
    ::testing::Values(
        // The torsion left out: 1 N and 0.
        broken_line("AxialForceAloneOnALineOfTwoValues", kRiser, "flexible_pipe.inp", "1.0E6 0.0", "1,0E6",
                    with_note(kSplit, "1,0E6", "1 and 0E6"), ""),
        broken_line("TapeModulusInASpreadsheetRow", kRiser, "flexible_pipe.csd", "0.0974 0.0015 1.0e9 0.40",
                    "0.0974,0.0015,1,0e9,0.40", with_note(kSplit, "1,0e9", "1 and 0e9"), kCrossSection),
        // Read as values, 0 and 25 would fill the width and the thickness: the width of 0 is refused,
        // naming the pieces.
        broken_line("StripWidthInASpreadsheetRow", kRiser, "flexible_pipe.csd",
                    "RECTANGULAR 0.025 0.007 1.93e11 7.4e10", "RECTANGULAR,0,025,0.007,1.93e11,7.4e10",
                    with_note("The width must be above 0; the line gives 0", "0,025", "0 and 025"),
                    kCrossSection)),
    [](const auto& info) { return std::string(info.param.what); });

// A comma after the count of a `<count> <name>` line splits the count and leaves the rest of the
// number in the name, which names nothing: the refusal at the line, found after END, names the
// comma; so does one in a number before the name (a pitch radius, a contact width).
INSTANTIATE_TEST_SUITE_P(
    NameLines, DecimalCommaRefusedTest,
    ::testing::Values(
        broken_line("CountOfATendonLayersType", kRiser, "flexible_pipe.csd", "1 Carcass strip",
                    "1,0 Carcass strip", with_note(not_defined("0 Carcass strip"), "1,0", "1 and 0"),
                    kCrossSection),
        broken_line("CountOfAContactLayersType", kUmbilical, "umbilical.csd", "3 Power core 95mm2",
                    "3,0 Power core 95mm2", with_note(not_defined("0 Power core 95mm2"), "3,0", "3 and 0"),
                    kCrossSection),
        broken_line("PitchRadiusOfAPitchLayersType", kUmbilical, "umbilical.csd", "6 0.04125 \\ SD tube 12.7mm",
                    "6 4,125e-2 \\ SD tube 12.7mm",
                    with_note(not_defined("\\ SD tube 12.7mm"), "4,125e-2", "4 and 125e-2"), kCrossSection),
        broken_line("ContactWidthOfAPitchLayersType", kUmbilical, "umbilical.csd", "3 0.0414 0.008 Filler 16mm",
                    "3 0.0414 8,0e-3 Filler 16mm",
                    with_note(not_defined("0e-3 Filler 16mm"), "8,0e-3", "8 and 0e-3"), kCrossSection),
        broken_line("CountOfAPitchLayersType", kUmbilical, "umbilical.csd", "3 0.0394 STRUCTURAL Fibre optic unit",
                    "3,0 0.0394 STRUCTURAL Fibre optic unit",
                    with_note("The pitch radius must be above 0; the line gives 0", "3,0", "3 and 0"), kCrossSection),
        // The fatigue data's element line: the layer number, then the component.
        broken_line("LayerOfAFatigueElement", kRiserFatigue, "riser_fatigue.fat", "7 Tensile armour wire 12x4",
                    "7,0 Tensile armour wire 12x4",
                    with_note("Helix component identifier....: 0 Tensile armour wire 12x4", "7,0", "7 and 0"),
                    "Read fatigue analysis data from file"),
        broken_line("LayerOfAHistogramFatigueElement", kHistogramFatigue, "riser_histogram_fatigue.fat",
                    "7 Tensile armour wire 12x4", "7,0 Tensile armour wire 12x4",
                    with_note("Helix component identifier....: 0 Tensile armour wire 12x4", "7,0", "7 and 0"),
                    "Read fatigue analysis data from file")),
    [](const auto& info) { return std::string(info.param.what); });

class DecimalCommaWarnedTest : public ::testing::TestWithParam<WarnedRun> {};

TEST_P(DecimalCommaWarnedTest, OfACountOrInACommentIsWarnedOfAndTheRunIsTheOneWithoutIt) {
  expect_warned_run(GetParam());
}

// After the digits of a count or a switch, or beyond the values read, a comma separates values:
// the values read are those of the gallery line, and the comma is named beside the text not used.
INSTANTIATE_TEST_SUITE_P(
    Lines, DecimalCommaWarnedTest,
    ::testing::Values(
        WarnedRun{"BoundaryConditions", kRiser,
                  {{"flexible_pipe.inp", {{"\n0 1\n", "\n0,1 ** held\n"}}}}, {}, "Read main input file",
                  {{"** Warning in program QUELTA **", "flexible_pipe.inp", 7,
                    with_note("The text ** held from column 5 on is not used: the line gives more than the "
                              "2 values read",
                              "0,1", "0 and 1")}}},
        // In a comment beyond the values it shifts none of them.
        WarnedRun{"InACommentAfterTheValues", kRiser,
                  {{"flexible_pipe.inp", {{"\n1.0E6 0.0\n", "\n1.0E6 0.0 ! was 1,5 MN\n"}}}}, {},
                  "Read main input file",
                  {{"** Warning in program QUELTA **", "flexible_pipe.inp", 9,
                    with_note("The text ! was 1,5 MN from column 11 on is not used: the line gives more "
                              "than the 2 values read",
                              "1,5", "1 and 5")}}},
        WarnedRun{"EigenmodeCounts", kDamping,
                  {{"riser_modes.dat", {{"\n3 21 1 1\n", "\n3,21 1 1 modes\n"}}}}, {},
                  "Modal damping assessment",
                  {{"** Warning in routine MODAL_DAMPING **", "riser_modes.dat", 6,
                    with_note("The text modes from column 10 on is not used: the line gives more than the "
                              "4 values read",
                              "3,21", "3 and 21")}}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
