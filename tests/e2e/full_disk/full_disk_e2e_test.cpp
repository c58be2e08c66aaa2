// A run whose files cannot be written whole (a full disk, a broken device) ends as an error:
// exit status 1, one line on standard error naming the file and the system's reason, and the
// error status in the log and the result interface file where they can still take it, in place
// of the status line of the step whose output failed. A run
// that cannot even write its record (no room for it, no free inode) leaves the folder as it
// was, the earlier run's record and results whole, and its line says so.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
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

// The flexible pipe example: the axi-symmetric analysis of a cross-section, which writes the
// log, the plot file and the result interface file.
void copy_example(const fs::path& folder) {
  const fs::path entry = fs::path(QUELTA_SOURCE_DIR) / "examples" / "flexible_pipe";
  for (const char* name : {"flexible_pipe.inp", "flexible_pipe.csd"})
    fs::copy_file(entry / name, folder / name);
}

// The environment that makes the writes of `name` fail after `bytes` bytes (and its close
// when fail_close), through the preloaded failing_file_calls.
std::vector<std::string> failing(const std::string& name, size_t bytes, bool fail_close = false) {
  std::vector<std::string> environment = preloaded_library(FAILING_FILE_CALLS);
  environment.insert(environment.end(), {"FAILING_FILE=" + name, "FAILING_FILE_BYTES=" + std::to_string(bytes),
                                         std::string("FAILING_FILE_CLOSE=") + (fail_close ? "1" : "0")});
  return environment;
}

const std::string kNoSpace = "(No space left on device)";
const std::string kFolderAsItWas = "; this run left the folder as it was\n";

TEST(FullDisk, TheExampleRunsNormallyWhenNothingFails) {
  ScratchFolder folder("full_disk");
  copy_example(folder.path());
  const QueltaRun r = run_quelta(folder.path(), {"-b", "flexible_pipe.inp"}, nullptr,
                                 failing("no_such_file", 0));
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.errors, "");
  EXPECT_NE(file_text(folder.path() / "quelta.log").find("NORMAL  :   Axis-symmetrical analysis"),
            std::string::npos);
}

struct FailingCase {
  const char* file;
  size_t bytes;
  bool fail_close;
  std::string errors;       // standard error
  const char* status_file;  // a file that still takes the error status ("" none)
};

TEST(FullDisk, AFileThatCannotBeWrittenWholeFailsTheRun) {
  const std::string error_line = "ERROR   :   Write error on file ";
  const std::vector<FailingCase> cases = {
      {"quelta.plo", 1000, false,
       "quelta: cannot write the file quelta.plo " + kNoSpace + ", see quelta.log\n",
       "quelta.log"},
      {"Quelta_result_interface.txt", 0, false,
       "quelta: cannot write the file Quelta_result_interface.txt " + kNoSpace +
           ", see quelta.log\n",
       "quelta.log"},
      {"quelta.log", 5000, false,
       "quelta: cannot write the log quelta.log " + kNoSpace + ", the log is incomplete\n",
       "Quelta_result_interface.txt"},
      // Every record written, but the close reports the loss (as a network file system can).
      {"quelta.log", 1 << 20, true,
       "quelta: cannot write the log quelta.log (Input/output error), the log is incomplete\n", ""},
      {"quelta.plo", 1 << 20, true,
       "quelta: cannot write the file quelta.plo (Input/output error), see quelta.log\n", ""},
  };
  for (const FailingCase& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.fail_close ? " close" : " write"));
    ScratchFolder folder("full_disk");
    copy_example(folder.path());
    const QueltaRun r = run_quelta(folder.path(), {"-b", "flexible_pipe.inp"}, nullptr,
                                   failing(c.file, c.bytes, c.fail_close));
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.errors, c.errors);
    if (*c.status_file != '\0') {
      const std::string status = file_text(folder.path() / c.status_file);
      EXPECT_NE(status.find(error_line + c.file), std::string::npos) << status;
      // The step whose output failed does not claim it.
      EXPECT_EQ(status.find("NORMAL  :   Axis-symmetrical analysis"), std::string::npos) << status;
    }
    if (std::string(c.file) != "quelta.log") {
      const std::string log = file_text(folder.path() / "quelta.log");
      if (!c.fail_close) {
        EXPECT_NE(log.find("** Error in program QUELTA **"), std::string::npos);
      }
    }
  }
}

// No room for the text of a draft of the record in the folder of a finished run: the run
// cannot write its record and leaves the folder as it was.
TEST(FullDisk, ARunWithoutRoomForADraftOfItsRecordLeavesTheFolderAsItWas) {
  ScratchFolder folder("full_disk_record");
  copy_example(folder.path());
  ASSERT_EQ(run_quelta(folder.path(), {"-b", "flexible_pipe.inp"}).exit_status, 0);
  const FolderSnapshot before = run_folder_files(folder.path());
  for (const std::string file : {"quelta.log", "Quelta_result_interface.txt", "Quelta_Manager_status.txt", "QUELTA.MLG"}) {
    SCOPED_TRACE(file);
    const std::string draft = "." + file + ".new";
    const QueltaRun r = run_quelta(folder.path(), {"-b", "flexible_pipe.inp"}, nullptr, failing(draft, 0));
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.errors, "quelta: cannot create the file " + file + " " + kNoSpace + kFolderAsItWas);
    EXPECT_EQ(changed_files(before, run_folder_files(folder.path())), std::set<std::string>{});
    EXPECT_FALSE(fs::exists(folder.path() / draft));
  }
}

// A small tmpfs mounted at a new folder `small` of the folder (mounting needs the rights to),
// unmounted when the object goes.
class SmallFileSystem {
 public:
  SmallFileSystem(const fs::path& folder, const std::string& options) : at_(folder / "small") {
    fs::create_directory(at_);
    mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallFileSystem() {
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  bool mounted() const { return mounted_; }
  const fs::path& path() const { return at_; }

  // A file that takes every block left.
  void fill_blocks() const {
    const std::string fill = "dd if=/dev/zero of=" + shell_quoted((at_ / "filler").string()) + " bs=1k 2>/dev/null";
    (void)std::system(fill.c_str());
  }
  // Empty files that take every inode left.
  void fill_inodes() const {
    for (int k = 0;; ++k) {
      const int fd = ::open((at_ / ("filler_" + std::to_string(k))).c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
      if (fd < 0) break;
      ::close(fd);
    }
  }

  // The program run there with its main input; the screen and standard error go to files
  // outside the full file system.
  QueltaRun run(const std::string& main_input) const {
    const std::string command = "cd " + shell_quoted(at_.string()) + " && " + shell_quoted(QUELTA_BINARY_DIR "/quelta") +
                                " -b " + main_input + " </dev/null >../screen 2>../errors";
    const int status = std::system(command.c_str());
    QueltaRun r;
    r.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.errors = file_text(at_.parent_path() / "errors");
    return r;
  }

 private:
  fs::path at_;
  bool mounted_ = false;
};

// A real full file system: a small tmpfs that the run fills, with room for the start of the run
// but not for all its files; with no room at all, not even for the log, the run writes none of
// its files and the line on standard error says so rather than sending the user to a log.
TEST(FullDisk, ARunOnAFullFileSystemFails) {
  for (const bool no_room_at_all : {false, true}) {
    SCOPED_TRACE(no_room_at_all ? "no room at all" : "room for some of the files");
    ScratchFolder folder("full_disk_tmpfs");
    const SmallFileSystem small(folder.path(), "size=44k");
    if (!small.mounted()) GTEST_SKIP() << "no small tmpfs can be mounted here";
    copy_example(small.path());
    if (no_room_at_all) small.fill_blocks();
    const FolderSnapshot before = folder_snapshot(small.path());
    const QueltaRun r = small.run("flexible_pipe.inp");
    EXPECT_EQ(r.exit_status, 1);
    const std::string& errors = r.errors;
    EXPECT_NE(errors.find("quelta: cannot "), std::string::npos) << errors;
    EXPECT_NE(errors.find(kNoSpace), std::string::npos) << errors;
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << "one line: " << errors;
    EXPECT_EQ(errors.ends_with(kFolderAsItWas), no_room_at_all) << errors;
    if (errors.ends_with(kFolderAsItWas)) {
      // The lock file aside, which a run leaves in any case.
      FolderSnapshot after = folder_snapshot(small.path());
      after.erase("quelta.lock");
      EXPECT_EQ(changed_files(before, after), std::set<std::string>{});
      continue;
    }
    // A line that sends the user to the log finds the log's account of the failure there.
    const std::string log = file_text(small.path() / "quelta.log");
    if (errors.ends_with(", see quelta.log\n")) {
      EXPECT_NE(log.find("** Error in program QUELTA **"), std::string::npos) << errors;
    } else {
      EXPECT_NE(errors.find("the log is incomplete"), std::string::npos) << errors;
    }
  }
}

// A second fatigue run in the folder of a finished one, on a file system without a free inode
// or without a free block: it cannot write its record, and leaves the folder as it was, the
// earlier record (whose execution status ends NORMAL) beside every earlier result.
TEST(FullDisk, ASecondRunWithoutRoomForItsRecordLeavesTheEarlierRunWhole) {
  const GalleryRun fatigue = {gallery_folder() / "flexible_pipe", "riser_fatigue.inp"};
  for (const bool no_inode : {true, false}) {
    SCOPED_TRACE(no_inode ? "no free inode" : "no free block");
    ScratchFolder folder("full_disk_second_run");
    const SmallFileSystem small(folder.path(), "size=64m,nr_inodes=400");
    if (!small.mounted()) GTEST_SKIP() << "no small tmpfs can be mounted here";
    for (const fuzz::File& f : gallery_entry_files(fatigue.entry)) write_file(small.path() / f.name, f.bytes);
    ASSERT_EQ(small.run(fatigue.main_input).exit_status, 0);
    ASSERT_TRUE(file_text(small.path() / "quelta.log").ends_with("NORMAL  :   Helix fatigue analysis\n"));
    if (no_inode) {
      small.fill_inodes();
    } else {
      small.fill_blocks();
    }
    const FolderSnapshot before = folder_snapshot(small.path());
    const QueltaRun r = small.run(fatigue.main_input);
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_TRUE(r.errors.starts_with("quelta: cannot create the file ") &&
                r.errors.ends_with(" " + kNoSpace + kFolderAsItWas))
        << r.errors;
    EXPECT_EQ(changed_files(before, folder_snapshot(small.path())), std::set<std::string>{});
  }
}

}  // namespace
