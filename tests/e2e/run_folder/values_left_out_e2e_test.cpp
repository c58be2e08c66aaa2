// A value left out of a line that has no default is a read error, never a 0 or an earlier
// value: a run in the folder of a finished gallery run, with one value left out of a line of
// its main input or of one of its data files, ends before its analyses with exit status 1,
// its error naming the file, the line and the value, and every result of the earlier run as it
// was.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../../support/ended_before_analyses.hpp"
#include "../../support/file_text.hpp"
#include "../../support/finished_gallery_run.hpp"
#include "../../support/folder_snapshot.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/refused_read.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

struct LeftOutCase {
  const char* what;
  GalleryRun run;
  std::string file;     // the file with the line
  std::string line;     // its line as the gallery has it
  std::string changed;  // the line with a value left out
  std::string detail;   // the error's line that names the value
  std::string read;     // the status text of the read that fails; "": the main input's
};

class ValuesLeftOutTest : public ::testing::TestWithParam<LeftOutCase> {};

TEST_P(ValuesLeftOutTest, EndTheRunBeforeItsAnalysesNamingTheValue) {
  const LeftOutCase& c = GetParam();
  ScratchFolder folder("values_left_out");
  const fs::path at = finished_run(folder, c.run);
  const int line = replace_line(at / c.file, c.line, c.changed);
  // The error block names the value left out besides the file and the line.
  expect_refused_by_its_read(at, c.run.main_input, {c.file, line, c.detail, c.read});
}

const GalleryRun kRiserFatigue = gallery("flexible_pipe", "riser_fatigue.inp");
const GalleryRun kRiserExtreme = gallery("extreme_analysis", "riser_extreme.inp");
const GalleryRun kCompositeExtreme = gallery("composite_pipe", "composite_pipe_extreme.inp");

INSTANTIATE_TEST_SUITE_P(
    Lines, ValuesLeftOutTest,
    ::testing::Values(
        // The capacity curve's second usage factor: read as 0, the riser at three times its
        // capacity would be within it.
        LeftOutCase{"UsageFactor", kRiserExtreme, "riser_capacity.dat", "0.67 1.0", "0.67",
                    "The line gives 1 value; 2 are needed: the usage factor 2 is missing",
                    "Read extreme analysis data from file"},
        LeftOutCase{"HelixBendingX3", gallery("flexible_pipe", "flexible_pipe_helix_bending.inp"),
                    "flexible_pipe_helix_bending.inp", "360.0 13 0.0 0.05 0.006 0.002",
                    "360.0 13 0.0 0.05 0.006",
                    "The line gives 5 values; 6 are needed: the x3 of the reported point is "
                    "missing",
                    ""},
        LeftOutCase{"TimeSeriesBendingX3", gallery("flexible_pipe", "flexible_pipe_ts_bending.inp"),
                    "flexible_pipe_ts_bending.inp", "45.0 0.006 0.002", "45.0 0.006",
                    "The line gives 2 values; 3 are needed: the x3 of the reported point is "
                    "missing",
                    ""},
        LeftOutCase{"BitumenViscosity", gallery("umbilical", "umbilical_bitumen_bending.inp"),
                    "umbilical_bitumen_bending.inp", "10.0 100 3 3.6E7 3.6E7", "10.0 100 3 3.6E7",
                    "The line gives 4 values; 5 are needed: the bitumen viscosity is missing", ""},
        LeftOutCase{"ModalDampingEISlip", gallery("modal_damping", "riser_damping.inp"),
                    "riser_damping.inp", "5.0E6  5.0E4", "5.0E6",
                    "The line gives 1 value; 2 are needed: the bending stiffness in slip (EI "
                    "slip) is missing",
                    ""},
        LeftOutCase{"UsageFactorOfTheTabulation",
                    gallery("flexible_pipe", "flexible_pipe_tabulation.inp"),
                    "flexible_pipe_tabulation.inp", "0.67 1.0", "0.67",
                    "The line gives 1 value; 2 are needed: the usage factor 2 is missing", ""},
        LeftOutCase{"MeanStressReferenceStrength", kRiserFatigue, "riser_fatigue.fat", "1 1500.0",
                    "1", "The line gives 1 value; 2 are needed: the reference strength is missing",
                    "Read fatigue analysis data from file"},
        LeftOutCase{"ConditionProbability", kRiserFatigue, "riser_conditions.inp", "0.42", "",
                    "The line is blank; it must give the probability of the condition",
                    "Read short-term fatigue conditions from file"},
        LeftOutCase{"ExtremePercentile", kRiserExtreme, "extreme.dat", "10800.0  0.57", "10800.0",
                    "The line gives 1 value; 2 are needed: the percentile is missing",
                    "Read extreme analysis data from file"},
        LeftOutCase{"TcpInterpolationLevels", kCompositeExtreme, "composite_pipe_extreme.dat",
                    "10", "", "The line is blank; it must give the number of interpolation levels",
                    "Read TCP LRFD extreme analysis data from file"},
        LeftOutCase{"FunctionalCurvature", kCompositeExtreme, "riser_functional.flc",
                    "0.0  150.0  0.0  0.0", "0.0  150.0  0.0",
                    "The line gives 3 values; 4 are needed: the functional curvature about z is "
                    "missing",
                    "Read functional load cases from file"},
        LeftOutCase{"EigenmodeLevelTension", gallery("modal_damping", "riser_damping.inp"),
                    "riser_modes.dat", "    5.0      205000.0", "    5.0",
                    "The line gives 1 value; 2 are needed: the effective tension is missing",
                    "Read eigenmodes from file"},
        LeftOutCase{"HistogramDirection", gallery("flexible_pipe", "riser_histogram_fatigue.inp"),
                    "curvature_histogram.dat", "1200000  -0.0004  0.0004   950000.0   0.0",
                    "1200000  -0.0004  0.0004   950000.0",
                    "The line gives 4 values; 5 are needed: the direction of the curvature axis "
                    "is missing",
                    "Read histogram from file"},
        LeftOutCase{"TimeSeriesCurvature", gallery("flexible_pipe", "flexible_pipe_ts_bending.inp"),
                    "riser_bending_series.ts",
                    "     0.500   1.051881e+06   1.733794e-02  -4.230596e-03",
                    "     0.500   1.051881e+06   1.733794e-02",
                    "The line gives 3 values; 4 are needed: the curvature about the 3-axis is "
                    "missing",
                    "Read time series from file"}),
    [](const auto& info) { return std::string(info.param.what); });

// The conditions of the finished fatigue run taken from it by a run that asks for four values
// a result (the short-term uncertainty), where its damage files keep two: the first data line
// of the first condition's damage file is the error, no 0 for the values it lacks.
TEST(ValuesLeftOut, ADamageFileWithoutTheValuesARunAsksForEndsTheRunBeforeItsAnalyses) {
  ScratchFolder folder("values_left_out");
  const fs::path at = finished_run(folder, kRiserFatigue);
  replace_line(at / "riser_conditions.inp", "SHORT TERM CONDITIONS",
               "SHORT TERM UNCERTAINTY ASSESSMENT\n100 1\nREAD SHORT TERM FATIGUE DAMAGE\n"
               "SHORT TERM CONDITIONS");
  // Without the condition's trace, which would refuse it first for the other assessment.
  fs::remove(at / "hs1_tp6_trace.txt");
  expect_refused_by_its_read(at, kRiserFatigue.main_input,
                             {"hs1_tp6.sfd", 3, "The line gives 2 values; 4 are needed",
                              "Read short-term fatigue damage files"});
}

}  // namespace
