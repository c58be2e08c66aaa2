// The built program leaves its message log with the front page on every run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../support/file_text.hpp"
#include "../../support/quelta_program.hpp"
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
