// A task's damage combined by a run that reads it back, where the task's files are not what
// its run left: a task folder rerun as one short-term analysis, by this build or by another
// (the trace then written anew, or left beside damage it was not written with), a trace
// saved again with a byte-order mark, a trace without one of its lines, a task without a trace made with another stress factor, another
// build's trace; and the same positions given two ways, which are one value.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/finished_gallery_run.hpp"
#include "../../support/scratch_folder.hpp"
#include "../../support/split_fatigue_runs.hpp"

namespace {

namespace fs = std::filesystem;
using namespace split_fatigue;

const std::string kTrace = std::string(kState) + "_trace.txt";

std::string log_tail(const fs::path& folder) {
  const std::string log = file_text(folder / "quelta.log");
  return log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
}

// The folder's text with one text replaced.
void replace_in(const fs::path& file, const std::string& from, const std::string& to) {
  std::string text = file_text(file);
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from << " in " << file;
  write_file(file, text.replace(at, from.size(), to));
}

class CombinedFatigue : public testing::Test {
 protected:
  void SetUp() override {
    task_ = folder_.path() / "task";
    combined_ = folder_.path() / "combined";
    const QueltaRun task = run_task(task_, riser_data());
    ASSERT_EQ(task.exit_status, 0) << task.errors;
  }
  // The combining run of the unchanged data over the task's files as they stand; the log.
  std::string combine(int exit_status) {
    const QueltaRun run = run_combining(combined_, riser_data(), task_);
    EXPECT_EQ(run.exit_status, exit_status) << run.errors << log_tail(combined_);
    return file_text(combined_ / "quelta.log");
  }
  ScratchFolder folder_{"combined_fatigue"};
  fs::path task_, combined_;
};

// Rerun as one short-term analysis of the state with another SN curve: the run writes the
// state's trace with its damage, so the combining run names the curve; the trace of the earlier
// run is not left beside the new damage, even by a run that fails after its reads.
TEST_F(CombinedFatigue, ATaskRerunAsOneShortTermAnalysisIsTracedAnew) {
  write_file(task_ / "one_state.inp",
             "CROSS SECTION DATA\nflexible_pipe.csd\nFATIGUE ANALYSIS\nriser_fatigue.fat\n"
             "riser_sn_curves.lib\nGLOBAL RESPONSE FILE = hs5_tp12\nEND\n");
  replace_in(task_ / "riser_sn_curves.lib", "11.764 3.0 1.0E6 5.0", "11.764 3.5 1.0E6 5.0");
  const std::string earlier = file_text(task_ / kTrace);
  ASSERT_EQ(run_quelta(task_, {"-b", "one_state.inp"}).exit_status, 0);
  EXPECT_NE(file_text(task_ / kTrace), earlier);
  const std::string log = combine(1);
  EXPECT_TRUE(refused_naming_state_and_quantity(log)) << log_tail(combined_);
  EXPECT_NE(log.find("of the trace: SN curve: segment 1 (a, m, lower range of N = a S^-m) = 5.807643e+11 3.5"),
            std::string::npos)
      << log_tail(combined_);

  // A rerun whose analysis fails (a value of its series not a number, which the analysis
  // finds as it streams the series) leaves no trace of an earlier run.
  const fs::path series = task_ / (std::string(kState) + ".ts");
  std::string values = file_text(series);
  const float nan = std::nanf("");
  values.replace(values.size() - sizeof nan, sizeof nan, reinterpret_cast<const char*>(&nan), sizeof nan);
  write_file(series, values);
  EXPECT_EQ(run_quelta(task_, {"-b", "one_state.inp"}).exit_status, 1);
  EXPECT_FALSE(fs::exists(task_ / kTrace));
}

// A rerun by a build that writes no trace (another SN curve) leaves the trace of the earlier
// run beside damage it was not written with: the check sum of the trace refuses the damage as
// its read takes it, naming the file and what to do.
TEST_F(CombinedFatigue, DamageThatIsNotTheTracesIsRefused) {
  const std::string earlier = file_text(task_ / kTrace);
  replace_in(task_ / "riser_sn_curves.lib", "11.764 3.0 1.0E6 5.0", "11.764 3.5 1.0E6 5.0");
  ASSERT_EQ(run_quelta(task_, {"-b", kMainInput}).exit_status, 0);
  write_file(task_ / kTrace, earlier);
  const std::string log = combine(1);
  EXPECT_TRUE(refused_naming_state_and_quantity(log)) << log_tail(combined_);
  for (const char* says : {"The condition's files are not those its trace was written with",
                           "Line 13 of the trace: damage file (check sum of its values) =",
                           "The file beside it gives: damage file (check sum of its values) =",
                           "Rerun the condition's task with this run's data, and copy a condition's three files"})
    EXPECT_NE(log.find(says), std::string::npos) << says << "\n" << log_tail(combined_);
}

// A trace that an editor saved again as UTF-8 with a byte-order mark is the trace: the state is
// combined as before, every status and result the same.
TEST_F(CombinedFatigue, ATraceSavedWithAByteOrderMarkIsTheTrace) {
  const std::string plain_log = combine(0);
  const std::map<std::string, std::string> plain = long_term_results(combined_);
  write_file(task_ / kTrace, "\xEF\xBB\xBF" + file_text(task_ / kTrace));
  const std::string log = combine(0);
  EXPECT_EQ(log_status_lines(log), log_status_lines(plain_log)) << log_tail(combined_);
  expect_same_results(long_term_results(combined_), plain);
}

// A trace without its stress concentration factor line is refused as a line missing, not as a
// difference of the line after it.
TEST_F(CombinedFatigue, ALineMissingFromTheTraceIsNamedAsMissing) {
  replace_in(task_ / kTrace, "fatigue data: stress concentration factor = 1.15\n", "");
  const std::string log = combine(1);
  EXPECT_NE(log.find("The trace has no line of: fatigue data: stress concentration factor\n"
                     "     This run's data give: fatigue data: stress concentration factor = 1.15"),
            std::string::npos)
      << log_tail(combined_);
  EXPECT_EQ(log.find("of the trace: fatigue data: thickness correction factor"), std::string::npos)
      << log_tail(combined_);
}

// A task without its trace, made with another stress concentration factor: the two files agree
// with each other, and the refusal names the factor they were made with and the missing trace.
TEST_F(CombinedFatigue, ATaskWithoutATraceOfAnotherFactorIsRefusedForTheFactor) {
  replace_in(task_ / "riser_fatigue.fat", "1.15\n", "1.2\n");
  ASSERT_EQ(run_quelta(task_, {"-b", kMainInput}).exit_status, 0);
  fs::remove(task_ / kTrace);
  const std::string log = combine(1);
  EXPECT_EQ(log.find("does not agree with its condition's damage file"), std::string::npos) << log_tail(combined_);
  for (const char* says : {"The condition's files were made with another stress factor than this run's",
                           "this run's data give 1.15\n",
                           "(the stress concentration factor 1.15 times the thickness correction factor 1)",
                           "The condition comes without a trace that names the data it was made with:"})
    EXPECT_NE(log.find(says), std::string::npos) << says << "\n" << log_tail(combined_);
}

// Another build's trace of the same data: taken, with a warning that names both builds.
TEST_F(CombinedFatigue, AnotherBuildsTaskIsTakenWithAWarning) {
  const std::vector<std::string> lines = file_lines(task_ / kTrace);
  ASSERT_EQ(lines.at(3), "PROGRAM");
  replace_in(task_ / kTrace, lines.at(4) + "\n", "QUELTA 4.0-02 build 0123456789ab\n");
  const std::string log = combine(0);
  EXPECT_EQ(log_status_lines(log).back(), "WARNING :   Helix fatigue analysis");
  EXPECT_NE(log.find("QUELTA 4.0-02 build 0123456789ab"), std::string::npos) << log_tail(combined_);
  // The results of the task's own run, but the status its result interface gives.
  std::map<std::string, std::string> results = long_term_results(combined_), task = long_term_results(task_);
  results.erase("Quelta_result_interface.txt");
  task.erase("Quelta_result_interface.txt");
  expect_same_results(results, task);
}

// The 16 equally spaced positions and the list of their 16 angles are one value: a task made
// with either is combined by a run of the other, and gives its results.
TEST_F(CombinedFatigue, TheSamePositionsGivenByTheirAnglesAreOneValue) {
  DataFiles listed = riser_data();
  std::string& data = listed["riser_fatigue.fat"];
  const std::string count = "HELIX ELEMENT POSITIONS\n16\n";
  ASSERT_NE(data.find(count), std::string::npos);
  data.replace(data.find(count), count.size(),
               "HELIX ELEMENT POSITION SPECIFICATION\n16\n"
               "0 22.5 45 67.5 90 112.5 135 157.5 180 202.5 225 247.5 270 292.5 315 337.5\n");
  const QueltaRun run = run_combining(combined_, listed, task_);
  EXPECT_EQ(run.exit_status, 0) << log_tail(combined_);
  EXPECT_EQ(log_status_lines(file_text(combined_ / "quelta.log")).back(), "NORMAL  :   Helix fatigue analysis");
  expect_same_results(long_term_results(combined_), long_term_results(task_));
}

}  // namespace
