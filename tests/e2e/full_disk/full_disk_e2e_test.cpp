// A run whose files cannot be written whole (a full disk, a broken device) ends as an error:
// exit status 1, one line on standard error naming the file and the system's reason, and the
// error status in the log and the result interface file where they can still take it.
#include <gtest/gtest.h>

#include <sys/mount.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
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
    }
    if (std::string(c.file) != "quelta.log") {
      const std::string log = file_text(folder.path() / "quelta.log");
      if (!c.fail_close) {
        EXPECT_NE(log.find("** Error in program QUELTA **"), std::string::npos);
      }
    }
  }
}

// A real full file system: a small tmpfs that the run fills (mounting needs the rights to);
// with no room at all, not even for the log, the line on standard error says so rather than
// sending the user to an empty log.
TEST(FullDisk, ARunOnAFullFileSystemFails) {
  for (const bool no_room_at_all : {false, true}) {
    SCOPED_TRACE(no_room_at_all ? "no room at all" : "room for some of the files");
    ScratchFolder folder("full_disk_tmpfs");
    const fs::path mount_point = folder.path() / "small";
    fs::create_directory(mount_point);
    if (::mount("tmpfs", mount_point.c_str(), "tmpfs", 0, "size=32k") != 0)
      GTEST_SKIP() << "no small tmpfs can be mounted here";
    struct Unmount {
      const fs::path& at;
      ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{mount_point};
    copy_example(mount_point);
    if (no_room_at_all) {
      // A file that takes every block left.
      const std::string fill = "dd if=/dev/zero of=" + shell_quoted((mount_point / "filler").string()) +
                               " bs=1k 2>/dev/null";
      (void)std::system(fill.c_str());
    }
    // The screen and standard error go to files outside the full file system.
    const std::string command = "cd " + shell_quoted(mount_point.string()) + " && " +
                                shell_quoted(QUELTA_BINARY_DIR "/quelta") +
                                " -b flexible_pipe.inp </dev/null >../screen 2>../errors";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string errors = file_text(folder.path() / "errors");
    EXPECT_NE(errors.find("quelta: cannot write the "), std::string::npos) << errors;
    EXPECT_NE(errors.find(kNoSpace), std::string::npos) << errors;
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << "one line: " << errors;
    const std::string log = file_text(mount_point / "quelta.log");
    if (no_room_at_all) {
      EXPECT_EQ(log, "");
    }
    // A line that sends the user to the log finds the log's account of the failure there.
    if (errors.ends_with(", see quelta.log\n")) {
      EXPECT_NE(log.find("** Error in program QUELTA **"), std::string::npos) << errors;
    } else {
      EXPECT_NE(errors.find("the log is incomplete"), std::string::npos) << errors;
    }
  }
}

}  // namespace
