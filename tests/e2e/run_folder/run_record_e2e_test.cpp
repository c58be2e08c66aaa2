// The run's record (its log, status file and result interface) and the results of an earlier
// run: a run replaces the earlier record by its own before it removes any earlier result, so
// that a run ended at any step of its start, killed or stopped, leaves either the folder as it
// was or its own record, never the earlier record (whose execution status ends NORMAL) beside
// earlier results partly removed. The program is stopped at a chosen call on its files (an
// open, a removal, a rename) by the preloaded stopping_file_calls.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/ended_before_analyses.hpp"
#include "../../support/file_text.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;  // name -> bytes

// The regular files of a folder, the test's own and the lock file aside.
Files files_of(const fs::path& folder) {
  Files files;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name.starts_with(".") || name == "quelta.lock" || !e.is_regular_file()) continue;
    files[name] = file_text(e.path());
  }
  return files;
}

const std::set<std::string> kRecord = {"quelta.log", "Quelta_result_interface.txt",
                                       "Quelta_Manager_status.txt"};
// The start-up files that are no result: the message log and its backup.
const std::set<std::string> kMessageLogs = {"QUELTA.MLG", "QUELTA.MLG.bak"};

const GalleryRun kRiserFatigue = {gallery_folder() / "flexible_pipe", "riser_fatigue.inp"};

std::vector<std::string> stopping(int call, int signal_number, const std::string& trace = "") {
  std::vector<std::string> environment = {"LD_PRELOAD=" STOPPING_FILE_CALLS,
                                          "STOP_AT_FILE_CALL=" + std::to_string(call),
                                          "STOP_SIGNAL=" + std::to_string(signal_number)};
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
    inputs_ = files_of(earlier_.path());
    ASSERT_EQ(run_quelta(earlier_.path(), {"-b", kRiserFatigue.main_input}).exit_status, 0);
    for (const auto& [name, bytes] : files_of(earlier_.path())) {
      if (inputs_.contains(name) || kRecord.contains(name) || kMessageLogs.contains(name)) continue;
      results_[name] = "the earlier run's " + name + "\n";
      write_file(earlier_.path() / name, results_[name]);
    }
    earlier_files_ = files_of(earlier_.path());
    ASSERT_GT(results_.size(), 20u);
    ASSERT_TRUE(earlier_files_.at("quelta.log").ends_with("     NORMAL  :   Helix fatigue analysis\n"));
    ASSERT_TRUE(earlier_files_.at("Quelta_result_interface.txt").ends_with("NORMAL  :   Helix fatigue analysis\n"));
  }

  // A fresh copy of the folder of the earlier run.
  fs::path copy_of_earlier_run(const ScratchFolder& folder) const {
    for (const auto& [name, bytes] : earlier_files_) write_file(folder.path() / name, bytes);
    return folder.path();
  }

  // The numbered calls on files that a run makes in the folder of the earlier run, each
  // "<call> <name>", up to its first analysis's first file (the first creation of a file that
  // is none of the record and start-up files), which is the last.
  std::vector<std::string> start_calls() const {
    ScratchFolder folder("record_trace");
    const fs::path at = copy_of_earlier_run(folder);
    const std::string trace = (at / ".trace").string();
    EXPECT_EQ(run_quelta(at, {"-b", kRiserFatigue.main_input}, nullptr, stopping(0, 0, trace)).exit_status, 0);
    std::vector<std::string> calls;
    std::istringstream lines(file_text(trace));
    std::string number, call, name;
    while (lines >> number >> call >> name) {
      calls.push_back(call + " " + name);
      const bool startup = kRecord.contains(name) || kMessageLogs.contains(name) ||
                           name == "quelta.plo" || name == "quelta.lock" ||
                           name == "Quelta_Manager_result_interface.txt";
      if (call == "create" && !startup) break;
    }
    return calls;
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

// The names of the files that differ between two states of a folder.
std::set<std::string> changed(const Files& before, const Files& after) {
  std::set<std::string> names;
  for (const auto& [name, bytes] : before)
    if (!after.contains(name) || after.at(name) != bytes) names.insert(name);
  for (const auto& [name, bytes] : after)
    if (!before.contains(name)) names.insert(name);
  return names;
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
    ScratchFolder folder("record_killed");
    const fs::path at = copy_of_earlier_run(folder);
    const QueltaRun r = run_quelta(at, {"-b", kRiserFatigue.main_input}, nullptr, stopping(static_cast<int>(k), SIGKILL));
    EXPECT_NE(r.exit_status, 0);
    const Files now = files_of(at);
    for (const auto& [name, bytes] : inputs_) EXPECT_TRUE(now.at(name) == bytes) << name;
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
    ScratchFolder folder("record_stopped");
    const fs::path at = copy_of_earlier_run(folder);
    const QueltaRun r = run_quelta(at, {"-b", kRiserFatigue.main_input}, nullptr, stopping(static_cast<int>(k), SIGTERM));
    EXPECT_EQ(r.exit_status, 143);
    const Files now = files_of(at);
    for (const auto& [name, bytes] : inputs_) EXPECT_TRUE(now.at(name) == bytes) << name;
    if (earlier_record(now, earlier_files_)) {
      // Stopped before it opened its log: the folder is as it was, the message logs aside.
      ++as_it_was;
      std::set<std::string> names = changed(earlier_files_, now);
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

}  // namespace
