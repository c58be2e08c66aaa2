// The empty cells of a spreadsheet row pasted into an input, in copies of gallery runs: cells
// after the row's last value are passed over without a word, and an empty cell between commas is
// a value left out, which takes what a value left out takes where the line may leave it out (a
// stress capacity: none; a torsional moment or the start of a time window: their defaults): the
// run is that of the line without the cells, or with the value left out written as its default.
// Where the line may not leave it out, the read refuses the line before the analyses, naming
// the value and the cell's column, every earlier result as it was: a thermal entry's value and a
// safety class a cell further on too. A leading empty cell, the
// keyword column of a sheet, that moves a number beyond the values read is refused the same
// way: every value stood one cell after its own.
#include <gtest/gtest.h>

#include <string>

#include "../../support/broken_rule.hpp"
#include "../../support/warned_run.hpp"

namespace {

const GalleryRun kRiser = gallery("flexible_pipe", "flexible_pipe.inp");
const GalleryRun kStresses = gallery("flexible_pipe", "flexible_pipe_stresses.inp");
const GalleryRun kRiserFatigue = gallery("flexible_pipe", "riser_fatigue.inp");
const GalleryRun kTabulation = gallery("umbilical", "umbilical_tabulation.inp");
const GalleryRun kThermal = gallery("flexible_pipe", "flexible_pipe_thermal.inp");
const GalleryRun kTcpExtreme = gallery("composite_pipe", "composite_pipe_extreme.inp");

// The refusal of a leading empty cell that moved the values read.
std::string moved(const std::string& values, const std::string& text, int column) {
  return "The line gives more than the " + values + " read: the text " + text + " from column " +
         std::to_string(column) +
         " on\n     The cell at column 1 is empty and moves every value of the line one cell on: remove it";
}

constexpr const char* kCrossSection = "Read cross-section data from file";

class EmptyCellsReadTest : public ::testing::TestWithParam<WarnedRun> {};

TEST_P(EmptyCellsReadTest, AreReadAsTheValuesLeftOutWithoutAWord) {
  expect_warned_run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, EmptyCellsReadTest,
    ::testing::Values(
        // The tape's stress capacity left out, as the gallery line leaves it.
        WarnedRun{"TapeCapacityLeftAsEmptyCells", kRiser,
                  {{"flexible_pipe.csd", {{"0.0974 0.0015 1.0e9 0.40\n", "0.0974,0.0015,1.0e9,0.40,,\n"}}}},
                  {}, "", {}},
        WarnedRun{"WireCapacityLeftAsEmptyCells", kRiser,
                  {{"flexible_pipe.csd",
                    {{"RECTANGULAR 0.012 0.004 2.07e11 7.96e10 9.0e8\n",
                      "RECTANGULAR,0.012,0.004,2.07e11,7.96e10,,\n"}}}},
                  {{"flexible_pipe.csd",
                    {{"RECTANGULAR 0.012 0.004 2.07e11 7.96e10 9.0e8\n",
                      "RECTANGULAR 0.012 0.004 2.07e11 7.96e10\n"}}}},
                  "", {}},
        // A read of the line's values: the torsional moment left out takes 0.
        WarnedRun{"TorsionalMomentAsAnEmptyCell", kRiser,
                  {{"flexible_pipe.inp", {{"\n1.0E6 0.0\n", "\n1.0E6,,\n"}}}}, {}, "", {}},
        // The start of the window left out takes 0.
        WarnedRun{"WindowStartAsAnEmptyCell", kRiserFatigue,
                  {{"riser_fatigue.fat", {{"\n100.0 3700.0\n", "\n,3700.0,,\n"}}}},
                  {{"riser_fatigue.fat", {{"\n100.0 3700.0\n", "\n0.0 3700.0\n"}}}}, "", {}},
        WarnedRun{"CapacityCurveRowWithEmptyCellsAfterIt", kTabulation,
                  {{"sd_tube_capacity.dat",
                    {{"\n650.5 3200.0 0.27951 0.42704\n", "\n650.5,3200.0,0.27951,0.42704,,,\n"}}}},
                  {}, "", {}}),
    [](const auto& info) { return std::string(info.param.what); });

class EmptyCellsRefusedTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(EmptyCellsRefusedTest, EndTheRunBeforeItsAnalysesNamingTheValueAndTheColumn) {
  expect_broken_rule_refused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, EmptyCellsRefusedTest,
    ::testing::Values(
        broken_line("SheathModulus", kRiser, "flexible_pipe.csd", "0.0832 0.008 3.0e8 0.45 2.5e7",
                    "0.0832,0.008,,3.0e8,0.45", "The cell at column 14 is empty: the Young's modulus is missing",
                    kCrossSection),
        broken_line("WireWidth", kRiser, "flexible_pipe.csd", "RECTANGULAR 0.012 0.004 2.07e11 7.96e10 9.0e8",
                    "RECTANGULAR,,0.012,0.004,2.07e11,7.96e10",
                    "The cell at column 13 is empty: the width is missing", kCrossSection),
        broken_line("CountOfATendonLayersType", kRiser, "flexible_pipe.csd", "1 Carcass strip", ",Carcass strip",
                    "The cell at column 1 is empty: the number of elements is missing", kCrossSection),
        // A read of the line's values.
        broken_line("TorsionalMomentOfALoadCase", kStresses, "flexible_pipe_stresses.inp",
                    "1.0E6 0.0 0.1 90.0", "1.0E6,,0.1,90.0",
                    "The cell at column 7 is empty: the torsional moment is missing", ""),
        broken_line("SlopeOfAnSnCurve", kRiserFatigue, "riser_sn_curves.lib", "11.764 3.0 1.0E6 5.0",
                    "11.764,,1.0E6,5.0", "The cell at column 8 is empty: the slope m1 is missing",
                    "Read SN curve from file"),
        broken_line("SegmentOfAGeneralSnCurve", kRiserFatigue, "riser_sn_curves.lib",
                    "15.117 4.0 1.0E7 5.0 1.0E13", "15.117,4.0,,5.0,1.0E13",
                    "The cell at column 12 is empty: the cycles where segment 1 ends is missing",
                    "Read SN curve from file"),
        // Run, a tension of 0 and a torque of 1000 kN m.
        broken_line("AxialLoadsMovedOneCell", kRiser, "flexible_pipe.inp", "1.0E6 0.0", ",1.0E6,0.0",
                    moved("2 values", "0.0", 8), ""),
        // Run, a window of 0 to 100 s.
        broken_line("TimeWindowMovedOneCell", kRiserFatigue, "riser_fatigue.fat", "100.0 3700.0",
                    ",100.0,3700.0", moved("2 values", "3700.0", 8), "Read fatigue analysis data from file"),
        broken_line("TemperatureChangeOfAThermalEntry", kThermal, "flexible_pipe_thermal.dat", "1.6E-5  40.0",
                    "1.6E-5,,40.0", "The cell at column 8 is empty: the temperature change is missing",
                    "Read thermal loads from file"),
        broken_line("SafetyClassOfACompositePipe", kTcpExtreme, "composite_pipe_extreme.dat", "NORMAL", ",NORMAL",
                    "The safety class must be LOW, NORMAL or HIGH\n     The cell at column 1 is empty: the safety "
                    "class is missing",
                    "Read TCP LRFD extreme analysis data from file")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
