// The run's record (its log, status file and result interface) and the results of an earlier
// run: a run replaces the earlier record by its own before it removes any earlier result, so
// that a run ended at any step of its start, killed or stopped, leaves either the folder as it
// was or its own record, never the earlier record (whose execution status ends NORMAL) beside
// earlier results partly removed. The program is stopped at a chosen call on its files (an
// open, a removal, a rename) by the preloaded stopping_file_calls.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/ended_before_analyses.hpp"
#include "../../support/file_text.hpp"
#include "../../support/folder_snapshot.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/preloaded_library.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

using Files = FolderSnapshot;  // name -> bytes

const std::set<std::string> kRecord = {"quelta.log", "Quelta_result_interface.txt",
                                       "Quelta_Manager_status.txt"};
// The start-up files that are no result: the message log and its backup.
const std::set<std::string> kMessageLogs = {"QUELTA.MLG", "QUELTA.MLG.bak"};

const GalleryRun kRiserFatigue = {gallery_folder() / "flexible_pipe", "riser_fatigue.inp"};

std::vector<std::string> stopping(int call, int signal_number, const std::string& trace = "") {
  std::vector<std::string> environment = preloaded_library(STOPPING_FILE_CALLS);
  environment.insert(environment.end(), {"STOP_AT_FILE_CALL=" + std::to_string(call),
                                         "STOP_SIGNAL=" + std::to_string(signal_number)});
  if (!trace.empty()) environment.push_back("FILE_CALL_TRACE=" + trace);
  return environment;
}

// A folder with the gallery's riser fatigue run through once: its inputs, its record (whose
// execution status ends NORMAL) and its results, each of which then holds a text of its own,
// so that a result of a later run is told from the earlier one.
class RunRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const fuzz::File& f : gallery_entry_files(kRiserFatigue.entry)) write_file(earlier_.path() / f.name, f.bytes);
    inputs_ = run_folder_files(earlier_.path());
    ASSERT_EQ(run_quelta(earlier_.path(), {"-b", kRiserFatigue.main_input}).exit_status, 0);
    for (const auto& [name, bytes] : run_folder_files(earlier_.path())) {
      if (inputs_.contains(name) || kRecord.contains(name) || kMessageLogs.contains(name)) continue;
      results_[name] = "the earlier run's " + name + "\n";
      write_file(earlier_.path() / name, results_[name]);
    }
    earlier_files_ = run_folder_files(earlier_.path());
    ASSERT_GT(results_.size(), 20u);
    ASSERT_TRUE(earlier_files_.at("quelta.log").ends_with("     NORMAL  :   Helix fatigue analysis\n"));
    ASSERT_TRUE(earlier_files_.at("Quelta_result_interface.txt").ends_with("NORMAL  :   Helix fatigue analysis\n"));
  }

  // A fresh copy of the folder of the earlier run.
  fs::path copy_of_earlier_run(const ScratchFolder& folder) const {
    for (const auto& [name, bytes] : earlier_files_) write_file(folder.path() / name, bytes);
    return folder.path();
  }

  // The numbered calls on files that a whole run makes in the folder of the earlier run, each
  // "<call> <name>".
  std::vector<std::string> run_calls() const {
    ScratchFolder folder("record_trace");
    const fs::path at = copy_of_earlier_run(folder);
    const std::string trace = (at / ".trace").string();
    EXPECT_EQ(run_quelta(at, {"-b", kRiserFatigue.main_input}, nullptr, stopping(0, 0, trace)).exit_status, 0);
    std::vector<std::string> calls;
    std::istringstream lines(file_text(trace));
    std::string number, call, name;
    while (lines >> number >> call >> name) calls.push_back(call + " " + name);
    return calls;
  }

  // The calls of the run up to its first analysis's first file (the first creation of a file
  // that is none of the record and start-up files), which is the last.
  std::vector<std::string> start_calls() const {
    std::vector<std::string> calls = run_calls();
    const auto first_analysis_file = std::find_if(calls.begin(), calls.end(), [](const std::string& c) {
      const std::string name = c.substr(c.find(' ') + 1);
      const bool startup = kRecord.contains(name) || kMessageLogs.contains(name) ||
                           name == "quelta.plo" || name == "quelta.lock" ||
                           name == "Quelta_Manager_result_interface.txt";
      return c.starts_with("create ") && !startup;
    });
    if (first_analysis_file != calls.end()) calls.erase(first_analysis_file + 1, calls.end());
    return calls;
  }

  // The files of a copy of the earlier run's folder after a run there that the signal ended
  // at file call k, and the run's exit status.
  Files ended_at_call(size_t k, int signal_number, int& exit_status) const {
    ScratchFolder folder("record_ended");
    const fs::path at = copy_of_earlier_run(folder);
    exit_status = run_quelta(at, {"-b", kRiserFatigue.main_input}, nullptr,
                             stopping(static_cast<int>(k), signal_number))
                      .exit_status;
    const Files now = run_folder_files(at);
    for (const auto& [name, bytes] : inputs_) EXPECT_TRUE(now.at(name) == bytes) << name;
    return now;
  }

  ScratchFolder earlier_{"record_earlier"};
  Files inputs_;         // the run's input files
  Files earlier_files_;  // every file after the earlier run
  Files results_;        // the earlier run's results
};

// Whether every earlier result is in the folder as the earlier run left it; whether none is.
bool earlier_results_whole(const Files& now, const Files& results) {
  for (const auto& [name, bytes] : results)
    if (!now.contains(name) || now.at(name) != bytes) return false;
  return true;
}
bool no_earlier_result(const Files& now, const Files& results) {
  for (const auto& [name, bytes] : results)
    if (now.contains(name) && now.at(name) == bytes) return false;
  return true;
}

// Whether the earlier record, whose execution status ends NORMAL, is in the folder.
bool earlier_record(const Files& now, const Files& earlier) {
  for (const char* name : {"quelta.log", "Quelta_result_interface.txt"})
    if (now.contains(name) && now.at(name) == earlier.at(name)) return true;
  return false;
}

TEST_F(RunRecordTest, ARunKilledAtAnyStepOfItsStartLeavesTheFolderAsItWasOrItsOwnRecord) {
  const std::vector<std::string> calls = start_calls();
  ASSERT_GT(calls.size(), results_.size());
  int as_it_was = 0, own_record_with_results_partly_removed = 0;
  for (size_t k = 1; k <= calls.size(); ++k) {
    SCOPED_TRACE("killed at call " + std::to_string(k) + ", " + calls[k - 1]);
    int exit_status = 0;
    const Files now = ended_at_call(k, SIGKILL, exit_status);
    EXPECT_NE(exit_status, 0);
    const bool whole = earlier_results_whole(now, results_);
    // Never the earlier record beside earlier results partly removed.
    EXPECT_TRUE(whole || !earlier_record(now, earlier_files_));
    if (earlier_record(now, earlier_files_)) ++as_it_was;
    if (!whole && !no_earlier_result(now, results_)) ++own_record_with_results_partly_removed;
  }
  // The sweep met both: the start before the record, and the removal of the earlier results.
  EXPECT_GT(as_it_was, 0);
  EXPECT_GT(own_record_with_results_partly_removed, 0);
}

// Stopped by SIGTERM at any step of its start, the run ends in order with its own record
// (once it has opened its log), and leaves the earlier results as they were when it stops
// before its analyses, which its record then says, or none of them.
TEST_F(RunRecordTest, ARunStoppedAtAnyStepOfItsStartSaysWhetherItLeftTheEarlierResults) {
  const std::vector<std::string> calls = start_calls();
  int as_it_was = 0, before_analyses = 0, after = 0;
  for (size_t k = 1; k <= calls.size(); ++k) {
    SCOPED_TRACE("stopped at call " + std::to_string(k) + ", " + calls[k - 1]);
    int exit_status = 0;
    const Files now = ended_at_call(k, SIGTERM, exit_status);
    EXPECT_EQ(exit_status, 143);
    if (earlier_record(now, earlier_files_)) {
      // Stopped before it opened its log: the folder is as it was, the message logs aside.
      ++as_it_was;
      std::set<std::string> names = changed_files(earlier_files_, now);
      for (const std::string& name : kMessageLogs) names.erase(name);
      EXPECT_EQ(names, std::set<std::string>{});
      continue;
    }
    const std::string& log = now.at("quelta.log");
    const std::string& interface = now.at("Quelta_result_interface.txt");
    EXPECT_NE(log.find("** Run stopped by SIGTERM **"), std::string::npos);
    EXPECT_TRUE(interface.ends_with("ERROR   :   Run stopped by SIGTERM\n"));
    if (log.find(kEndedBeforeAnalysesLog) != std::string::npos) {
      ++before_analyses;
      EXPECT_NE(interface.find(kEndedBeforeAnalysesBlock), std::string::npos);
      EXPECT_TRUE(earlier_results_whole(now, results_));
    } else {
      ++after;
      EXPECT_TRUE(no_earlier_result(now, results_));
    }
  }
  EXPECT_GT(as_it_was, 0);
  EXPECT_GT(before_analyses, 0);
  EXPECT_GT(after, 0);
}

// Killed at any call on its files once its analyses have begun, up to its last, the run leaves
// its own record without an execution status, and what each step that its status file names
// as ended wrote is on disk whole: the axis-symmetrical analysis's plot file and its part of
// the result interface, which stay open for the later steps, hold what a whole run gives them.
TEST_F(RunRecordTest, ARunKilledDuringItsAnalysesLeavesWholeWhatItsEndedStepsWrote) {
  ScratchFolder whole_run("record_whole_run");
  const fs::path at = copy_of_earlier_run(whole_run);
  ASSERT_EQ(run_quelta(at, {"-b", kRiserFatigue.main_input}).exit_status, 0);
  const Files whole = run_folder_files(at);
  const std::string& plot = whole.at("quelta.plo");
  const std::string& interface = whole.at("Quelta_result_interface.txt");
  const size_t fatigue_part = interface.find("  FATIGUE DAMAGE\n");
  ASSERT_NE(fatigue_part, std::string::npos);
  const std::string axisym_part = interface.substr(0, fatigue_part);
  ASSERT_NE(axisym_part.find(" AXI LAYER RESPONSE\n"), std::string::npos);
  ASSERT_FALSE(plot.empty());

  const std::vector<std::string> calls = run_calls();
  for (size_t k = start_calls().size(); k <= calls.size(); ++k) {
    SCOPED_TRACE("killed at call " + std::to_string(k) + ", " + calls[k - 1]);
    int exit_status = 0;
    const Files now = ended_at_call(k, SIGKILL, exit_status);
    EXPECT_NE(exit_status, 0);
    EXPECT_EQ(now.at("quelta.log").find("Quelta execution status"), std::string::npos);
    ASSERT_TRUE(now.contains("Quelta_Manager_status.txt"));
    EXPECT_NE(now.at("Quelta_Manager_status.txt").find("NORMAL  :   Axis-symmetrical analysis\n"),
              std::string::npos);
    EXPECT_TRUE(now.at("quelta.plo") == plot);
    EXPECT_TRUE(now.at("Quelta_result_interface.txt").starts_with(axisym_part));
  }
}

// A run whose first step reads data (the extreme analysis of a run without a model) and ends
// there, at a read error of its data or stopped while it reads them, ends before its analyses:
// the earlier results are left as they were, the plot file among them, and its record says so.
TEST(RunRecord, ARunThatEndsInTheReaderOfItsFirstStepEndsBeforeItsAnalyses) {
  const GalleryRun extreme = {gallery_folder() / "extreme_analysis", "riser_extreme.inp"};
  struct Case {
    const char* what;
    std::string extreme_data_line;  // line 4 of the extreme data, a factor
    bool stopped_while_reading;
  };
  const std::vector<Case> cases = {{"a read error in the extreme data", "1000.0x", false},
                                   {"stopped while it reads the extreme data", "1000.0", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder("record_first_reader");
    const fs::path at = folder.path();
    for (const fuzz::File& f : gallery_entry_files(extreme.entry)) write_file(at / f.name, f.bytes);
    const Files inputs = run_folder_files(at);
    ASSERT_EQ(run_quelta(at, {"-b", extreme.main_input}).exit_status, 0);
    Files results;
    for (const auto& [name, bytes] : run_folder_files(at)) {
      if (inputs.contains(name) || kRecord.contains(name) || kMessageLogs.contains(name)) continue;
      results[name] = "the earlier run's " + name + "\n";
      write_file(at / name, results[name]);
    }
    ASSERT_TRUE(results.contains("extreme_loading.plo") && results.contains("util_sea_1.ts") &&
                results.contains("quelta.plo"));
    std::string data = file_text(at / "extreme.dat");
    ASSERT_NE(data.find("\n1000.0\n"), std::string::npos);
    write_file(at / "extreme.dat", data.replace(data.find("\n1000.0\n"), 8, "\n" + c.extreme_data_line + "\n"));

    // The reader's open of the data is the last open of extreme.dat before the first file of
    // the extreme analysis.
    std::vector<std::string> environment;
    if (c.stopped_while_reading) {
      ScratchFolder traced("record_first_reader_trace");
      for (const auto& [name, bytes] : run_folder_files(at)) write_file(traced.path() / name, bytes);
      ASSERT_EQ(run_quelta(traced.path(), {"-b", extreme.main_input}, nullptr,
                           stopping(0, 0, (traced.path() / ".trace").string()))
                    .exit_status,
                0);
      std::istringstream lines(file_text(traced.path() / ".trace"));
      std::string number, call, name;
      int reader_open = 0;
      while (lines >> number >> call >> name) {
        const std::string file = fs::path(name).filename().string();
        if (file == "extreme.dat") reader_open = std::stoi(number);
        if (file == "extreme_loading.plo" || file == "util_sea_1.ts") break;
      }
      ASSERT_GT(reader_open, 0);
      environment = stopping(reader_open, SIGTERM);
    }
    const QueltaRun r = run_quelta(at, {"-b", extreme.main_input}, nullptr, environment);
    EXPECT_EQ(r.exit_status, c.stopped_while_reading ? 143 : 1);
    const Files now = run_folder_files(at);
    EXPECT_NE(now.at("quelta.log").find(kEndedBeforeAnalysesLog), std::string::npos) << now.at("quelta.log");
    EXPECT_NE(now.at("Quelta_result_interface.txt").find(kEndedBeforeAnalysesBlock), std::string::npos);
    for (const auto& [name, bytes] : results) EXPECT_TRUE(now.contains(name) && now.at(name) == bytes) << name;
  }
}

}  // namespace
