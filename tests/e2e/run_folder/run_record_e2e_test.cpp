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

// The hidden files of a folder with this ending: the drafts (".new"), the backups of the
// earlier record (".old").
std::set<std::string> hidden_in(const fs::path& folder, const std::string& ending) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".") && name.ends_with(ending)) names.insert(name);
  }
  return names;
}
std::set<std::string> drafts_in(const fs::path& folder) { return hidden_in(folder, ".new"); }
std::set<std::string> backups_in(const fs::path& folder) { return hidden_in(folder, ".old"); }

// Every file of a folder, hidden ones included, copied into another, as `cp -a` copies it: a
// file with a second name in the folder keeps it (the last draft of a whole record is one).
void copy_folder(const fs::path& from, const fs::path& to) {
  std::vector<fs::path> copied;
  for (const auto& entry : fs::directory_iterator(from)) {
    std::error_code error;
    const auto same = std::find_if(copied.begin(), copied.end(),
                                   [&](const fs::path& c) { return fs::equivalent(c, entry.path(), error); });
    if (!entry.is_symlink() && same != copied.end()) {
      fs::create_hard_link(to / same->filename(), to / entry.path().filename());
      continue;
    }
    fs::copy(entry.path(), to / entry.path().filename(), fs::copy_options::copy_symlinks);
    if (!entry.is_symlink()) copied.push_back(entry.path());
  }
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

// What a run stopped while it replaced its record left, as the next run finds it: the drafts,
// the earlier record's backups, and whether that run's record was whole (no draft of it left).
struct Leftovers {
  std::set<std::string> drafts, backups;
  bool record_whole = false;
  // The kind of line the next run writes: drafts alone removed, the earlier record put back,
  // the backups removed.
  int kind() const { return backups.empty() ? 0 : record_whole ? 2 : 1; }
};

Leftovers leftovers_in(const fs::path& folder) {
  Leftovers left{drafts_in(folder), backups_in(folder)};
  // The last draft of a whole record keeps its draft name as a second name of its file until
  // the backups are gone: no draft of a record that is not whole, and no leftover of its own.
  for (const std::string& name : kRecord) {
    const fs::path draft = folder / ("." + name + ".new"), file = folder / name;
    std::error_code error;
    if (left.drafts.contains(draft.filename().string()) && fs::equivalent(draft, file, error)) {
      left.drafts.erase(draft.filename().string());
    }
  }
  left.record_whole = true;
  for (const std::string& name : kRecord)
    if (left.drafts.contains("." + name + ".new")) left.record_whole = false;
  return left;
}

std::string listed(const std::set<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// The line on standard error of a run that found what a run stopped during its record's
// replacement left, with the names in the order of a set (see in_set_order).
std::string leftovers_notice(const Leftovers& left) {
  std::string found;
  if (!left.drafts.empty()) found = "the drafts " + listed(left.drafts);
  if (!left.backups.empty()) found += (found.empty() ? "" : " and ") + ("the earlier record under " + listed(left.backups));
  const char* what = left.kind() == 0   ? " of a run stopped while it replaced its record: removed them"
                     : left.kind() == 2 ? " of a run stopped once its record was in place: removed them"
                     : left.drafts.empty()
                         ? " of a run stopped while it replaced its record: put the earlier record back"
                         : " of a run stopped while it replaced its record: put the earlier record back and removed "
                           "the drafts";
  return "quelta: found " + found + what + "\n";
}

// A line with its lists of names ("the drafts a, b", "under a, b") in the order of a set, so
// that two lines that name the same files compare equal.
std::string in_set_order(const std::string& line) {
  std::string result = line;
  for (const std::string before : {"the drafts ", "the earlier record under "}) {
    const size_t from = result.find(before);
    if (from == std::string::npos) continue;
    const size_t start = from + before.size();
    size_t end = result.find(" and the earlier record under ", start);
    if (end == std::string::npos) end = result.find(" of a run stopped", start);
    if (end == std::string::npos) continue;
    std::set<std::string> names;
    std::istringstream list(result.substr(start, end - start));
    for (std::string name; std::getline(list, name, ',');) names.insert(name.substr(name.find_first_not_of(' ')));
    result = result.substr(0, start) + listed(names) + result.substr(end);
  }
  return result;
}

// Whether the folder holds the earlier record whole: each of its files with the earlier bytes,
// and no other file under the record's names.
bool earlier_record_whole(const Files& now, const Files& earlier) {
  for (const std::string& name : kRecord)
    if (now.contains(name) != earlier.contains(name) || (now.contains(name) && now.at(name) != earlier.at(name)))
      return false;
  return true;
}

// The files under the record's names.
Files record_files(const Files& files) {
  Files record;
  for (const std::string& name : kRecord)
    if (files.contains(name)) record[name] = files.at(name);
  return record;
}

// The environment of a run whose first draft cannot be created (no room): it settles what a
// stopped run left, and ends before it changes anything else.
std::vector<std::string> first_draft_fails() {
  std::vector<std::string> environment = preloaded_library(STOPPING_FILE_CALLS);
  environment.insert(environment.end(), {"STOP_AT_FILE_CREATE=.new", "STOP_ERROR=" + std::to_string(ENOSPC)});
  return environment;
}

// What the next run makes of what a stopped run left (a folder left is copied first): it says
// what it found, in one line, and settles it before it writes anything. Where that run's record
// was not whole, the earlier record comes back whole beside every earlier result; where it was,
// it stays. Either way no draft or backup stays. The next run here cannot write its own first
// draft, so that the folder shows what the settling left.
void expect_settled(const EarlierRun& earlier, const fs::path& at, const Leftovers& left) {
  const Files killed = run_folder_files(at);
  const QueltaRun next = earlier.run_in(at, first_draft_fails());
  EXPECT_EQ(next.exit_status, 1);
  const std::string first_line = next.errors.substr(0, next.errors.find('\n') + 1);
  EXPECT_EQ(in_set_order(first_line), in_set_order(leftovers_notice(left)));
  EXPECT_TRUE(next.errors.substr(first_line.size()).starts_with("quelta: cannot create the file ")) << next.errors;
  const Files settled = run_folder_files(at);
  if (left.kind() == 2) {
    EXPECT_EQ(record_files(settled), record_files(killed));
  } else {
    EXPECT_TRUE(earlier_record_whole(settled, earlier.files()));
    EXPECT_TRUE(earlier_results_whole(settled, earlier.results()));
  }
  EXPECT_EQ(drafts_in(at), std::set<std::string>{});
  EXPECT_EQ(backups_in(at), std::set<std::string>{});
}

// Killed at any call on its files from its start to its first analysis's first file, a run
// leaves either the earlier record (or what is left of it under the record's names, the rest
// under backup names) beside every earlier result, or its own record; never a file of both
// records. What the killed run left (drafts, the earlier record's backups) the next run
// settles: the earlier record comes back whole unless the killed run's record was whole. Its
// line on standard error names what it found and says what it did.
TEST(RunRecord, ARunKilledAtAnyStepOfItsStartLeavesTheEarlierRecordOrItsOwn) {
  for (const GalleryRun& run : kSweptRuns) {
    SCOPED_TRACE(run.main_input);
    EarlierRun earlier(run);
    ASSERT_NO_FATAL_FAILURE(earlier.make());
    const std::vector<std::string> calls = earlier.start_calls();
    int as_it_was = 0, own_record = 0, own_record_with_results_partly_removed = 0;
    std::set<int> kinds_met;
    bool documented = false;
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
      const Leftovers left = leftovers_in(at);
      // The status file is the first of the earlier record to go and the last of this run's
      // to come: beside a backup it is gone, and this run's stands only beside no draft of
      // the record.
      const std::string status = "Quelta_Manager_status.txt";
      if (!left.backups.empty() && earlier.files().contains(status)) {
        EXPECT_FALSE(now.contains(status) && now.at(status) == earlier.files().at(status));
      }
      if (now.contains(status) && (!earlier.files().contains(status) || now.at(status) != earlier.files().at(status))) {
        EXPECT_TRUE(left.record_whole);
      }
      if (left.drafts.empty() && left.backups.empty()) continue;
      // The reference shows the line of a run that found no file under the record's names, as
      // the user sees it.
      const bool to_document = !documented && left.kind() == 1 && record_files(now).empty() &&
                               run.main_input == kRiserFatigue.main_input;
      if (kinds_met.insert(left.kind()).second || to_document) {
        // The first time: the next run as it is, which replaces the record.
        ScratchFolder copy("record_killed_next");
        copy_folder(at, copy.path());
        const QueltaRun next = earlier.run_in(copy.path());
        EXPECT_EQ(next.exit_status, 0);
        EXPECT_EQ(in_set_order(next.errors), in_set_order(leftovers_notice(left)));
        if (to_document) {
          documented = true;
          EXPECT_NE(file_text(fs::path(QUELTA_SOURCE_DIR) / "docs" / "outputs.md").find("\n    " + next.errors),
                    std::string::npos)
              << next.errors;
        }
        EXPECT_EQ(drafts_in(copy.path()), std::set<std::string>{});
        EXPECT_EQ(backups_in(copy.path()), std::set<std::string>{});
        const Files after = run_folder_files(copy.path());
        EXPECT_TRUE(new_record(after, earlier.files()) && !earlier_record(after, earlier.files()));
      }
      expect_settled(earlier, at, left);
    }
    // The sweep met the start before the record, every kind of what a killed replacement
    // leaves, and this run's record; and the removal of the earlier results in a run that has
    // any.
    EXPECT_GT(as_it_was, 0);
    EXPECT_EQ(kinds_met, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(documented, run.main_input == kRiserFatigue.main_input);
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


// The target of a rename of a run's start, as the program names it: a draft takes its name, an
// earlier file of the record moves to its backup name, the message log to its backup.
std::string rename_target(const std::string& from) {
  if (from.starts_with(".") && from.ends_with(".new")) return from.substr(1, from.size() - 5);
  if (from == "QUELTA.MLG") return "QUELTA.MLG.bak";
  return "." + from + ".old";
}

// Whether the rename is one of the record's replacement: an earlier file of the record moving
// aside, or a draft of the record taking its name.
bool renames_the_record(const std::string& from) {
  return kRecord.contains(from) || (from.starts_with(".") && kRecord.contains(rename_target(from)));
}

// A rename of its start that fails (EIO at each, one at a time) leaves a whole record, and the
// line on standard error says which. A rename of the record's replacement is undone: the
// folder is as it was, the earlier record whole beside every earlier result. A rename after
// the record is in place (the message log's backup, the drafts of the message log and the plot
// file) leaves this run's record, whose log and status file say why the run ended before its
// analyses, beside every earlier result. No draft or backup stays. Where the rename that would
// undo the first failure fails too, no whole record stands under the record's names (nor a file
// of both): the line says so and names the backups, and the next run puts the earlier record
// back.
TEST(RunRecord, AFailedRenameOfItsStartLeavesAWholeRecordAndSaysWhich) {
  EarlierRun earlier({gallery_folder() / "flexible_pipe", "riser_fatigue_manager.inp"},
                     {riser_fatigue_with_manager_interface()});
  ASSERT_NO_FATAL_FAILURE(earlier.make());
  const std::vector<std::string> calls = earlier.start_calls();
  const std::string io_error = " (Input/output error)";
  int of_the_record = 0, after_the_record = 0, undo_failed = 0;
  bool first_of_the_record = true;
  for (size_t k = 1; k <= calls.size(); ++k) {
    if (!calls[k - 1].starts_with("rename ")) continue;
    const std::string from = calls[k - 1].substr(7), to = rename_target(from);
    const bool record = renames_the_record(from);
    SCOPED_TRACE("call " + std::to_string(k) + ", " + calls[k - 1] + " fails");
    {
      ScratchFolder folder("record_rename_failed");
      const fs::path at = earlier.copy_to(folder);
      const QueltaRun r = earlier.run_in(at, stopping(static_cast<int>(k), 0, "", EIO));
      EXPECT_EQ(r.exit_status, 1);
      const Files now = run_folder_files(at);
      const std::string failed = "cannot rename " + from + " to " + to + io_error;
      if (record) {
        ++of_the_record;
        EXPECT_EQ(r.errors, "quelta: " + failed + "; the folder holds the earlier run's record, as it was\n");
        EXPECT_EQ(now, earlier.files());
      } else {
        ++after_the_record;
        EXPECT_EQ(r.errors, "quelta: " + failed + "; the folder holds this run's record, whose log says so\n");
        EXPECT_TRUE(new_record(now, earlier.files()) && !earlier_record(now, earlier.files()));
        EXPECT_TRUE(earlier_results_whole(now, earlier.results()));
        const std::string status_line = "ERROR   :   Write error on the run's files: " + failed + "\n";
        EXPECT_TRUE(now.at("Quelta_Manager_status.txt").ends_with(status_line)) << now.at("Quelta_Manager_status.txt");
        EXPECT_NE(now.at("quelta.log").find("     " + status_line), std::string::npos);
        EXPECT_NE(now.at("quelta.log").find(kEndedBeforeAnalysesLog), std::string::npos);
      }
      EXPECT_EQ(drafts_in(at), std::set<std::string>{});
      EXPECT_EQ(backups_in(at), std::set<std::string>{});
    }
    // The rename that undoes it fails too (the call after it), where the failure left
    // something to undo.
    if (!record || std::exchange(first_of_the_record, false)) continue;
    ++undo_failed;
    ScratchFolder folder("record_undo_failed");
    const fs::path at = earlier.copy_to(folder);
    std::vector<std::string> environment = stopping(static_cast<int>(k), 0, "", EIO);
    for (std::string& setting : environment)
      if (setting.starts_with("STOP_AT_FILE_CALL=")) setting += "," + std::to_string(k + 1);
    const QueltaRun r = earlier.run_in(at, environment);
    EXPECT_EQ(r.exit_status, 1);
    const std::string start = "quelta: cannot rename " + from + " to " + to + io_error +
                              ", nor put the earlier record back: cannot rename ";
    const std::string middle = "; the folder holds no whole record: the earlier one is under ";
    const std::string end = ", and the next run in this folder puts it back\n";
    EXPECT_TRUE(r.errors.starts_with(start) && r.errors.ends_with(end)) << r.errors;
    const size_t at_middle = r.errors.find(middle);
    ASSERT_NE(at_middle, std::string::npos) << r.errors;
    const size_t names_from = at_middle + middle.size();
    std::set<std::string> named;
    std::istringstream list(r.errors.substr(names_from, r.errors.size() - end.size() - names_from));
    for (std::string name; std::getline(list, name, ',');) named.insert(name.substr(name.find_first_not_of(' ')));
    EXPECT_EQ(named, backups_in(at));
    EXPECT_FALSE(named.empty());
    const Files now = run_folder_files(at);
    EXPECT_FALSE(earlier_record(now, earlier.files()) && new_record(now, earlier.files()));
    expect_settled(earlier, at, leftovers_in(at));
  }
  // The four earlier files moving aside, three drafts taking their names (the fourth, the
  // status file's, takes it as a second name).
  EXPECT_EQ(of_the_record, 7);
  EXPECT_EQ(after_the_record, 3);
  EXPECT_EQ(undo_failed, 6);
}

// The status file's draft takes its name as a second name of its file, which keeps the draft
// name until the backups are gone; where that fails (a file system without second names), the
// draft is renamed: the run ends normally, its record whole, and no draft or backup stays.
TEST(RunRecord, ARecordWhoseLastDraftCannotTakeASecondNameIsRenamed) {
  EarlierRun earlier(kRiserFatigue);
  ASSERT_NO_FATAL_FAILURE(earlier.make());
  const std::vector<std::string> calls = earlier.start_calls();
  const auto link = std::find_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("link "); });
  ASSERT_NE(link, calls.end());
  EXPECT_EQ(*link, "link .Quelta_Manager_status.txt.new");
  for (const int error_number : {EPERM, EIO}) {
    SCOPED_TRACE(error_number);
    ScratchFolder folder("record_no_second_name");
    const fs::path at = earlier.copy_to(folder);
    const QueltaRun r = earlier.run_in(at, stopping(static_cast<int>(link - calls.begin()) + 1, 0, "", error_number));
    EXPECT_EQ(r.exit_status, 0) << r.errors;
    const Files now = run_folder_files(at);
    EXPECT_TRUE(new_record(now, earlier.files()) && !earlier_record(now, earlier.files()));
    EXPECT_EQ(drafts_in(at), std::set<std::string>{});
    EXPECT_EQ(backups_in(at), std::set<std::string>{});
  }
}

// A rename that puts back the earlier record that a killed run left under its backup names
// fails (EIO at each, one at a time: the killed run's files going back to their draft names,
// then the backups to their names): the run ends with exit status 1 and one line on standard
// error, which says that the folder holds no whole record and names the backups left (never
// that it put the earlier record back); no file of the earlier record stands beside one of the
// killed run's under the record's names, and the next run puts the earlier record back whole. Likewise when the run
// that puts it back is killed at any call before it writes its own record.
TEST(RunRecord, AFailedRenameThatPutsBackTheEarlierRecordSaysSoAndTheNextRunPutsItBack) {
  EarlierRun earlier({gallery_folder() / "flexible_pipe", "riser_fatigue_manager.inp"},
                     {riser_fatigue_with_manager_interface()});
  ASSERT_NO_FATAL_FAILURE(earlier.make());
  // Killed as the second draft of the record takes its name: the earlier record is under its
  // backup names, a file of the killed run's record under its name.
  const std::vector<std::string> calls = earlier.start_calls();
  size_t second_draft = 0;
  for (size_t k = 1, drafts = 0; k <= calls.size() && second_draft == 0; ++k) {
    const std::string& c = calls[k - 1];
    if (c.starts_with("rename .") && c.ends_with(".new") && kRecord.contains(rename_target(c.substr(7))) &&
        ++drafts == 2)
      second_draft = k;
  }
  ASSERT_GT(second_draft, 0u);
  ScratchFolder killed("record_restore_killed");
  const fs::path killed_at = earlier.copy_to(killed);
  EXPECT_NE(earlier.run_in(killed_at, stopping(static_cast<int>(second_draft), SIGKILL)).exit_status, 0);
  const Leftovers left = leftovers_in(killed_at);
  ASSERT_EQ(left.kind(), 1);
  ASSERT_EQ(left.backups.size(), 4u);
  ASSERT_TRUE(new_record(run_folder_files(killed_at), earlier.files()));

  // The renames of the backups to their names, in the next run there.
  ScratchFolder traced("record_restore_trace");
  copy_folder(killed_at, traced.path());
  const fs::path trace = traced.path() / ".trace";
  ASSERT_EQ(earlier.run_in(traced.path(), stopping(0, 0, trace.string())).exit_status, 0);
  // The renames of its settling: the killed run's files under the record's names back to their
  // draft names, then the backups to their names.
  std::vector<std::pair<long, std::string>> restores;
  long first_draft = 0;  // the next run's first draft: its settling is done
  std::istringstream lines(file_text(trace));
  for (std::string number, call, name; lines >> number >> call >> name && first_draft == 0;) {
    if (call == "rename") restores.emplace_back(std::stol(number), name);
    if (call == "create" && name.ends_with(".new")) first_draft = std::stol(number);
  }
  size_t sent_back = 0;
  for (const auto& [call, from] : restores) sent_back += kRecord.contains(from);
  ASSERT_EQ(restores.size() - sent_back, 4u);
  ASSERT_EQ(sent_back, 1u);  // the one draft that took its name
  ASSERT_GT(first_draft, restores.back().first);

  for (const auto& [call, from] : restores) {
    SCOPED_TRACE("call " + std::to_string(call) + ", rename " + from + " fails");
    ScratchFolder folder("record_restore_failed");
    copy_folder(killed_at, folder.path());
    const QueltaRun r = earlier.run_in(folder.path(), stopping(static_cast<int>(call), 0, "", EIO));
    EXPECT_EQ(r.exit_status, 1);
    const std::string to = kRecord.contains(from) ? "." + from + ".new" : from.substr(1, from.size() - 5);
    const std::string start = "quelta: cannot put back the earlier record that a stopped run left under ";
    const std::string end = ": cannot rename " + from + " to " + to +
                            " (Input/output error); the folder holds no whole record, and the next run in this "
                            "folder puts it back\n";
    ASSERT_TRUE(r.errors.starts_with(start) && r.errors.ends_with(end)) << r.errors;
    std::set<std::string> named;
    std::istringstream list(r.errors.substr(start.size(), r.errors.size() - start.size() - end.size()));
    for (std::string name; std::getline(list, name, ',');) named.insert(name.substr(name.find_first_not_of(' ')));
    EXPECT_EQ(named, backups_in(folder.path()));
    if (kRecord.contains(from)) {
      EXPECT_EQ(named.size(), 4u);
    } else {
      EXPECT_TRUE(named.contains(from));
    }
    EXPECT_FALSE(earlier_record(run_folder_files(folder.path()), earlier.files()) &&
                 new_record(run_folder_files(folder.path()), earlier.files()));
    expect_settled(earlier, folder.path(), leftovers_in(folder.path()));
  }

  // Killed at any call of its settling, the next run leaves no file of both records, and the
  // run after it puts the earlier record back whole.
  for (long call = 1; call <= first_draft; ++call) {
    SCOPED_TRACE("the next run killed at call " + std::to_string(call));
    ScratchFolder folder("record_restore_killed_again");
    copy_folder(killed_at, folder.path());
    EXPECT_NE(earlier.run_in(folder.path(), stopping(static_cast<int>(call), SIGKILL)).exit_status, 0);
    const Files now = run_folder_files(folder.path());
    EXPECT_FALSE(earlier_record(now, earlier.files()) && new_record(now, earlier.files()));
    const Leftovers still = leftovers_in(folder.path());
    if (still.drafts.empty() && still.backups.empty()) {
      EXPECT_TRUE(earlier_record_whole(now, earlier.files()));  // settled, its drafts removed
      continue;
    }
    expect_settled(earlier, folder.path(), still);
  }
}

}  // namespace
