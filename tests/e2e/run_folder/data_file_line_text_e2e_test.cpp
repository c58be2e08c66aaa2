// Every character of a line of the data files without keywords of their own (thermal loads,
// capacity curves, functional load cases, eigenmodes, helix bending time series) is read as
// written or named, in copies of gallery runs: text beyond a line's values is warned of at its
// line and column under the reader's heading, and the run is the one without it; a keyword of
// the main input (or the file's END) where a value or an identifier stands, and a thermal line of
// more than its two values, are refused at their line with every earlier result as it was.
#include <gtest/gtest.h>

#include <string>

#include "../../support/broken_rule.hpp"
#include "../../support/warned_run.hpp"

namespace {

std::string not_used(const std::string& text, int column, int values) {
  return "The text " + text + " from column " + std::to_string(column) +
         " on is not used: the line gives more than the " + std::to_string(values) + " values read";
}

const GalleryRun kThermal = gallery("flexible_pipe", "flexible_pipe_thermal.inp");
const GalleryRun kTimeSeries = gallery("flexible_pipe", "flexible_pipe_ts_bending.inp");
const GalleryRun kTabulation = gallery("umbilical", "umbilical_tabulation.inp");
const GalleryRun kExtreme = gallery("extreme_analysis", "riser_extreme.inp");
const GalleryRun kTcpExtreme = gallery("composite_pipe", "composite_pipe_extreme.inp");
const GalleryRun kDamping = gallery("modal_damping", "riser_damping.inp");

// A read before the analyses warns on the status line of its step.
class DataFileLineTextTest : public ::testing::TestWithParam<WarnedRun> {};

TEST_P(DataFileLineTextTest, IsWarnedOfAtItsLineAndTheRunIsTheOneWithoutIt) {
  expect_warned_run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DataFileLineTextTest,
    ::testing::Values(
        WarnedRun{"EigenmodeCountsWithAValueTooMany", kDamping,
                  {{"riser_modes.dat", {{"\n3 21 1 1\n", "\n3 21 1 1 0\n"}}}}, {},
                  "Modal damping assessment",
                  {{"** Warning in routine MODAL_DAMPING **", "riser_modes.dat", 6, not_used("0", 10, 4)}}},
        // The column is counted in the line as the file holds it, its indent included.
        WarnedRun{"TimeStepWithAValueTooMany", kTimeSeries,
                  {{"riser_bending_series.ts",
                    {{"-4.230596e-03\n", "-4.230596e-03  7.0\n"}}}},
                  {}, "Helix element bending timeseries analysis",
                  {{"** Warning in routine HELIX_TS_BENDING **", "riser_bending_series.ts", 4,
                    not_used("7.0", 58, 4)}}},
        WarnedRun{"FunctionalLoadCaseWithAValueTooMany", kTcpExtreme,
                  {{"riser_functional.flc", {{"0.0  150.0  0.0  0.0\n", "0.0  150.0  0.0  0.0 1.0\n"}}}},
                  {}, "Read TCP LRFD extreme analysis data from file",
                  {{"** Warning in routine TCP_EXTREME_ANALYSIS **", "riser_functional.flc", 4,
                    not_used("1.0", 22, 4)}}},
        WarnedRun{"ElementCapacityCurveRowWithAValueTooMany", kTabulation,
                  {{"sd_tube_capacity.dat", {{"650.5 3200.0 0.27951 0.42704\n", "650.5 3200.0 0.27951 0.42704 0.5\n"}}}},
                  {}, "Stress tabulation & capacity curve",
                  {{"** Warning in routine READ_HE_CAPACITY_CURVE_DATAFILE **", "sd_tube_capacity.dat", 14,
                    not_used("0.5", 30, 4)}}},
        WarnedRun{"CrossSectionCapacityCurveRowWithAValueTooMany", kExtreme,
                  {{"riser_capacity.dat",
                    {{"400000.0 791000.0 0.33125 0.49749\n", "400000.0 791000.0 0.33125 0.49749 0.5\n"}}}},
                  {}, "Read extreme analysis data from file",
                  {{"** Warning in routine READ_CC_CAPACITY_CURVE_DATAFILE **", "riser_capacity.dat", 10,
                    not_used("0.5", 35, 4)}}}),
    [](const auto& info) { return std::string(info.param.what); });

class DataFileLineRefusedTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(DataFileLineRefusedTest, EndsTheRunBeforeItsAnalysesNamingTheLineAndWhy) {
  expect_broken_rule_refused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DataFileLineRefusedTest,
    ::testing::Values(
        // Two values read past a decimal comma would be others than those meant.
        broken_line("ThermalLineWithADecimalComma", kThermal, "flexible_pipe_thermal.dat", "1.3E-4  37.0",
                    "1,3E-4  37.0",
                    "The line gives more than its 2 values: the thermal expansion coefficient and the "
                    "temperature change\n     1,3E-4 gives two values, 1 and 3E-4; a decimal point is "
                    "written \".\"",
                    "Read thermal loads from file"),
        broken_line("ThermalKeywordForAnIdentifier", kThermal, "flexible_pipe_thermal.dat", "Zeta wire",
                    "FOLDER",
                    "The line is the keyword FOLDER, where the file expects the identifier of a component "
                    "type of layer 3",
                    "Read thermal loads from file"),
        broken_line("EigenmodeKeywordForAPeriod", kDamping, "riser_modes.dat", "4.3818", "END",
                    "The line is the keyword END, where the file expects the eigen period",
                    "Read eigenmodes from file"),
        broken_line("TimeSeriesKeywordForAStep", kTimeSeries, "riser_bending_series.ts",
                    "     0.000   1.053491e+06   1.364061e-02  -4.143226e-03", "FOLDER",
                    "The line is the keyword FOLDER, where the file expects the time",
                    "Read time series from file"),
        broken_line("FunctionalEndForADataLine", kTcpExtreme, "riser_functional.flc", "0.0  150.0  0.0  0.0",
                    "END", "The line is the keyword END, where the file expects the vertical coordinate",
                    "Read functional load cases from file"),
        broken_line("CapacityCurveKeywordForACount", kTabulation, "sd_tube_capacity.dat", "11", "END",
                    "The line is the keyword END, where the file expects the number of tension levels",
                    "Read capacity curves of helix components")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
