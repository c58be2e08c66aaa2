// The built program leaves its message log with the front page on every run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/result_interface_run_block.hpp"
#include "../../support/working_folder.hpp"

namespace fs = std::filesystem;

namespace {

TEST(ProgramRun, EveryRunLeavesTheLogAndKeepsTheEarlierOne) {
  WorkingFolder folder{"framework"};
  ASSERT_EQ(run_quelta(folder.path(), {"-h"}).exit_status, 0);
  const auto lines = file_lines("QUELTA.MLG");
  ASSERT_EQ(lines.size(), 53u);
  EXPECT_EQ(lines[0], "1");
  EXPECT_NE(lines[32].find("Analysis of Vererul Cross Sections"), std::string::npos);
  EXPECT_EQ(lines[43].substr(15, 21), "Program id   : 4.0-02");
  EXPECT_EQ(lines[44].substr(15, 15), "Release date : ");
  EXPECT_EQ(lines[45].substr(15, 15), "Access time  : ");
  EXPECT_EQ(lines[43].substr(79, 19), "Computer         : ");
  EXPECT_EQ(lines[45].substr(79, 19), "Operating system : ");
  EXPECT_EQ(lines[47].substr(79, 21), "Installation     : , ");
  const std::string first = file_text("QUELTA.MLG");
  ASSERT_EQ(run_quelta(folder.path(), {"-v"}).exit_status, 0);
  EXPECT_EQ(file_text("QUELTA.MLG.bak"), first);
  EXPECT_EQ(file_lines("QUELTA.MLG").size(), 53u);
}

// A run names the build of the program, as "quelta -v" shows it, and its main input: the log
// under its title banner, the message log's front page (beside the user, and on a line below
// the installation; an interactive run's name, given at the prompt after the page, on a line
// after it) and the result interface's first block. A request that reads no main input names
// none.
TEST(ProgramRun, TheRunNamesTheBuildAndTheMainInputFile) {
  WorkingFolder folder{"framework"};
  const QueltaRun version = run_quelta(folder.path(), {"-v"});
  const size_t at = version.screen.find(" Build: ");
  ASSERT_NE(at, std::string::npos) << version.screen;
  const std::string build =
      version.screen.substr(at + 8, version.screen.find('\n', at) - at - 8);
  EXPECT_EQ(file_lines("QUELTA.MLG")[46].substr(79), "Build            : " + build);
  EXPECT_EQ(file_text("QUELTA.MLG").find("Main input"), std::string::npos);

  write_file("case.inp", "CROSS SECTION DATA\nNONE\nEND\n");
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    const char* keyboard;
    std::string page_entry;  // the front page's main input
  };
  for (const Case& c : {Case{"batch", {"-b", "case.inp"}, nullptr, "case.inp"},
                        Case{"interactive", {}, "case.inp\n", "given at the prompt"}}) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(run_quelta(folder.path(), c.arguments, c.keyboard).exit_status, 0);
    const std::vector<std::string> log = file_lines("quelta.log");
    ASSERT_GE(log.size(), 18u);
    EXPECT_EQ(log[14], "");
    EXPECT_EQ(log[15], "  Build                : " + build);
    EXPECT_EQ(log[16], "  Main input file      : case.inp");
    const std::vector<std::string> page = file_lines("QUELTA.MLG");
    ASSERT_GE(page.size(), 54u);
    EXPECT_EQ(page[46].substr(79), "Build            : " + build);
    EXPECT_EQ(page[48], std::string(15, ' ') + "Main input   : " + c.page_entry);
    if (c.keyboard != nullptr) {
      EXPECT_EQ(page[54], " Main input file given at the prompt: case.inp");
    }
    EXPECT_TRUE(file_text("Quelta_result_interface.txt")
                    .starts_with(" QUELTA RUN\n ** program and build; main input file; run date and time\n"
                                 " QUELTA 4.0-02 build " + build + "\n case.inp\n " +
                                 log_run_date_and_time(file_text("quelta.log")) + "\n"));
  }
}

// The run's record is in place by then: the line on standard error says so, and the log ends
// with the failure.
TEST(ProgramRun, ALogWhoseBackupCannotBeMadeEndsTheRunWithExitCode1) {
  WorkingFolder folder{"framework"};
  write_file("QUELTA.MLG", "earlier\n");
  fs::create_directories("QUELTA.MLG.bak/full");
  const QueltaRun run = run_quelta(folder.path(), {"-h"});
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.errors,
            "quelta: cannot rename QUELTA.MLG to QUELTA.MLG.bak (Is a directory); the folder holds this run's "
            "record, whose log says so\n");
  EXPECT_EQ(file_text("QUELTA.MLG"), "earlier\n");
  EXPECT_TRUE(file_text("quelta.log")
                  .ends_with("\n     Write error on the run's files: cannot rename QUELTA.MLG to QUELTA.MLG.bak "
                             "(Is a directory)\n"));
}

}  // namespace
