// The hidden names beside the run's record: its drafts (".quelta.log.new", ...), under which a
// run writes its record before the files take their names, and the backups (".quelta.log.old",
// ...), under which the earlier record waits while they do. A run takes back only what a run
// of the program could have left there, and by renames alone; what no run leaves (a folder, a
// link under a draft name, a draft beside its file and that file's backup) refuses the run
// before it changes anything, in one line that names the file and says what to do. A backup
// that a run cannot remove once its record is in place is a warning of that run, which names
// it; the next run then refuses it until it is gone, saying that an earlier run could not remove
// it, as it refuses any backup beside no draft of the record. Each case
// runs in a copy of a finished gallery folder, whose files are checked unchanged where the run
// refuses. The removals fail by the preloaded stopping_file_calls.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/finished_gallery_run.hpp"
#include "../../support/folder_snapshot.hpp"
#include "../../support/preloaded_library.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

// An axi-symmetric analysis, which removes its status file at its end, and a data check, which
// keeps it: the status file's draft is the second name of a whole record.
const GalleryRun kRun = gallery("flexible_pipe", "flexible_pipe.inp");
const GalleryRun kDataCheck = gallery("flexible_pipe", "riser_data_check.inp");

// The files a test writes beside a run: its keyboard, screen, standard error and trace.
bool test_file(const std::string& name) {
  return name == ".keyboard" || name == ".screen" || name == ".errors" || name == ".trace";
}

// Every entry of the folder tree, the test's own files aside: a file by its bytes, a symbolic
// link by its target, a named pipe or a folder by its kind.
std::map<std::string, std::string> entries(const fs::path& folder) {
  std::map<std::string, std::string> all;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).generic_string();
    if (test_file(name)) continue;
    const fs::file_status status = fs::symlink_status(entry.path());
    if (fs::is_symlink(status)) {
      all[name] = "link to " + fs::read_symlink(entry.path()).string();
    } else if (fs::is_regular_file(status)) {
      all[name] = "file " + file_text(entry.path());
    } else {
      all[name] = fs::is_directory(status) ? "folder" : "other";
    }
  }
  return all;
}

// A gallery run finished once; each case gets a copy of its folder.
class FinishedFolder {
 public:
  // The earlier record gets a last line of its own, so that a record of the same second is told
  // from it.
  explicit FinishedFolder(const GalleryRun& run) {
    finished_run(folder_, run);
    for (const char* name : {"quelta.log", "Quelta_result_interface.txt", "Quelta_Manager_status.txt"})
      if (fs::exists(folder_.path() / name))
        write_file(folder_.path() / name, file_text(folder_.path() / name) + "the earlier run's record\n");
  }
  fs::path copy_to(const ScratchFolder& copy) const {
    for (const auto& entry : fs::directory_iterator(folder_.path()))
      if (!test_file(entry.path().filename().string()))
        fs::copy(entry.path(), copy.path() / entry.path().filename(), fs::copy_options::recursive);
    return copy.path();
  }

 private:
  ScratchFolder folder_{"hidden_names_finished"};
};

const FinishedFolder& finished(const GalleryRun& run) {
  static std::map<std::string, FinishedFolder> folders;
  return folders.try_emplace(run.main_input, run).first->second;
}

QueltaRun run_in(const fs::path& at, const GalleryRun& run, const std::vector<std::string>& environment = {}) {
  return run_quelta(at, {"-b", run.main_input}, nullptr, environment);
}

// Whether the folder holds a record of a run after `before`'s, whole: its log differs, and its
// status lines (the log's execution status; a data check's status file) name no error.
bool new_record_whole(const fs::path& at, const std::map<std::string, std::string>& before) {
  const std::string log = file_text(at / "quelta.log");
  const auto earlier = before.find("quelta.log");
  if (earlier != before.end() && earlier->second == "file " + log) return false;
  const bool data_check = log.find("Quelta execution status :") == std::string::npos;
  const std::string status = data_check ? file_text(at / "Quelta_Manager_status.txt") : log;
  return status.find("NORMAL  :   ") != std::string::npos && status.find("ERROR   :") == std::string::npos;
}

// The status lines of a data check, in its status file.
std::vector<std::string> status_file_lines(const fs::path& at) { return file_lines(at / "Quelta_Manager_status.txt"); }

// What stands under the hidden names, as a user or an earlier program may have left it.
enum class Kind { File, Folder, Link, Pipe };
struct Hidden {
  const char* name;
  Kind kind;
};

void make_hidden(const fs::path& at, const Hidden& h) {
  switch (h.kind) {
    case Kind::File: write_file(at / h.name, std::string("a file of the user's: ") + h.name + "\n"); break;
    case Kind::Folder: fs::create_directories(at / h.name / "kept"); break;
    case Kind::Link: fs::create_symlink(at / "elsewhere.txt", at / h.name); break;
    case Kind::Pipe: ASSERT_EQ(::mkfifo((at / h.name).c_str(), 0600), 0); break;
  }
}

// What stands under the hidden names refuses the run before it changes anything, with the line
// that names it and says what to do, the folder as it was to the byte; or (the last rows) it is
// what a stopped run leaves, which the run settles, says so, and replaces by its own record,
// never touching what a link leads to.
TEST(RecordHiddenNames, WhatNoRunLeavesIsRefusedBeforeAnythingChanges) {
  const std::string left_as_it_was = "; this run left the folder as it was\n";
  struct Case {
    const char* what;
    std::vector<Hidden> hidden;
    std::vector<const char*> removed;  // record files removed first (moved aside by a stopped run)
    std::string errors;                // the run's standard error
    int exit_status;
  };
  const std::vector<Case> cases = {
      {"the user's files under the log's draft and backup names, beside the log",
       {{".quelta.log.old", Kind::File}, {".quelta.log.new", Kind::File}},
       {},
       "quelta: .quelta.log.new stands beside both quelta.log and .quelta.log.old, as no run of this program leaves "
       "them (a draft takes its file's name by a rename): move .quelta.log.new and .quelta.log.old out of the way "
       "and run again" + left_as_it_was,
       1},
      {"a file under the log's backup name, without a draft beside it",
       {{".quelta.log.old", Kind::File}},
       {},
       "quelta: .quelta.log.old is a quelta.log that an earlier run kept under this name while it replaced its "
       "record, and could not remove once its record was in place (its execution status said so): remove it, or "
       "move it out of the way, and run again" + left_as_it_was,
       1},
      {"a link under the result interface's backup name, without a draft beside it",
       {{".Quelta_result_interface.txt.old", Kind::Link}},
       {},
       "quelta: .Quelta_result_interface.txt.old is a Quelta_result_interface.txt that an earlier run kept under "
       "this name while it replaced its record, and could not remove once its record was in place (its execution "
       "status said so): remove it, or move it out of the way, and run again" +
           left_as_it_was,
       1},
      {"a folder under the log's draft name",
       {{".quelta.log.new", Kind::Folder}},
       {},
       "quelta: .quelta.log.new is a folder, the name under which a run writes quelta.log before it takes its name: "
       "move it out of the way and run again" + left_as_it_was,
       1},
      {"a folder under the status file's backup name, beside a draft",
       {{".Quelta_Manager_status.txt.old", Kind::Folder}, {".Quelta_Manager_status.txt.new", Kind::File}},
       {},
       "quelta: .Quelta_Manager_status.txt.old is a folder, the name under which a run keeps the earlier "
       "Quelta_Manager_status.txt while it replaces its record: move it out of the way and run again" +
           left_as_it_was,
       1},
      {"a folder under the plot file's draft name",
       {{".quelta.plo.new", Kind::Folder}},
       {},
       "quelta: .quelta.plo.new is a folder, the name under which a run writes quelta.plo before it takes its name: "
       "move it out of the way and run again" + left_as_it_was,
       1},
      {"a link under the log's draft name",
       {{".quelta.log.new", Kind::Link}},
       {},
       "quelta: .quelta.log.new is a symbolic link, the name under which a run writes quelta.log before it takes "
       "its name: move it out of the way and run again" + left_as_it_was,
       1},
      {"a named pipe under the message log's draft name",
       {{".QUELTA.MLG.new", Kind::Pipe}},
       {},
       "quelta: .QUELTA.MLG.new is no plain file, the name under which a run writes QUELTA.MLG before it takes its "
       "name: move it out of the way and run again" + left_as_it_was,
       1},
      // What a run stopped as it wrote its drafts leaves: the next run removes it and says so.
      {"a file under the log's draft name alone",
       {{".quelta.log.new", Kind::File}},
       {},
       "quelta: found the drafts .quelta.log.new of a run stopped while it replaced its record: removed them\n",
       0},
      // What a run stopped after it moved aside an earlier log that was a link leaves: the link
      // comes back under the log's name, then goes as any earlier log does.
      {"a link under the log's backup name beside its draft, the log moved aside",
       {{".quelta.log.old", Kind::Link}, {".quelta.log.new", Kind::File}},
       {"quelta.log"},
       "quelta: found the drafts .quelta.log.new and the earlier record under .quelta.log.old of a run stopped "
       "while it replaced its record: put the earlier record back and removed the drafts\n",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder copy("hidden_names");
    const fs::path at = finished(kRun).copy_to(copy);
    write_file(at / "elsewhere.txt", "a file the link leads to\n");
    for (const char* name : c.removed) fs::remove(at / name);
    for (const Hidden& h : c.hidden) ASSERT_NO_FATAL_FAILURE(make_hidden(at, h));
    const std::map<std::string, std::string> before = entries(at);
    const QueltaRun r = run_in(at, kRun);
    EXPECT_EQ(r.errors, c.errors);
    EXPECT_EQ(r.exit_status, c.exit_status);
    if (c.exit_status != 0) {
      EXPECT_EQ(entries(at), before);
      continue;
    }
    EXPECT_TRUE(new_record_whole(at, before));
    EXPECT_EQ(hidden_names(at), std::vector<std::string>{});
    EXPECT_EQ(file_text(at / "elsewhere.txt"), "a file the link leads to\n");
  }
}

// The calls of a whole run in a copy of its finished folder, each "<call> <name>".
std::vector<std::string> traced_calls(const GalleryRun& run) {
  ScratchFolder copy("hidden_names_trace");
  const fs::path at = finished(run).copy_to(copy);
  std::vector<std::string> environment = preloaded_library(STOPPING_FILE_CALLS);
  environment.push_back("FILE_CALL_TRACE=" + (at / ".trace").string());
  EXPECT_EQ(run_in(at, run, environment).exit_status, 0);
  std::vector<std::string> calls;
  std::istringstream lines(file_text(at / ".trace"));
  for (std::string number, call, name; lines >> number >> call >> name;) calls.push_back(call + " " + name);
  return calls;
}

// The environment in which the file call `call` (1-based) fails with the error number.
std::vector<std::string> failing_call(size_t call, int error_number) {
  std::vector<std::string> environment = preloaded_library(STOPPING_FILE_CALLS);
  environment.push_back("STOP_AT_FILE_CALL=" + std::to_string(call));
  environment.push_back("STOP_ERROR=" + std::to_string(error_number));
  return environment;
}

// Once its record is in place, a run removes the earlier record's backups, then the second name
// that its status file kept under its draft name. A removal that fails (EIO at each, one at a
// time) is a warning of that run, whose status line names the file and says what to do, its
// record whole and every step NORMAL; standard error sends the user to it. A backup left so
// then refuses the next run, the folder unchanged, until it is gone; a second name left the
// next run removes, without a word.
TEST(RecordHiddenNames, ABackupThatCannotBeRemovedIsAWarningOfTheRunThatLeftIt) {
  const std::vector<std::string> calls = traced_calls(kDataCheck);
  struct Case {
    const char* name;  // the name whose removal fails
    std::string warning;
    bool refuses_the_next_run;
  };
  const std::vector<Case> cases = {
      {".Quelta_Manager_status.txt.old",
       "Cannot remove .Quelta_Manager_status.txt.old, the earlier run's Quelta_Manager_status.txt "
       "(Input/output error): remove it, or the next run in this folder stops before it changes anything",
       true},
      {".Quelta_result_interface.txt.old",
       "Cannot remove .Quelta_result_interface.txt.old, the earlier run's Quelta_result_interface.txt "
       "(Input/output error): remove it, or the next run in this folder stops before it changes anything",
       true},
      {".quelta.log.old",
       "Cannot remove .quelta.log.old, the earlier run's quelta.log (Input/output error): remove it, or the next "
       "run in this folder stops before it changes anything",
       true},
      {".Quelta_Manager_status.txt.new",
       "Cannot remove .Quelta_Manager_status.txt.new, a second name of Quelta_Manager_status.txt (Input/output "
       "error): the next run in this folder removes it",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto unlink = std::find(calls.begin(), calls.end(), std::string("unlink ") + c.name);
    ASSERT_NE(unlink, calls.end());
    ScratchFolder copy("hidden_names_not_removed");
    const fs::path at = finished(kDataCheck).copy_to(copy);
    const std::map<std::string, std::string> earlier = entries(at);
    const QueltaRun r = run_in(at, kDataCheck, failing_call(static_cast<size_t>(unlink - calls.begin()) + 1, EIO));
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(r.errors, "quelta: the run ended with the status WARNING (" + c.warning + "), see quelta.log\n");
    EXPECT_TRUE(new_record_whole(at, earlier));
    const std::vector<std::string> status = status_file_lines(at);
    EXPECT_EQ(std::count(status.begin(), status.end(), "WARNING :   " + c.warning), 1);
    EXPECT_EQ(hidden_names(at), std::vector<std::string>{c.name});

    const std::map<std::string, std::string> left = entries(at);
    const QueltaRun next = run_in(at, kDataCheck);
    if (!c.refuses_the_next_run) {
      EXPECT_EQ(next.exit_status, 0);
      EXPECT_EQ(next.errors, "");
      EXPECT_EQ(hidden_names(at), std::vector<std::string>{});
      continue;
    }
    const std::string file = std::string(c.name).substr(1, std::string(c.name).size() - 5);
    // The refusal says what the run's warning said: an earlier run could not remove it.
    EXPECT_EQ(next.errors, "quelta: " + std::string(c.name) + " is a " + file +
                               " that an earlier run kept under this name while it replaced its record, and could "
                               "not remove once its record was in place (its execution status said so): remove it, "
                               "or move it out of the way, and run again; this run left the folder as it was\n");
    EXPECT_EQ(next.exit_status, 1);
    EXPECT_EQ(entries(at), left);
    fs::remove(at / c.name);
    EXPECT_EQ(run_in(at, kDataCheck).exit_status, 0);
    EXPECT_EQ(hidden_names(at), std::vector<std::string>{});
  }
}

}  // namespace
