// What the run wrote reaches the disk at the cost of its own writes: the sync before a status
// line takes each file written since the last one, its unit open or closed since, and each
// folder in which a file was created, removed or renamed; no other file, and never the whole
// file system. The syncs are logged by failing_file_calls, linked into this program.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file_syncs.hpp"
#include "platform/io_status.hpp"
#include "platform/units.hpp"

#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;
using recio::FileAction;
using recio::FileStatus;

// The syncs that the calls made while it lives, each "<call> <path>" once.
class SyncLog {
 public:
  explicit SyncLog(const fs::path& file) : file_(file) { ::setenv("FILE_SYNC_LOG", file_.c_str(), 1); }
  ~SyncLog() { ::unsetenv("FILE_SYNC_LOG"); }
  SyncLog(const SyncLog&) = delete;
  SyncLog& operator=(const SyncLog&) = delete;
  // The syncs logged since the last call.
  std::multiset<std::string> taken() {
    std::multiset<std::string> lines;
    if (fs::exists(file_)) {
      std::istringstream text(file_text(file_));
      for (std::string line; std::getline(text, line);) lines.insert(line);
      fs::remove(file_);
    }
    return lines;
  }

 private:
  fs::path file_;
};

class WrittenFilesSync : public ::testing::Test {
 protected:
  void SetUp() override {
    recio::reset_units();
    fs::create_directory(folder_.path() / "data");
  }
  void TearDown() override { recio::reset_units(); }
  std::string file(const char* name) const { return folder_.file(name); }
  std::string canonical(const char* name) const { return fs::canonical(folder_.path() / name).string(); }
  ScratchFolder folder_{"written_files_sync"};
  ScratchFolder log_folder_{"written_files_sync_log"};
};

TEST_F(WrittenFilesSync, EachFileWrittenAndEachFolderWhoseNamesChangedIsSynced) {
  write_file(file("input.txt"), "read only\n");
  write_file(file("data/earlier.txt"), "an earlier result\n");
  write_file(file("data/kept.txt"), "not written\n");
  SyncLog log(log_folder_.path() / "syncs");
  ASSERT_EQ(recio::open_unit(20, file("log.txt")), recio::kOk);
  ASSERT_EQ(recio::write(20, "(A)", "a line"), recio::kOk);
  ASSERT_EQ(recio::open_unit(21, file("data/closed.txt")), recio::kOk);
  ASSERT_EQ(recio::write(21, "(A)", "a result"), recio::kOk);
  ASSERT_EQ(recio::close_unit(21), recio::kOk);
  ASSERT_EQ(recio::open_unit(22, file("data/working.txt")), recio::kOk);
  ASSERT_EQ(recio::write(22, "(A)", "working data"), recio::kOk);
  ASSERT_EQ(recio::close_unit(22, /*delete_file=*/true), recio::kOk);
  ASSERT_EQ(recio::open_unit(23, file("input.txt"), {.status = FileStatus::Old, .action = FileAction::Read}),
            recio::kOk);
  ASSERT_EQ(recio::open_unit(24, file("data/kept.txt"), {.status = FileStatus::Old}), recio::kOk);
  std::string line;
  ASSERT_EQ(recio::read_record(23, line), recio::kOk);
  ASSERT_EQ(recio::clear_earlier_output(file("data/earlier.txt")), recio::kOk);
  ASSERT_EQ(recio::flush_all_units(), recio::kOk);
  (void)log.taken();

  ASSERT_EQ(recio::sync_written_files(), 0);
  EXPECT_EQ(log.taken(), (std::multiset<std::string>{"fdatasync " + canonical("log.txt"),
                                                     "fdatasync " + canonical("data/closed.txt"),
                                                     "fsync " + canonical("."), "fsync " + canonical("data")}));
  // Nothing written since: nothing to sync. Then only what was written.
  ASSERT_EQ(recio::sync_written_files(), 0);
  EXPECT_EQ(log.taken(), std::multiset<std::string>{});
  ASSERT_EQ(recio::write(20, "(A)", "another line"), recio::kOk);
  ASSERT_EQ(recio::flush_all_units(), recio::kOk);
  ASSERT_EQ(recio::sync_written_files(), 0);
  EXPECT_EQ(log.taken(), std::multiset<std::string>{"fdatasync " + canonical("log.txt")});
}

// A file closed after it was written and then removed, or replaced by another under its name,
// is not synced in its place: the removal is its folder's.
TEST_F(WrittenFilesSync, AClosedFileGoneOrReplacedSinceIsNotSyncedInItsPlace) {
  SyncLog log(log_folder_.path() / "syncs");
  for (const int unit : {20, 21}) {
    ASSERT_EQ(recio::open_unit(unit, file(unit == 20 ? "gone.txt" : "replaced.txt")), recio::kOk);
    ASSERT_EQ(recio::write(unit, "(A)", "written"), recio::kOk);
    ASSERT_EQ(recio::close_unit(unit), recio::kOk);
  }
  fs::remove(file("gone.txt"));
  // Replaced as another program replaces a file: written beside it and renamed over it (a
  // file made after the removal could be given the removed file's inode number).
  write_file(file("replaced.txt.new"), "another process's file\n");
  fs::rename(file("replaced.txt.new"), file("replaced.txt"));
  (void)log.taken();
  ASSERT_EQ(recio::sync_written_files(), 0);
  EXPECT_EQ(log.taken(), std::multiset<std::string>{"fsync " + canonical(".")});
}

// A sync that fails is returned with the folder of its file, as the program names it.
TEST_F(WrittenFilesSync, ASyncThatFailsNamesTheFolder) {
  ASSERT_EQ(::setenv("FAILING_SYNC", "result.txt", 1), 0);
  for (const char* name : {"data/result.txt", "data/other.txt"}) {
    ASSERT_EQ(recio::open_unit(20, file(name)), recio::kOk);
    ASSERT_EQ(recio::write(20, "(A)", "written"), recio::kOk);
    ASSERT_EQ(recio::close_unit(20), recio::kOk);
  }
  std::string failed;
  EXPECT_EQ(recio::sync_written_files(&failed), EIO);
  ::unsetenv("FAILING_SYNC");
  EXPECT_EQ(failed, (folder_.path() / "data").string());
}

// A folder whose names changed that cannot be opened for its sync fails as its sync would,
// named, unless it is gone with its names (ENOENT, ENOTDIR): the sync goes on with the rest.
TEST_F(WrittenFilesSync, AFolderThatCannotBeOpenedForItsSyncFailsUnlessItIsGone) {
  struct Case {
    int error_number;
    bool fails;
  };
  for (const Case& c : {Case{EIO, true}, Case{EACCES, true}, Case{ENOENT, false}, Case{ENOTDIR, false}}) {
    SCOPED_TRACE(c.error_number);
    SyncLog log(log_folder_.path() / "syncs");
    write_file(file("data/earlier.txt"), "an earlier result\n");
    write_file(file("earlier.txt"), "an earlier result\n");
    ASSERT_EQ(recio::clear_earlier_output(file("data/earlier.txt")), recio::kOk);
    ASSERT_EQ(recio::clear_earlier_output(file("earlier.txt")), recio::kOk);
    (void)log.taken();
    ::setenv("FAILING_FOLDER_OPEN", ("data," + std::to_string(c.error_number)).c_str(), 1);
    std::string failed;
    bool not_opened = false;
    const int error_number = recio::sync_written_files(&failed, &not_opened);
    ::unsetenv("FAILING_FOLDER_OPEN");
    EXPECT_EQ(error_number, c.fails ? c.error_number : 0);
    EXPECT_EQ(not_opened, c.fails);
    if (c.fails) {
      EXPECT_EQ(failed, (folder_.path() / "data").string());
    }
    // The other folder is synced all the same.
    EXPECT_EQ(log.taken(), std::multiset<std::string>{"fsync " + canonical(".")});
  }
}

// A batch of a few files is synced in the calling thread, one after the other (a thread costs
// more than their syncs); a batch of many files by a few threads side by side.
TEST_F(WrittenFilesSync, ABatchOfFewFilesIsSyncedWhereItIsOneOfManyByAFewThreads) {
  struct Case {
    size_t files;
    size_t threads_at_most;
  };
  const std::vector<Case> cases = {{1, 1}, {2, 1}, {31, 1}, {200, 8}};
  const fs::path threads_log = log_folder_.path() / "threads";
  ASSERT_EQ(::setenv("FILE_SYNC_THREADS", threads_log.c_str(), 1), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.files) + " files");
    std::vector<int> fds;
    for (size_t k = 0; k < c.files; ++k) {
      const std::string name = folder_.file("batch" + std::to_string(k) + ".txt");
      const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      ASSERT_GE(fd, 0) << name;
      fds.push_back(fd);
      ASSERT_EQ(::write(fd, "written\n", 8), 8);
    }
    int error_number = -1;
    EXPECT_EQ(recio::sync_file_batch(fds, error_number), -1);
    EXPECT_EQ(error_number, 0);
    for (const int fd : fds) ::close(fd);
    std::multiset<std::string> syncs;
    std::istringstream lines(file_text(threads_log));
    for (std::string line; std::getline(lines, line);) syncs.insert(line);
    fs::remove(threads_log);
    const std::set<std::string> threads(syncs.begin(), syncs.end());
    EXPECT_EQ(syncs.size(), c.files);
    EXPECT_LE(threads.size(), c.threads_at_most);
    if (c.threads_at_most == 1) {
      EXPECT_EQ(threads, std::set<std::string>{std::to_string(::syscall(SYS_gettid))});
    }
  }
  ::unsetenv("FILE_SYNC_THREADS");
}

}  // namespace
