// An analysis that ends in an error, each in the folder of a finished gallery run with one value
// changed that only that analysis takes: none of its outputs stands after it (what it wrote
// before the error is removed, the finished run's others were cleared before it began: no
// plot, table or series cut short stays beside the record), the log names every file removed,
// the listings that hold the error stay, and every other file of the folder is the finished
// run's as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "../../support/finished_gallery_run.hpp"
#include "../../support/folder_snapshot.hpp"

namespace {

struct FailedAnalysis {
  const char* what;
  GalleryRun run;
  std::string file;     // the input file changed
  std::string line;     // its first line that reads so
  std::string changed;  // what the line becomes
  std::string step;     // the status text of the step that ends in the error
  // The finished run's outputs of the analysis, none of which stands after the failed run.
  std::vector<std::string> gone;
  // What the failed run wrote of them (and of its working files) before its error, which the
  // log names as removed.
  std::vector<std::string> removed;
  // The analysis's listings that hold its error block, which stay.
  std::vector<std::string> kept = {};
};
void PrintTo(const FailedAnalysis& c, std::ostream* os) { *os << c.what; }

constexpr const char* kRemovedHeading = "The outputs of the analysis that ended in the error are removed:";

class FailedAnalysisOutputs : public ::testing::TestWithParam<FailedAnalysis> {};

TEST_P(FailedAnalysisOutputs, GoAndTheRestOfTheFolderStaysAsItWas) {
  const FailedAnalysis& c = GetParam();
  ScratchFolder folder("failed_analysis");
  const std::filesystem::path at = finished_run(folder, c.run);
  FolderSnapshot finished = run_folder_files(at);
  for (const std::string& name : c.gone) ASSERT_TRUE(finished.contains(name)) << name;
  replace_line(at / c.file, c.line, c.changed);
  const QueltaRun r = run_quelta(at, {"-b", c.run.main_input});
  EXPECT_EQ(r.exit_status, 1) << r.errors;
  FolderSnapshot now = run_folder_files(at);
  const std::string log = now["quelta.log"];
  const std::vector<std::string> status = log_status_lines(log);
  ASSERT_FALSE(status.empty()) << log;
  EXPECT_EQ(status.back(), "ERROR   :   " + c.step) << log;

  // The log names the files removed, one a line under its heading.
  const size_t heading = log.find(kRemovedHeading);
  ASSERT_NE(heading, std::string::npos) << log;
  std::set<std::string> named;
  for (size_t from = log.find('\n', heading) + 1; log.compare(from, 5, "     ") == 0 && log[from + 5] != ' ';) {
    const size_t end = log.find('\n', from);
    named.insert(log.substr(from + 5, end - from - 5));
    from = end + 1;
  }
  EXPECT_EQ(named, std::set<std::string>(c.removed.begin(), c.removed.end())) << log.substr(heading, 2000);
  for (const std::string& name : c.gone) EXPECT_FALSE(now.contains(name)) << name;
  for (const std::string& name : c.removed) EXPECT_FALSE(now.contains(name)) << name;
  for (const std::string& name : c.kept) EXPECT_TRUE(now.contains(name)) << name;

  // Every other file is the finished run's.
  std::set<std::string> skipped(kRunRecordFiles.begin(), kRunRecordFiles.end());
  skipped.insert(c.file);
  skipped.insert(c.kept.begin(), c.kept.end());
  for (const auto& [name, bytes] : now) {
    if (skipped.contains(name)) continue;
    EXPECT_TRUE(finished.contains(name)) << name << " is new";
    if (finished.contains(name)) {
      EXPECT_EQ(bytes, finished[name]) << name << " changed";
    }
  }
}

const GalleryRun kRiserFatigue = gallery("flexible_pipe", "riser_fatigue.inp");

// The files of a fatigue condition of the riser's run but its listing.
std::vector<std::string> condition_results(const std::string& name) {
  return {name + ".sfd", name + "_cycles.dis", name + "_trace.txt", name + "_fatigue_life.lis"};
}

std::vector<std::string> riser_fatigue_results() {
  std::vector<std::string> files = {"fatigue_analysis_results.lis", "accumulated_fatigue_damage.sfd",
                                    "accumulated_distributions.dis", "fatigue_histograms.plo"};
  for (const char* name : {"hs1_tp6", "hs2_tp8", "hs3_tp10", "hs5_tp12"})
    for (std::string& file : condition_results(name)) files.push_back(std::move(file));
  return files;
}

INSTANTIATE_TEST_SUITE_P(
    Analyses, FailedAnalysisOutputs,
    ::testing::Values(
        // The three plots that the time of the first period's steps leaves unfinished.
        []() {
          const std::vector<std::string> plots = {"bitumen_hysteresis.plo", "bitumen_bending_stress.plo",
                                                  "bitumen_bending_stress2.plo"};
          return FailedAnalysis{"BitumenBendingPeriodOf1e308",
                                gallery("umbilical", "umbilical_bitumen_bending.inp"),
                                "umbilical_bitumen_bending.inp",
                                "10.0 100 3 3.6E7 3.6E7",
                                "1e308 100 3 3.6E7 3.6E7",
                                "Helix element bitumen bending analysis",
                                plots,
                                plots};
        }(),
        // A bending stress beyond the reals: the plots of the positions before it.
        FailedAnalysis{"HelixBendingCurvatureOf1e38", gallery("flexible_pipe", "flexible_pipe_helix_bending.inp"),
                       "flexible_pipe_helix_bending.inp", "360.0 13 0.0 0.05 0.006 0.002",
                       "360.0 13 0.0 1e38 0.006 0.002", "Helix element bending analysis",
                       {"hysteresis.plo", "bending_stress.plo", "max_friction_stress.plo"},
                       {"hysteresis.plo", "bending_stress.plo"}},
        // The result database's records of the series before the one it cannot hold, and the
        // working file of the capacity curves; the curves, which the tabulation did not reach.
        FailedAnalysis{"TabulationCurvatureLevelsOf1e38", gallery("flexible_pipe", "flexible_pipe_tabulation.inp"),
                       "flexible_pipe_tabulation.inp", "21 0.0 1.0", "21 0.0 1e38",
                       "Stress tabulation & capacity curve",
                       {"result_database.db", "result_database.key", "capacity_curve.plo",
                        "cross_section_capacity_curve.dat"},
                       {"result_database.db", "result_database.key", "element_capacity_curves.dat"}},
        // The conditions analysed before the class that the damage cannot hold; their listings
        // stay, the failing condition's with its error.
        FailedAnalysis{"FatigueClassLimitOf1e38", kRiserFatigue, "riser_fatigue.fat", "50 400.0", "50 1e38",
                       "Helix fatigue analysis", riser_fatigue_results(), riser_fatigue_results(),
                       {"hs1_tp6.log", "hs2_tp8.log", "hs3_tp10.log", "hs5_tp12.log"}},
        []() {
          const std::vector<std::string> files = {"modal_damping.lis",     "modal_damping.plo",  "modes.lis",
                                                  "mode_displacement.plo", "mode_curvature.plo", "mode_slope.plo"};
          return FailedAnalysis{"ModalDampingAmplitudeRatioOf1e38",
                                gallery("modal_damping", "riser_damping.inp"),
                                "riser_damping.inp",
                                "10  1.0  0.4",
                                "10  1e38  0.4",
                                "Modal damping assessment",
                                files,
                                files};
        }(),
        // The export of the first condition's utilisation, written before its error.
        FailedAnalysis{"ExtremeCurvatureFactorOf1e38", gallery("extreme_analysis", "riser_extreme.inp"), "extreme.dat",
                       "1.0", "1e38", "Extreme analysis",
                       {"extreme_loading.plo", "util_sea_1.key", "util_sea_1.ts", "util_sea_2.key", "util_sea_2.ts",
                        "util_sea_3.key", "util_sea_3.ts"},
                       {"util_sea_1.ts", "util_sea_1.key"}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
