// The end of a run whose files could not all be written: every write of a file of the run
// fails with ENOSPC, as on a full disk (failing_file_calls).
#include "main/run_files_check.hpp"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../support/failing_file.hpp"
#include "../../support/file_text.hpp"
#include "../../support/working_folder.hpp"
#include "data/reset_run_state.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/program_identity.hpp"
#include "framework/status_line.hpp"
#include "main/report_files.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kLog = 16;
constexpr int kPlot = 47;

class RunFilesCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { start(""); }
  void TearDown() override {
    full_.reset();
    reset_run_state();
  }

  // A fresh run whose log and plot file hold a line each; the writes of the named one fail
  // (none for "").
  void start(const std::string& full) {
    reset_run_state();
    full_.reset();
    if (!full.empty()) full_ = std::make_unique<FailingFile>(full);
    PROGRAM_IDENTITY.PROGRAM_NAME = recio::fixed("quelta", 20);
    for (const char* name : {"quelta.log", "quelta.plo"}) std::filesystem::remove(name);
    ASSERT_EQ(recio::open_unit(kLog, "quelta.log"), 0);
    OPEN_RUN_FILES(kPlot);
    recio::write(kLog, "(A)", "log line");
    recio::write(kPlot, "(A)", "plot line");
  }

  // What END_RUN_FILES writes to standard error, and its exit status.
  std::string end_run(int exit_status, std::string_view what, int& result) {
    const int saved = ::dup(2);
    const int capture = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(capture, 2);
    ::close(capture);
    result = END_RUN_FILES(exit_status, what);
    ::dup2(saved, 2);
    ::close(saved);
    return file_text("stderr.txt");
  }

  WorkingFolder folder{"run_end"};
  std::unique_ptr<FailingFile> full_;
};

TEST_F(RunFilesCheckTest, AFailedWriteMakesTheRunAnErrorWithOneLineOnStandardError) {
  const std::string failed = "quelta: the run ended with an error, see quelta.log\n";
  const std::string no_space = " (No space left on device)";
  struct Case {
    const char* full;  // the file on /dev/full ("" none)
    int exit_status;
    const char* what;
    int result;
    std::string errors;
  };
  const std::vector<Case> cases = {
      {"", 0, "the run ended with an error", 0, ""},
      {"", 1, "the run ended with an error", 1, failed},
      {"", 1, "", 1, ""},
      {"quelta.plo", 0, "", 1,
       "quelta: cannot write the file quelta.plo" + no_space + ", see quelta.log\n"},
      {"quelta.plo", 1, "the run ended with an error", 1,
       "quelta: cannot write the file quelta.plo" + no_space + ", see quelta.log\n"},
      {"quelta.plo", 1, "", 1, ""},  // its caller has written the line
      {"quelta.plo", 2, "", 2, ""},
      {"quelta.log", 0, "the run ended with an error", 1,
       "quelta: cannot write the log quelta.log" + no_space + ", the log is incomplete\n"},
      // No room at all: the line does not send the user to a log that could not be written.
      {"quelta.plo,quelta.log", 1, "the run ended with an error", 1,
       "quelta: cannot write the file quelta.plo" + no_space + ", nor the log quelta.log" + no_space +
           ": the log is incomplete\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.full) + " " + std::to_string(c.exit_status) + " " + c.what);
    start(c.full);
    int result = -1;
    EXPECT_EQ(end_run(c.exit_status, c.what, result), c.errors);
    EXPECT_EQ(result, c.result);
    EXPECT_FALSE(recio::unit_is_open(kLog));
    EXPECT_FALSE(recio::unit_is_open(kPlot));
    EXPECT_TRUE(recio::unit_is_open(6));
    if (*c.full == '\0') {
      EXPECT_EQ(file_text("quelta.plo"), "plot line\n");
    }
  }
}

// Two runs in one process: the WARNING of the first is its own, and the line that ends the
// second, which warns of nothing, names none.
TEST_F(RunFilesCheckTest, TheWarningsOfARunEndWithIt) {
  STATUS_LINE(1, STATUS_UNIT, "Read cross-section data from file");
  int result = -1;
  EXPECT_EQ(end_run(0, "the run ended with an error", result),
            "quelta: the run ended with the status WARNING (Read cross-section data from file), "
            "see quelta.log\n");
  EXPECT_EQ(result, 0);

  start("");
  STATUS_LINE(0, STATUS_UNIT, "Read cross-section data from file");
  EXPECT_EQ(end_run(0, "the run ended with an error", result), "");
  EXPECT_EQ(result, 0);
}

TEST_F(RunFilesCheckTest, AFailedWriteGetsItsStatusLineBeforeTheSummary) {
  EXPECT_TRUE(RUN_FILES_WRITTEN());
  EXPECT_EQ(file_text("quelta.plo"), "plot line\n");
  EXPECT_EQ(file_text(std::string(STATUS_FILE)), "");

  start("quelta.plo");
  EXPECT_FALSE(RUN_FILES_WRITTEN());
  EXPECT_EQ(file_text(std::string(STATUS_FILE)),
            "ERROR   :   Write error on file quelta.plo: No space left on device\n");
}

}  // namespace
