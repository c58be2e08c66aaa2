// The README's section on many sea states: its scripts, as the README prints them, split the
// gallery's riser_fatigue into a run per sea state and combine their short-term damage in one
// run, on one machine and as the tasks of a job array (simulated by their task index, without
// a scheduler); the combined long-term results are those of the single run over all four
// states, dates aside. A task index beyond the states fails without running the program; a
// task made with other data is refused by the combining run, naming the condition and the
// value; a state whose series the analysis time window lies outside of makes the combined
// status a warning, with the single run's words.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/finished_gallery_run.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/markdown_text.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kReadme = fs::path(QUELTA_SOURCE_DIR) / "README.md";
const std::vector<std::string> kStates = {"hs1_tp6", "hs2_tp8", "hs3_tp10", "hs5_tp12"};
const std::vector<std::string> kScripts = {"prepare_states.sh", "combine.sh", "split_sea_states.sh",
                                           "states.sh"};

// The files of the gallery's flexible_pipe entry with its generated series, and the README's
// scripts of the section.
void copy_riser_files(const fs::path& folder) {
  const fs::path entry = gallery_folder() / "flexible_pipe";
  fs::create_directories(folder);
  for (const auto& f : fs::directory_iterator(entry))
    if (f.is_regular_file()) fs::copy_file(f.path(), folder / f.path().filename());
  write_gallery_series(entry, folder);
  const std::map<std::string, std::string> examples = markdown_examples(file_text(kReadme));
  for (const std::string& script : kScripts) write_file(folder / script, examples.at(script));
}

// Runs the shell command in the folder with the built program on the PATH, standard output and
// error to .screen and .errors there; its exit status.
int shell(const fs::path& folder, const std::string& command) {
  const std::string line = "cd " + shell_quoted(folder.string()) + " && PATH=" +
                           shell_quoted(QUELTA_BINARY_DIR) + ":\"$PATH\" " + command +
                           " >.screen 2>.errors";
  const int status = std::system(line.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The array's task i, as the scheduler starts it: states.sh with its task index.
int array_task(const fs::path& folder, int i) {
  return shell(folder, "env SLURM_ARRAY_TASK_ID=" + std::to_string(i) + " sh states.sh");
}

std::string log_tail(const fs::path& log) {
  const std::string text = file_text(log);
  return text.substr(text.size() > 1500 ? text.size() - 1500 : 0);
}

// The riser's files and the scripts in the folder, states.txt of the four states, and their
// folders made by the README's preparation.
void prepare_array(const fs::path& folder) {
  copy_riser_files(folder);
  std::string states;
  for (const std::string& state : kStates) states += state + "\n";
  write_file(folder / "states.txt", states);
  ASSERT_EQ(shell(folder, "sh prepare_states.sh"), 0) << file_text(folder / ".errors");
}

// The combined long-term results against those of the single run.
void expect_single_run_results(const fs::path& combined, const fs::path& single) {
  for (const char* result : {"fatigue_analysis_results.lis", "Quelta_result_interface.txt"})
    EXPECT_EQ(without_dates(file_text(combined / result)), without_dates(file_text(single / result)))
        << result;
  for (const char* result : {"accumulated_fatigue_damage.sfd", "accumulated_distributions.dis"})
    EXPECT_EQ(file_text(combined / result), file_text(single / result)) << result;
}

class SplitSeaStatesDoc : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new ScratchFolder("split_sea_states");
    single_ = folder_->path() / "single";
    copy_riser_files(single_);
    const QueltaRun whole = run_quelta(single_, {"-b", "riser_fatigue.inp"});
    ASSERT_EQ(whole.exit_status, 0) << whole.errors;
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  static ScratchFolder* folder_;
  static fs::path single_;
};
ScratchFolder* SplitSeaStatesDoc::folder_ = nullptr;
fs::path SplitSeaStatesDoc::single_;

TEST_F(SplitSeaStatesDoc, OnOneMachineTheCombinedRunGivesTheResultsOfTheSingleRun) {
  const fs::path split = folder_->path() / "split";
  copy_riser_files(split);
  ASSERT_EQ(shell(split, "sh split_sea_states.sh"), 0) << file_text(split / ".errors");

  const fs::path combined = split / "combined";
  expect_single_run_results(combined, single_);
  EXPECT_EQ(log_status_lines(file_text(combined / "quelta.log")).back(),
            "NORMAL  :   Helix fatigue analysis");
  // Each state's damage is that of the single run, and the combining run read no series.
  for (const std::string& state : kStates) {
    EXPECT_EQ(file_text(split / "states" / state / (state + ".sfd")), file_text(single_ / (state + ".sfd")))
        << state;
    EXPECT_TRUE(fs::exists(combined / (state + "_trace.txt"))) << state;
    EXPECT_FALSE(fs::exists(combined / (state + ".ts"))) << state;
  }

  // Fatigue data that define other results than the tasks' are refused.
  const std::string data = file_text(combined / "riser_fatigue.fat");
  const std::string positions = "HELIX ELEMENT POSITIONS\n16\n";
  ASSERT_NE(data.find(positions), std::string::npos);
  std::string other = data;
  other.replace(other.find(positions), positions.size(), "HELIX ELEMENT POSITIONS\n8\n");
  write_file(combined / "riser_fatigue.fat", other);
  EXPECT_EQ(run_quelta(combined, {"-b", "riser_fatigue.inp"}).exit_status, 1);
  EXPECT_NE(file_text(combined / "quelta.log").find("fatigue data: helix element positions (given, used) = 8 8"),
            std::string::npos)
      << log_tail(combined / "quelta.log");
  write_file(combined / "riser_fatigue.fat", data);

  // Without one state's damage file the combining run ends before its analyses.
  fs::remove(combined / "hs5_tp12.sfd");
  const QueltaRun missing = run_quelta(combined, {"-b", "riser_fatigue.inp"});
  EXPECT_EQ(missing.exit_status, 1);
  const std::string log = file_text(combined / "quelta.log");
  EXPECT_NE(log.find("ERROR   :   Read short-term fatigue damage files"), std::string::npos) << log_tail(combined / "quelta.log");
  EXPECT_NE(log.find("hs5_tp12.sfd"), std::string::npos);
}

TEST_F(SplitSeaStatesDoc, AsAJobArrayEachTaskRunsItsFolderAndTheLastOneCombines) {
  const fs::path cluster = folder_->path() / "cluster";
  prepare_array(cluster);
  if (HasFatalFailure()) return;

  // A task index beyond the lines of states.txt, or none, fails without running the program.
  EXPECT_NE(array_task(cluster, 5), 0);
  EXPECT_NE(file_text(cluster / ".errors").find("states.sh: task 5 has no line of states.txt to run"),
            std::string::npos)
      << file_text(cluster / ".errors");
  EXPECT_NE(shell(cluster, "env -u SLURM_ARRAY_TASK_ID sh states.sh"), 0);
  EXPECT_NE(file_text(cluster / ".errors").find("runs as a task of a job array"), std::string::npos)
      << file_text(cluster / ".errors");
  EXPECT_FALSE(fs::exists(cluster / "states" / "quelta.log"));
  EXPECT_FALSE(fs::exists(cluster / "quelta.log"));

  for (int i = 1; i <= static_cast<int>(kStates.size()); ++i)
    ASSERT_EQ(array_task(cluster, i), 0) << i << "\n" << file_text(cluster / ".errors");
  ASSERT_EQ(shell(cluster, "sh combine.sh"), 0) << file_text(cluster / ".errors");
  expect_single_run_results(cluster / "combined", single_);
}

TEST_F(SplitSeaStatesDoc, TheCombinedRunRefusesATaskOfOtherDataAndWarnsAsOneRunWould) {
  const fs::path mixed = folder_->path() / "mixed";
  prepare_array(mixed);
  if (HasFatalFailure()) return;
  // The last state's series only 50 s long: its analysis time window (100 to 3700 s) lies
  // outside them, the whole series is taken, and its task ends with a warning.
  std::string spec;
  for (std::string line : file_lines(gallery_folder() / "flexible_pipe" / "global_response_series.txt"))
    if (line.starts_with("SERIES hs5_tp12")) spec += line.replace(line.find(" 7401 "), 6, " 101  ") + "\n";
  write_file(mixed / "short_series.txt", spec);
  ASSERT_EQ(shell(mixed, shell_quoted(QUELTA_BINARY_DIR "/global_response_series") +
                             " short_series.txt states/hs5_tp12"),
            0)
      << file_text(mixed / ".errors");
  for (int i = 1; i <= static_cast<int>(kStates.size()); ++i)
    ASSERT_EQ(array_task(mixed, i), 0) << i << "\n" << file_text(mixed / ".errors");
  EXPECT_NE(file_text(mixed / "states" / "hs5_tp12" / "hs5_tp12_trace.txt").find("\nWARNING\n"),
            std::string::npos);

  // A comment and blanks changed in the combining run's fatigue data change no value: the
  // conditions are taken, and the combining run's window, which lies outside the last one's
  // series too, is warned of as one run warns of it, the run's status WARNING.
  std::string data = file_text(mixed / "riser_fatigue.fat");
  data.replace(data.find("1.15\n"), 5, "  1.150  \n");
  write_file(mixed / "riser_fatigue.fat", "** Copied for the combining run.\n" + data);
  ASSERT_EQ(shell(mixed, "sh combine.sh"), 0) << file_text(mixed / ".errors");
  const fs::path combined = mixed / "combined";
  std::string log = file_text(combined / "quelta.log");
  EXPECT_EQ(log_status_lines(log).back(), "WARNING :   Helix fatigue analysis") << log_tail(combined / "quelta.log");
  EXPECT_NE(log.find("The analysis time window is not used: the whole series is used"), std::string::npos);
  EXPECT_NE(log.find("Series time span....: 0 to 50\n     Condition.....: hs5_tp12"), std::string::npos)
      << log_tail(combined / "quelta.log");
  EXPECT_NE(file_text(mixed / ".errors").find("WARNING"), std::string::npos);

  // A task run with another SN curve, then one with another stress concentration factor: the
  // combining run ends before its analyses, naming the condition and the value.
  struct Other {
    std::string state, file, from, to, trace, here;
  };
  const Other others[] = {
      {"hs2_tp8", "riser_sn_curves.lib", "11.764 3.0 1.0E6 5.0", "11.764 3.5 1.0E6 5.0",
       // The curve as held: N = a S^-m from its limit S on, a = 10^11.764.
       "SN curve: segment 1 (a, m, lower range of N = a S^-m) = 5.807643e+11 3.5 ",
       "This run's data give: SN curve: segment 1 (a, m, lower range of N = a S^-m) = 5.807643e+11 3 "},
      {"hs3_tp10", "riser_fatigue.fat", "1.15\n", "1.2\n",
       "fatigue data: stress concentration factor = 1.2",
       "This run's data give: fatigue data: stress concentration factor = 1.15"},
  };
  for (const Other& o : others) {
    SCOPED_TRACE(o.state);
    const fs::path task = mixed / "states" / o.state;
    std::string text = file_text(task / o.file);
    ASSERT_NE(text.find(o.from), std::string::npos);
    write_file(task / o.file, text.replace(text.find(o.from), o.from.size(), o.to));
    ASSERT_EQ(run_quelta(task, {"-b", "riser_fatigue.inp"}).exit_status, 0);
    const std::string before = file_text(combined / "fatigue_analysis_results.lis");
    EXPECT_EQ(shell(mixed, "sh combine.sh"), 1);
    log = file_text(combined / "quelta.log");
    EXPECT_NE(log.find("ERROR   :   Read short-term fatigue damage files"), std::string::npos)
        << log_tail(combined / "quelta.log");
    for (const std::string& says : {std::string("The condition's damage was made with other data than this run's"),
                                    "Condition.....: " + o.state, "File name.....: " + o.state + "_trace.txt",
                                    " of the trace: " + o.trace, o.here})
      EXPECT_NE(log.find(says), std::string::npos) << says << "\n" << log_tail(combined / "quelta.log");
    EXPECT_EQ(file_text(combined / "fatigue_analysis_results.lis"), before);
    // The task made again with the data of the others.
    write_file(task / o.file, file_text(mixed / o.file));
    ASSERT_EQ(run_quelta(task, {"-b", "riser_fatigue.inp"}).exit_status, 0);
  }
}

}  // namespace
