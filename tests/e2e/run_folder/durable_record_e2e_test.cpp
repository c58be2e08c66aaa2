// What a run wrote reaches the disk before its record claims it, at the cost of its own writes,
// and a run never works in a folder it could not lock. The calls of the program on its files
// are traced by the preloaded stopping_file_calls, which can also make one of them fail:
// - before the drafts of the record take their names, each draft reaches the disk (an
//   fdatasync of it); after the names changed, the folder is synced;
// - before each status line of a step (its claim), each file the run wrote since the line
//   before reaches the disk, and each folder in which it created, renamed or removed a file,
//   and nothing else: no other file, and never the whole file system (syncfs);
// - a failed sync ends the run: at the release with the folder as it was, at a step with an
//   error status line in place of the step's;
// - a lock file that cannot be made ends the run before it changes anything.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/folder_snapshot.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/preloaded_library.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

const std::string kStatusFile = "Quelta_Manager_status.txt";

// One traced call: its number (that of the last counted call for a write), its kind and path.
struct Call {
  long number = 0;
  std::string call;
  std::string path;
};

std::vector<Call> read_trace(const fs::path& trace) {
  std::vector<Call> calls;
  std::istringstream lines(file_text(trace));
  Call c;
  while (lines >> c.number >> c.call >> c.path) calls.push_back(c);
  return calls;
}

bool is_draft(const Call& c) {
  const std::string name = fs::path(c.path).filename().string();
  return name.starts_with(".") && name.ends_with(".new");
}

bool changes_a_name(const Call& c) {
  return c.call == "create" || c.call == "rename" || c.call == "link" || c.call == "unlink";
}

// The files whose writes the trace shows: those that stay open from the run's start (the
// status file, whose writes are its status lines, the log, the plot file and the result
// interface file). Every other file a step writes it creates in that step.
const std::string kWatchedWrites = kStatusFile + ",/quelta.log,/quelta.plo,/Quelta_result_interface.txt";

// The environment of a traced run; stop_at > 0 makes that call fail with the error.
std::vector<std::string> traced(const fs::path& trace, long stop_at = 0, int error_number = 0) {
  std::vector<std::string> environment = preloaded_library(STOPPING_FILE_CALLS);
  environment.push_back("FILE_CALL_TRACE=" + trace.string());
  environment.push_back("FILE_CALL_TRACE_WRITES=" + kWatchedWrites);
  if (stop_at > 0) {
    environment.push_back("STOP_AT_FILE_CALL=" + std::to_string(stop_at));
    environment.push_back("STOP_ERROR=" + std::to_string(error_number));
  }
  return environment;
}

// A folder holding a gallery run made once already (its record and results), for a second run.
class FinishedRun {
 public:
  explicit FinishedRun(GalleryRun run) : run_(std::move(run)) {
    for (const fuzz::File& f : gallery_entry_files(run_.entry)) write_file(folder_.path() / f.name, f.bytes);
    EXPECT_EQ(run_quelta(folder_.path(), {"-b", run_.main_input}).exit_status, 0);
  }
  const fs::path& path() const { return folder_.path(); }
  QueltaRun run(const std::vector<std::string>& environment) const {
    return run_quelta(folder_.path(), {"-b", run_.main_input}, nullptr, environment);
  }
  // The calls of a whole run there.
  std::vector<Call> traced_calls() const {
    const fs::path trace = folder_.path() / ".trace";
    fs::remove(trace);
    EXPECT_EQ(run(traced(trace)).exit_status, 0);
    return read_trace(trace);
  }

 private:
  GalleryRun run_;
  ScratchFolder folder_{"durable"};
};

const GalleryRun kRiserFatigue = {gallery_folder() / "flexible_pipe", "riser_fatigue.inp"};
const GalleryRun kCompositePipe = {gallery_folder() / "composite_pipe", "composite_pipe_extreme.inp"};
const GalleryRun kDataCheck = {gallery_folder() / "flexible_pipe", "riser_data_check.inp"};
const GalleryRun kAxisymmetric = {gallery_folder() / "flexible_pipe", "flexible_pipe.inp"};

// The index of the first call after `from` that satisfies the test (calls.size() if none).
template <class Test>
size_t first_after(const std::vector<Call>& calls, size_t from, Test test) {
  for (size_t k = from + 1; k < calls.size(); ++k)
    if (test(calls[k])) return k;
  return calls.size();
}

// A path of the trace as a file of the folder: the trace gives created, renamed and removed
// files as the program names them, synced ones as the system names their descriptors.
std::string in_folder(const std::string& folder, const std::string& path) {
  return path.starts_with("/") ? path : (fs::path(folder) / path).lexically_normal().string();
}

TEST(DurableRecord, WhatARunWroteReachesTheDiskBeforeItsRecordOrAStatusLineClaimsIt) {
  for (const GalleryRun& gallery : {kRiserFatigue, kCompositePipe, kDataCheck}) {
    SCOPED_TRACE(gallery.main_input);
    const FinishedRun earlier(gallery);
    const std::string folder = fs::canonical(earlier.path()).string();
    const std::vector<Call> calls = earlier.traced_calls();
    size_t last_draft = calls.size(), first_name = calls.size(), last_name = calls.size();
    std::set<std::string> drafts;
    for (size_t k = 0; k < calls.size(); ++k) {
      EXPECT_NE(calls[k].call, "sync") << "the whole file system synced at call " << calls[k].number;
      if (calls[k].call == "create" && is_draft(calls[k])) {
        last_draft = k;
        drafts.insert(in_folder(folder, calls[k].path));
      }
      if (calls[k].call == "rename" && first_name == calls.size()) first_name = k;
      if (calls[k].call == "rename" && is_draft(calls[k])) last_name = k;
    }
    ASSERT_LT(last_draft, first_name);
    ASSERT_LT(last_name, calls.size());
    // Each draft reaches the disk before the earlier record moves aside, and no name changes
    // between the drafts and those syncs.
    std::set<std::string> synced_drafts;
    for (size_t k = last_draft + 1; k < first_name; ++k) {
      EXPECT_FALSE(changes_a_name(calls[k])) << calls[k].call << " " << calls[k].path;
      if (calls[k].call == "fdatasync") synced_drafts.insert(calls[k].path);
    }
    EXPECT_EQ(synced_drafts, drafts);
    // The folder with the new names, before anything else changes.
    const size_t names_synced =
        first_after(calls, last_name, [](const Call& c) { return c.call != "rename"; });
    ASSERT_LT(names_synced, calls.size());
    EXPECT_EQ(calls[names_synced].call + " " + calls[names_synced].path, "fsync " + folder);
    // Each status line of a step: between it and the line before, every file written (made,
    // or written through a unit open before) and not removed again is synced after its last
    // write, and no other; every folder where a name changed is synced after the last change.
    size_t since = names_synced, lines = 0;
    for (size_t k = names_synced + 1; k < calls.size(); ++k) {
      const bool status_line = calls[k].call == "write" && calls[k].path.ends_with(kStatusFile);
      if (!status_line) continue;
      ++lines;
      SCOPED_TRACE("status line " + std::to_string(lines));
      std::map<std::string, size_t> written;  // file -> its last write or creation
      std::map<std::string, size_t> changed;  // folder -> its last changed name
      std::set<std::string> synced;
      for (size_t j = since; j < k; ++j) {
        const Call& c = calls[j];
        const std::string path = in_folder(folder, c.path);
        if (c.call == "create" || c.call == "write") written[path] = j;
        if (c.call == "unlink") written.erase(path);
        if (changes_a_name(c)) changed[fs::path(path).parent_path().string()] = j;
        if (c.call == "fdatasync") synced.insert(path);
      }
      for (const auto& [file, at] : written) {
        const size_t sync = first_after(calls, at, [&](const Call& c) { return c.call == "fdatasync" && c.path == file; });
        EXPECT_LT(sync, k) << file << " written at call " << calls[at].number;
      }
      for (const auto& [changed_folder, at] : changed) {
        const size_t sync =
            first_after(calls, at, [&](const Call& c) { return c.call == "fsync" && c.path == changed_folder; });
        EXPECT_LT(sync, k) << changed_folder << " changed at call " << calls[at].number;
      }
      for (const std::string& file : synced) {
        EXPECT_TRUE(written.contains(file)) << file << " synced, not written since the line before";
      }
      since = k;
    }
    if (gallery.main_input != kDataCheck.main_input) {
      EXPECT_GE(lines, 2u);
    }
  }
}

// The release's sync fails: the run ends with the folder as it was. A step's sync fails: the
// step's status line is an error that says so, in place of its own, and the run ends with 1.
// The folder's sync after the record's renames fails: the run ends with its record, which says
// why.
TEST(DurableRecord, ASyncThatFailsEndsTheRunWithoutAClaim) {
  const FinishedRun earlier(kRiserFatigue);
  const std::vector<Call> calls = earlier.traced_calls();
  // The first sync of a draft, and the first of a step's file (the plot file, which the
  // axi-symmetric analysis writes): the syncs of a batch run side by side, so that one of them
  // fails, whichever the number falls on.
  std::vector<long> syncs;
  for (const Call& c : calls)
    if (syncs.size() < 2 && c.call == "fdatasync" && (syncs.empty() ? is_draft(c) : c.path.ends_with("/quelta.plo")))
      syncs.push_back(c.number);
  ASSERT_EQ(syncs.size(), 2u);

  const FolderSnapshot before = run_folder_files(earlier.path());
  const QueltaRun release = earlier.run(traced(earlier.path() / ".failed", syncs[0], EIO));
  EXPECT_EQ(release.exit_status, 1);
  EXPECT_EQ(release.errors,
            "quelta: the files of this run did not reach the disk in the folder . (Input/output error); "
            "this run left the folder as it was\n");
  EXPECT_EQ(run_folder_files(earlier.path()), before);
  for (const auto& entry : fs::directory_iterator(earlier.path()))
    EXPECT_FALSE(entry.path().filename().string().ends_with(".new")) << entry.path();

  const QueltaRun step = earlier.run(traced(earlier.path() / ".failed_step", syncs[1], EIO));
  EXPECT_EQ(step.exit_status, 1);
  EXPECT_EQ(step.errors, "quelta: the run ended with an error, see quelta.log\n");
  const std::vector<std::string> log = file_lines(earlier.path() / "quelta.log");
  std::vector<std::string> status;
  for (const std::string& line : log)
    if (line.starts_with("     NORMAL  :") || line.starts_with("     ERROR   :")) status.push_back(line.substr(5));
  ASSERT_FALSE(status.empty());
  EXPECT_EQ(status.back(), "ERROR   :   Write error on the disk of the folder .: Input/output error");

  // The folder's sync once the drafts have their names: the folder holds this run's record,
  // whose log's status line says why the run ended, and the line on standard error says so.
  long folder_sync = 0;
  bool renamed = false;
  for (const Call& c : calls) {
    if (c.call == "rename" && is_draft(c)) renamed = true;
    if (renamed && c.call == "fsync") {
      folder_sync = c.number;
      break;
    }
  }
  ASSERT_GT(folder_sync, 0);
  const QueltaRun names = earlier.run(traced(earlier.path() / ".failed_names", folder_sync, EIO));
  EXPECT_EQ(names.exit_status, 1);
  EXPECT_EQ(names.errors,
            "quelta: the folder . did not reach the disk with the names of this run's files (Input/output error); "
            "the folder holds this run's record, whose log says so\n");
  const std::string names_log = file_text(earlier.path() / "quelta.log");
  EXPECT_NE(names_log.find("\n     ERROR   :   Write error on the run's files: the folder . did not reach the disk "
                           "with its names (Input/output error)\n"),
            std::string::npos)
      << names_log;
}

// A folder that cannot be opened for its sync fails as a failed sync does, unless it is gone
// with its names (ENOENT, ENOTDIR). At the release (its open before the names change, where
// the drafts stand, so that it cannot be gone): the run ends with the folder as it was, and
// says why. Before the first status line of a step (its open once the earlier results are
// removed): the step gets an error status line naming the folder and the reason, and the run
// ends with 1; a folder gone with its names is passed over, and the run ends normally.
TEST(DurableRecord, AFolderThatCannotBeOpenedForItsSyncFailsAsAFailedSyncDoes) {
  const FinishedRun earlier(kRiserFatigue);
  struct Case {
    bool at_release;
    int error_number;
    int exit_status;
  };
  const std::vector<Case> cases = {{true, EIO, 1},   {true, EACCES, 1},   {true, ENOENT, 1},   {true, ENOTDIR, 1},
                                   {false, EIO, 1},  {false, EACCES, 1},  {false, ENOENT, 0},  {false, ENOTDIR, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.at_release ? "the release's open" : "a step's open") + " fails with " +
                 std::strerror(c.error_number));
    // The opens of the run's folder ("."), in a whole run from the folder as a whole run leaves
    // it (the first traced run makes it so): the release's, then the first after the earlier
    // results are removed (the sync before the first status line).
    (void)earlier.traced_calls();
    long release_open = 0, step_open = 0;
    bool released = false;
    for (const Call& call : earlier.traced_calls()) {
      if (call.call == "rename" && is_draft(call)) released = true;
      if (call.call != "open" || call.path != ".") continue;
      if (!released && release_open == 0) release_open = call.number;
      if (released && step_open == 0) step_open = call.number;
    }
    ASSERT_GT(release_open, 0);
    ASSERT_GT(step_open, release_open);
    const FolderSnapshot before = run_folder_files(earlier.path());
    const QueltaRun r = earlier.run(traced(earlier.path() / ".failed_open", c.at_release ? release_open : step_open,
                                           c.error_number));
    EXPECT_EQ(r.exit_status, c.exit_status);
    const std::string reason = std::strerror(c.error_number);
    if (c.at_release) {
      EXPECT_EQ(r.errors, "quelta: cannot open the folder . for its sync (" + reason +
                              "); this run left the folder as it was\n");
      EXPECT_EQ(run_folder_files(earlier.path()), before);
      continue;
    }
    std::vector<std::string> status;
    for (const std::string& line : file_lines(earlier.path() / "quelta.log"))
      if (line.starts_with("     NORMAL  :") || line.starts_with("     ERROR   :")) status.push_back(line.substr(5));
    ASSERT_FALSE(status.empty());
    if (c.exit_status == 0) {
      EXPECT_EQ(r.errors, "");
      EXPECT_TRUE(status.back().starts_with("NORMAL  :")) << status.back();
    } else {
      EXPECT_EQ(r.errors, "quelta: the run ended with an error, see quelta.log\n");
      EXPECT_EQ(status.back(), "ERROR   :   Write error on the disk of the folder .: cannot open it for its sync (" +
                                   reason + ")");
    }
  }
}

// A lock file that cannot be made ends the run before it changes anything: the run's folder
// (nothing written, no lock file), or a FOLDER it writes into (the run is refused before its
// analyses; that folder and the earlier results stay as they were).
TEST(DurableRecord, ALockFileThatCannotBeMadeEndsTheRunBeforeAnythingChanges) {
  const FinishedRun earlier(kAxisymmetric);
  fs::remove(earlier.path() / "quelta.lock");
  const FolderSnapshot before = run_folder_files(earlier.path());
  for (const int error_number : {EACCES, ENOSPC, EROFS}) {
    SCOPED_TRACE(error_number);
    std::vector<std::string> environment = preloaded_library(STOPPING_FILE_CALLS);
    environment.insert(environment.end(),
                       {"STOP_AT_FILE_CREATE=quelta.lock", "STOP_ERROR=" + std::to_string(error_number)});
    const QueltaRun r = earlier.run(environment);
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.errors, "quelta: cannot lock this folder: cannot create quelta.lock (" +
                            std::string(std::strerror(error_number)) +
                            "); this run stopped without touching any file\n");
    EXPECT_EQ(run_folder_files(earlier.path()), before);
    EXPECT_FALSE(fs::exists(earlier.path() / "quelta.lock"));
  }

  fs::create_directory(earlier.path() / "data");
  write_file(earlier.path() / "data" / "histogram.dat",
             file_text(gallery_folder() / "flexible_pipe" / "curvature_histogram.dat"));
  write_file(earlier.path() / "folder.inp",
             "FOLDER\ndata\nCROSS SECTION DATA\nNONE\nHISTOGRAM TIME SERIES CONVERTER\nhistogram.dat\nEND\n");
  const FolderSnapshot data_before = folder_snapshot(earlier.path() / "data");
  std::vector<std::string> environment = preloaded_library(STOPPING_FILE_CALLS);
  environment.insert(environment.end(), {"STOP_AT_FILE_CREATE=data/quelta.lock", "STOP_ERROR=13"});
  const QueltaRun r = run_quelta(earlier.path(), {"-b", "folder.inp"}, nullptr, environment);
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_EQ(r.errors, "quelta: the run ended with an error, see quelta.log\n");
  const std::string log = file_text(earlier.path() / "quelta.log");
  EXPECT_NE(log.find("     ** ERROR : The folder data cannot be locked **\n"
                     "     cannot create data/quelta.lock (Permission denied)\n"
                     "     The run stops before it writes there\n"),
            std::string::npos)
      << log;
  EXPECT_EQ(folder_snapshot(earlier.path() / "data"), data_before);
  // The earlier results stay; the record says the run ended before its analyses.
  FolderSnapshot after = run_folder_files(earlier.path());
  for (const auto& [name, bytes] : before)
    if (name != "quelta.log" && name != "Quelta_result_interface.txt" && !name.starts_with("QUELTA.MLG")) {
      EXPECT_TRUE(after.contains(name) && after.at(name) == bytes) << name;
    }
}

}  // namespace
