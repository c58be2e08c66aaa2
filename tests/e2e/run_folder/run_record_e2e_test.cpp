// The run's record (its log, status file and result interface) and the results of an earlier
// run: a run replaces the earlier record by its own as one before it removes any earlier
// result, so that a run ended at any step of its start, killed, stopped or short of room for a
// file, leaves either the folder as it was or its own record, never a file of the earlier
// record beside one of its own, and never the earlier record (whose execution status ends
// NORMAL) beside earlier results partly removed. The program is stopped at a chosen call on
// its files (an open, a removal, a rename), or that call fails, by the preloaded
// stopping_file_calls.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <utility>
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

const std::set<std::string> kRecord = {"quelta.log", "Quelta_result_interface.txt", "Quelta_Manager_status.txt",
                                       "Quelta_Manager_result_interface.txt"};
// The start-up files that are no result: the message log and its backup.
const std::set<std::string> kMessageLogs = {"QUELTA.MLG", "QUELTA.MLG.bak"};

const GalleryRun kRiserFatigue = {gallery_folder() / "flexible_pipe", "riser_fatigue.inp"};
const GalleryRun kRiserExtreme = {gallery_folder() / "extreme_analysis", "riser_extreme.inp"};
const GalleryRun kCompositePipe = {gallery_folder() / "composite_pipe", "composite_pipe_extreme.inp"};
const GalleryRun kDataCheck = {gallery_folder() / "flexible_pipe", "riser_data_check.inp"};

// A file the run opens from its start (record, plot file, message logs, lock), or the draft
// under which it writes one of them first.
bool startup_file(const std::string& name) {
  const auto startup = [](const std::string& n) {
    return kRecord.contains(n) || kMessageLogs.contains(n) || n == "quelta.plo" || n == "quelta.lock";
  };
  const bool draft = name.size() > 5 && name.starts_with(".") && name.ends_with(".new");
  return startup(name) || (draft && startup(name.substr(1, name.size() - 5)));
}

// The drafts in a folder.
std::set<std::string> drafts_in(const fs::path& folder) {
  std::set<std::string> drafts;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".") && name.ends_with(".new")) drafts.insert(name);
  }
  return drafts;
}

// The environment that ends the run at file call `call` with the signal, or, with an error
// number, makes that call fail with it.
std::vector<std::string> stopping(int call, int signal_number, const std::string& trace = "",
                                  int error_number = 0) {
  std::vector<std::string> environment = preloaded_library(STOPPING_FILE_CALLS);
  environment.insert(environment.end(), {"STOP_AT_FILE_CALL=" + std::to_string(call),
                                         "STOP_SIGNAL=" + std::to_string(signal_number)});
  if (!trace.empty()) environment.push_back("FILE_CALL_TRACE=" + trace);
  if (error_number != 0) environment.push_back("STOP_ERROR=" + std::to_string(error_number));
  return environment;
}

// A folder with a gallery run through once: its inputs, its record (whose execution status
// ends NORMAL) and its results, each of which then holds a text of its own, so that a result
// of a later run is told from the earlier one.
class EarlierRun {
 public:
  // added: files beside the entry's (a main input of its own).
  explicit EarlierRun(GalleryRun run, fuzz::Input added = {}) : run_(std::move(run)), added_(std::move(added)) {}

  void make() {
    for (const fuzz::File& f : gallery_entry_files(run_.entry)) write_file(folder_.path() / f.name, f.bytes);
    for (const fuzz::File& f : added_) write_file(folder_.path() / f.name, f.bytes);
    inputs_ = run_folder_files(folder_.path());
    ASSERT_EQ(run_quelta(folder_.path(), {"-b", run_.main_input}).exit_status, 0);
    const Files run_files = run_folder_files(folder_.path());
    ASSERT_TRUE(run_files.contains("quelta.log") && run_files.contains("Quelta_result_interface.txt"));
    // Its execution status, in the result interface, or in the status file of a data check.
    const std::string status = run_files.contains("Quelta_Manager_status.txt")
                                   ? run_files.at("Quelta_Manager_status.txt")
                                   : run_files.at("Quelta_result_interface.txt");
    ASSERT_NE(status.find("NORMAL  :   "), std::string::npos);
    // A record of the same second as the earlier one could be the same bytes: the earlier
    // record gets a last line of its own.
    for (const auto& [name, bytes] : run_files) {
      if (inputs_.contains(name) || kMessageLogs.contains(name)) continue;
      if (kRecord.contains(name)) {
        write_file(folder_.path() / name, bytes + "the earlier run's record\n");
        continue;
      }
      results_[name] = "the earlier run's " + name + "\n";
      write_file(folder_.path() / name, results_[name]);
    }
    files_ = run_folder_files(folder_.path());
  }

  // A fresh copy of the folder of the earlier run.
  fs::path copy_to(const ScratchFolder& folder) const {
    for (const auto& [name, bytes] : files_) write_file(folder.path() / name, bytes);
    return folder.path();
  }

  // The run in the folder of a copy.
  QueltaRun run_in(const fs::path& at, const std::vector<std::string>& environment = {}) const {
    const QueltaRun r = run_quelta(at, {"-b", run_.main_input}, nullptr, environment);
    const Files now = run_folder_files(at);
    for (const auto& [name, bytes] : inputs_) EXPECT_TRUE(now.at(name) == bytes) << name;
    return r;
  }

  // The numbered calls on files that a whole run makes in the folder of the earlier run, each
  // "<call> <name>".
  std::vector<std::string> run_calls() const {
    ScratchFolder folder("record_trace");
    const fs::path at = copy_to(folder);
    const std::string trace = (at / ".trace").string();
    EXPECT_EQ(run_in(at, stopping(0, 0, trace)).exit_status, 0);
    std::vector<std::string> calls;
    std::istringstream lines(file_text(trace));
    std::string number, call, name;
    while (lines >> number >> call >> name) calls.push_back(call + " " + name);
    return calls;
  }

  // The calls of the run up to its first analysis's first file (the first creation of a file
  // that is none of the start-up files nor their drafts), which is the last.
  std::vector<std::string> start_calls() const {
    std::vector<std::string> calls = run_calls();
    const auto first_analysis_file = std::find_if(calls.begin(), calls.end(), [](const std::string& c) {
      return c.starts_with("create ") && !startup_file(c.substr(c.find(' ') + 1));
    });
    if (first_analysis_file != calls.end()) calls.erase(first_analysis_file + 1, calls.end());
    return calls;
  }

  const GalleryRun& run() const { return run_; }
  const Files& inputs() const { return inputs_; }
  const Files& files() const { return files_; }
  const Files& results() const { return results_; }

 private:
  GalleryRun run_;
  fuzz::Input added_;
  ScratchFolder folder_{"record_earlier"};
  Files inputs_;   // the run's input files
  Files files_;    // every file after the earlier run
  Files results_;  // the earlier run's results
};

class RunRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(earlier_.make()); }

  // The files of a copy of the earlier run's folder after a run there that the signal ended
  // at file call k, and the run's exit status.
  Files ended_at_call(size_t k, int signal_number, int& exit_status) const {
    ScratchFolder folder("record_ended");
    const fs::path at = earlier_.copy_to(folder);
    exit_status = earlier_.run_in(at, stopping(static_cast<int>(k), signal_number)).exit_status;
    return run_folder_files(at);
  }

  EarlierRun earlier_{kRiserFatigue};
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

// Whether the earlier record, whose execution status ends NORMAL, is in the folder (a file of
// it); whether a file of this run's record is (any other file under the record's names).
bool earlier_record(const Files& now, const Files& earlier) {
  for (const std::string& name : kRecord)
    if (earlier.contains(name) && now.contains(name) && now.at(name) == earlier.at(name)) return true;
  return false;
}
bool new_record(const Files& now, const Files& earlier) {
  for (const std::string& name : kRecord)
    if (now.contains(name) && (!earlier.contains(name) || now.at(name) != earlier.at(name))) return true;
  return false;
}

// The runs whose start the tests sweep: fatigue, extreme and composite-pipe analyses, and a
// data check, which replaces the record and removes no result.
const std::vector<GalleryRun> kSweptRuns = {kRiserFatigue, kRiserExtreme, kCompositePipe, kDataCheck};

// The line on standard error of a run that found the drafts of a killed run and removed
// them; record_there: whether a file of a record was in the folder beside them.
std::string drafts_notice(const std::set<std::string>& drafts, bool record_there) {
  std::string names;
  for (const std::string& draft : drafts) names += (names.empty() ? "" : ", ") + draft;
  return std::string(record_there ? "quelta: found the drafts "
                                  : "quelta: found no log, status or result interface file, but the drafts ") +
         names + " of a run stopped while it replaced its record: removed them\n";
}

// The drafts that a line of drafts_notice names (in any order), and the line without them.
std::pair<std::set<std::string>, std::string> named_drafts(const std::string& line) {
  const std::string before = "the drafts ", after = " of a run stopped";
  const size_t from = line.find(before), to = line.find(after);
  if (from == std::string::npos || to == std::string::npos || to < from) return {{}, line};
  std::set<std::string> names;
  std::istringstream list(line.substr(from + before.size(), to - from - before.size()));
  for (std::string name; std::getline(list, name, ',');) names.insert(name.substr(name.find_first_not_of(' ')));
  return {names, line.substr(0, from + before.size()) + line.substr(to)};
}

// Killed at any call on its files from its start to its first analysis's first file, a run
// leaves either the earlier record (or what is left of it) beside every earlier result, or its
// own record; never a file of both records. A draft that the killed run left is removed by the
// next run, whose line on standard error names the drafts and says whether the killed run had
// left no file of a record at all (killed between the removal of the earlier record and the
// renames of its drafts).
TEST(RunRecord, ARunKilledAtAnyStepOfItsStartLeavesTheEarlierRecordOrItsOwn) {
  for (const GalleryRun& run : kSweptRuns) {
    SCOPED_TRACE(run.main_input);
    EarlierRun earlier(run);
    ASSERT_NO_FATAL_FAILURE(earlier.make());
    const std::vector<std::string> calls = earlier.start_calls();
    int as_it_was = 0, own_record = 0, own_record_with_results_partly_removed = 0;
    std::set<bool> drafts_met;  // with a file of a record beside them, without
    for (size_t k = 1; k <= calls.size(); ++k) {
      SCOPED_TRACE("killed at call " + std::to_string(k) + ", " + calls[k - 1]);
      ScratchFolder folder("record_killed");
      const fs::path at = earlier.copy_to(folder);
      EXPECT_NE(earlier.run_in(at, stopping(static_cast<int>(k), SIGKILL)).exit_status, 0);
      const Files now = run_folder_files(at);
      const bool whole = earlier_results_whole(now, earlier.results());
      const bool earlier_one = earlier_record(now, earlier.files());
      EXPECT_FALSE(earlier_one && new_record(now, earlier.files()));
      EXPECT_TRUE(whole || !earlier_one);
      as_it_was += earlier_one;
      own_record += new_record(now, earlier.files());
      if (!whole && !no_earlier_result(now, earlier.results())) ++own_record_with_results_partly_removed;
      const std::set<std::string> drafts = drafts_in(at);
      bool record_there = false;
      for (const std::string& name : kRecord) record_there = record_there || now.contains(name);
      if (!drafts.empty() && drafts_met.insert(record_there).second) {
        // The next run removes them, says so, and replaces the record.
        const QueltaRun next = earlier.run_in(at);
        EXPECT_EQ(next.exit_status, 0);
        EXPECT_EQ(named_drafts(next.errors), named_drafts(drafts_notice(drafts, record_there)));
        // The reference shows the line of a run that left no record, as the user sees it.
        if (!record_there && run.main_input == kRiserFatigue.main_input) {
          EXPECT_NE(file_text(fs::path(QUELTA_SOURCE_DIR) / "docs" / "outputs.md").find("\n    " + next.errors),
                    std::string::npos)
              << next.errors;
        }
        EXPECT_EQ(drafts_in(at), std::set<std::string>{});
        const Files after = run_folder_files(at);
        EXPECT_TRUE(new_record(after, earlier.files()) && !earlier_record(after, earlier.files()));
      }
    }
    // The sweep met the start before the record, the drafts, and this run's record; and the
    // removal of the earlier results in a run that has any.
    EXPECT_GT(as_it_was, 0);
    EXPECT_EQ(drafts_met, (std::set<bool>{false, true}));
    EXPECT_GT(own_record, 0);
    if (earlier.results().size() > 1 && run.main_input != kDataCheck.main_input) {
      EXPECT_GT(own_record_with_results_partly_removed, 0);
    }
  }
}

// A run that cannot create a file of its start (ENOSPC at any creation up to its first
// analysis's first file; EDQUOT at the creation of a draft) ends with exit status 1 and one
// line on standard error. It never leaves a file of both records; where it could not write
// its record, the line says so and the folder is as it was, byte for byte, without a draft.
TEST(RunRecord, ARunThatCannotCreateAFileOfItsStartLeavesTheFolderAsItWasOrItsOwnRecord) {
  for (const GalleryRun& run : kSweptRuns) {
    SCOPED_TRACE(run.main_input);
    EarlierRun earlier(run);
    ASSERT_NO_FATAL_FAILURE(earlier.make());
    const std::vector<std::string> calls = earlier.start_calls();
    int record_not_written = 0;
    for (size_t k = 1; k <= calls.size(); ++k) {
      if (!calls[k - 1].starts_with("create ")) continue;
      const std::string name = calls[k - 1].substr(7);
      const bool draft = name.starts_with(".");
      for (const int error_number : {ENOSPC, EDQUOT}) {
        if (error_number == EDQUOT && !draft) continue;
        SCOPED_TRACE("call " + std::to_string(k) + ", " + calls[k - 1] + " fails with " +
                     std::to_string(error_number));
        ScratchFolder folder("record_no_room");
        const fs::path at = earlier.copy_to(folder);
        const QueltaRun r = earlier.run_in(at, stopping(static_cast<int>(k), 0, "", error_number));
        EXPECT_EQ(r.exit_status, 1);
        EXPECT_TRUE(r.errors.starts_with("quelta: ") && r.errors.find('\n') == r.errors.size() - 1) << r.errors;
        const Files now = run_folder_files(at);
        EXPECT_FALSE(earlier_record(now, earlier.files()) && new_record(now, earlier.files()));
        if (draft) {
          ++record_not_written;
          const std::string reason = error_number == ENOSPC ? "(No space left on device)" : "(Disk quota exceeded)";
          EXPECT_EQ(r.errors, "quelta: cannot create the file " + name.substr(1, name.size() - 5) + " " +
                                  reason + "; this run left the folder as it was\n");
        }
        if (draft || earlier_record(now, earlier.files())) {
          EXPECT_EQ(changed_files(earlier.files(), now), std::set<std::string>{});
          EXPECT_EQ(drafts_in(at), std::set<std::string>{});
        }
      }
    }
    EXPECT_GT(record_not_written, 0);
  }
}

// A help, version or input description request writes a log of its own: the earlier record
// goes with it as one (no earlier result interface or status file beside the new log), and
// every earlier result stays.
TEST(RunRecord, ARequestThatWritesALogReplacesTheWholeRecord) {
  EarlierRun earlier(kDataCheck);
  ASSERT_NO_FATAL_FAILURE(earlier.make());
  for (const char* option : {"-h", "-v", "-d"}) {
    SCOPED_TRACE(option);
    ScratchFolder folder("record_request");
    const fs::path at = earlier.copy_to(folder);
    ASSERT_TRUE(earlier.files().contains("Quelta_Manager_status.txt"));
    EXPECT_EQ(run_quelta(at, {option}).exit_status, 0);
    const Files now = run_folder_files(at);
    EXPECT_TRUE(new_record(now, earlier.files()));
    EXPECT_FALSE(earlier_record(now, earlier.files()));
    EXPECT_FALSE(now.contains("Quelta_result_interface.txt") || now.contains("Quelta_Manager_status.txt"));
    EXPECT_TRUE(earlier_results_whole(now, earlier.results()));
  }
}

// Stopped by SIGTERM at any step of its start, the run ends in order with its own record
// (once it has opened its log), and leaves the earlier results as they were when it stops
// before its analyses, which its record then says, or none of them.
TEST_F(RunRecordTest, ARunStoppedAtAnyStepOfItsStartSaysWhetherItLeftTheEarlierResults) {
  const std::vector<std::string> calls = earlier_.start_calls();
  int as_it_was = 0, before_analyses = 0, after = 0;
  for (size_t k = 1; k <= calls.size(); ++k) {
    SCOPED_TRACE("stopped at call " + std::to_string(k) + ", " + calls[k - 1]);
    int exit_status = 0;
    const Files now = ended_at_call(k, SIGTERM, exit_status);
    EXPECT_EQ(exit_status, 143);
    if (earlier_record(now, earlier_.files())) {
      // Stopped before it opened its log: the folder is as it was, the message logs aside.
      ++as_it_was;
      std::set<std::string> names = changed_files(earlier_.files(), now);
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
      EXPECT_TRUE(earlier_results_whole(now, earlier_.results()));
    } else {
      ++after;
      EXPECT_TRUE(no_earlier_result(now, earlier_.results()));
    }
  }
  EXPECT_GT(as_it_was, 0);
  EXPECT_GT(before_analyses, 0);
  EXPECT_GT(after, 0);
}

// The steps of the riser's fatigue run whose status lines claim results: each step's part of
// the result interface files ends where the next part begins (at the text given, at the file's
// end for an empty text); the axi-symmetric analysis writes the plot file too, the fatigue
// analysis every other result file of the run.
struct StepPart {
  const char* status_line;
  const char* interface_next;  // the line that begins the next part of the result interface
  const char* manager_next;    // and of the manager result interface
};
const StepPart kFatigueRunParts[] = {
    {"NORMAL  :   Read cross-section data from file", " AXI BOUNDARY CONDITIONS",
     "     -------------------------------------------------------\n     --- AXIS-SYMMETRICAL ANALYSIS"},
    {"NORMAL  :   Axis-symmetrical analysis", "  FATIGUE DAMAGE",
     "     -------------------------------------------------------\n     ----- Fatigue Analysis Results"},
    {"NORMAL  :   Helix fatigue analysis", " QUELTA EXECUTION STATUS", ""},
};

// The text before the line that begins with `next` (the whole text for an empty one).
std::string part_before(const std::string& text, const std::string& next) {
  if (next.empty()) return text;
  const size_t at = ("\n" + text).find("\n" + next);
  EXPECT_NE(at, std::string::npos) << next;
  return text.substr(0, at == std::string::npos ? 0 : at);
}

// Whether the file is in the folder and begins with the part (dates and times aside; the empty
// lines at the part's end begin the next part).
bool holds_part(const Files& now, const std::string& name, const std::string& part) {
  std::string lines = without_dates(part);
  while (lines.ends_with("\n\n")) lines.pop_back();
  return now.contains(name) && without_dates(now.at(name)).starts_with(lines);
}

// What the status file of a stopped run claims holds: the earlier run's status file stands
// only beside its whole record and every earlier result; this run's names only steps whose
// parts of the result interface files and whose result files are whole, as a whole run (whole)
// wrote them. Returns the number of the last step of kFatigueRunParts it names (0: none, -1:
// the status file is the earlier one).
int expect_status_claims_hold(const Files& now, const Files& whole, const Files& earlier, const Files& inputs) {
  const std::string status_file = "Quelta_Manager_status.txt";
  if (!now.contains(status_file)) return 0;
  const std::string& status = now.at(status_file);
  if (earlier.contains(status_file) && status == earlier.at(status_file)) {
    for (const auto& [name, bytes] : earlier) {
      if (!kMessageLogs.contains(name)) {
        EXPECT_TRUE(now.contains(name) && now.at(name) == bytes) << name;
      }
    }
    return -1;
  }
  int last = 0;
  for (size_t k = 0; k < std::size(kFatigueRunParts); ++k) {
    const StepPart& part = kFatigueRunParts[k];
    if (status.find(std::string(part.status_line) + "\n") == std::string::npos) continue;
    SCOPED_TRACE(part.status_line);
    last = static_cast<int>(k) + 1;
    const std::string interface = part_before(whole.at("Quelta_result_interface.txt"), part.interface_next);
    EXPECT_TRUE(holds_part(now, "Quelta_result_interface.txt", interface));
    if (whole.contains("Quelta_Manager_result_interface.txt")) {
      const std::string manager = part_before(whole.at("Quelta_Manager_result_interface.txt"), part.manager_next);
      EXPECT_TRUE(holds_part(now, "Quelta_Manager_result_interface.txt", manager));
    }
  }
  if (last >= 2) {
    EXPECT_TRUE(now.contains("quelta.plo") && now.at("quelta.plo") == whole.at("quelta.plo"));
  }
  if (last == 3) {
    for (const auto& [name, bytes] : whole) {
      if (inputs.contains(name) || kRecord.contains(name) || kMessageLogs.contains(name)) continue;
      EXPECT_TRUE(now.contains(name) && without_dates(now.at(name)) == without_dates(bytes)) << name;
    }
    EXPECT_TRUE(holds_part(now, "quelta.log", part_before(whole.at("quelta.log"), "     Quelta execution status :")));
  }
  return last;
}

// Killed at any call on its files once its analyses have begun, up to its last, the run leaves
// its own record without an execution status, and what each step that its status file names
// as ended wrote is on disk whole: the axis-symmetrical analysis's plot file and its part of
// the result interface, which stay open for the later steps, hold what a whole run gives them;
// at the last call (the removal of the status file), the fatigue analysis's results are whole.
TEST_F(RunRecordTest, ARunKilledDuringItsAnalysesLeavesWholeWhatItsEndedStepsWrote) {
  ScratchFolder whole_run("record_whole_run");
  const fs::path at = earlier_.copy_to(whole_run);
  ASSERT_EQ(earlier_.run_in(at).exit_status, 0);
  const Files whole = run_folder_files(at);
  ASSERT_NE(whole.at("Quelta_result_interface.txt").find("  FATIGUE DAMAGE\n"), std::string::npos);
  ASSERT_FALSE(whole.at("quelta.plo").empty());

  const std::vector<std::string> calls = earlier_.run_calls();
  std::set<int> claimed;
  for (size_t k = earlier_.start_calls().size(); k <= calls.size(); ++k) {
    SCOPED_TRACE("killed at call " + std::to_string(k) + ", " + calls[k - 1]);
    int exit_status = 0;
    const Files now = ended_at_call(k, SIGKILL, exit_status);
    EXPECT_NE(exit_status, 0);
    EXPECT_EQ(now.at("quelta.log").find("Quelta execution status"), std::string::npos);
    ASSERT_TRUE(now.contains("Quelta_Manager_status.txt"));
    claimed.insert(expect_status_claims_hold(now, whole, earlier_.files(), earlier_.inputs()));
  }
  EXPECT_EQ(claimed, (std::set<int>{2, 3}));
}

// The riser's fatigue run with the manager interface, whose record is four files: the status
// file, the result interface file, the log and the manager result interface file.
fuzz::File riser_fatigue_with_manager_interface() {
  std::string text = file_text(gallery_folder() / "flexible_pipe" / "riser_fatigue.inp");
  text.insert(text.rfind("END\n"), "QUELTA MANAGER DATA INTERFACE\n");
  return {"riser_fatigue_manager.inp", text};
}

// Killed (SIGKILL) at every call on its files, from its start to its end, a fatigue run with
// the manager interface in the folder of an earlier one never leaves a status line that claims
// a result that is not there: the earlier status file stands only beside the whole earlier
// run, and this run's names only steps whose results and blocks of both result interfaces are
// whole; and never a file of the earlier record beside a file of its own.
TEST(RunRecord, NoStatusLineOfAKilledRunClaimsAResultThatIsNotThere) {
  EarlierRun earlier({gallery_folder() / "flexible_pipe", "riser_fatigue_manager.inp"},
                     {riser_fatigue_with_manager_interface()});
  ASSERT_NO_FATAL_FAILURE(earlier.make());
  ASSERT_TRUE(earlier.files().contains("Quelta_Manager_result_interface.txt") &&
              earlier.files().contains("Quelta_Manager_status.txt"));
  ScratchFolder whole_run("record_manager_whole");
  const fs::path whole_at = earlier.copy_to(whole_run);
  ASSERT_EQ(earlier.run_in(whole_at).exit_status, 0);
  const Files whole = run_folder_files(whole_at);

  const std::vector<std::string> calls = earlier.run_calls();
  std::set<int> claimed;
  for (size_t k = 1; k <= calls.size(); ++k) {
    SCOPED_TRACE("killed at call " + std::to_string(k) + ", " + calls[k - 1]);
    ScratchFolder folder("record_manager_killed");
    const fs::path at = earlier.copy_to(folder);
    EXPECT_NE(earlier.run_in(at, stopping(static_cast<int>(k), SIGKILL)).exit_status, 0);
    const Files now = run_folder_files(at);
    EXPECT_FALSE(earlier_record(now, earlier.files()) && new_record(now, earlier.files()));
    claimed.insert(expect_status_claims_hold(now, whole, earlier.files(), earlier.inputs()));
  }
  // The sweep met the earlier status file, none, and this run's after its model was read and
  // after its axi-symmetric analysis.
  EXPECT_TRUE(claimed.contains(-1) && claimed.contains(0) && claimed.contains(1) && claimed.contains(2));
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
