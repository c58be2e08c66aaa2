// The start-up in process, on its one path that returns: a batch run with an input file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/settings/program_identity.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "main/command_arguments.hpp"
#include "main/program_startup.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

#include "../../support/file_text.hpp"
#include "../../support/working_folder.hpp"

namespace {

// A batch start-up is run in a working folder of its own, and what it leaves behind is checked:
// the returned name, the date and time in PROGRAM_IDENTITY, the open listing and the input ready
// for reading. The arguments and the identity must be set before PROGRAM_STARTUP, which takes
// neither as a parameter.
TEST(ProgramStartup, BatchRunOpensTheInputAndKeepsItsNameWithoutTheFolder) {
  const WorkingFolder folder("startup");
  write_file("runs/case.inp", "first line\n");

  RESET_PROGRAM_IDENTITY();
  PROGRAM_IDENTITY.PROGRAM_NAME = recio::fixed("quelta", 20);
  // The file was written with a forward slash; the backslash form must still open it, and is what
  // the name is cut at.
  set_command_arguments(std::vector<std::string>{"-b", "runs\\case.inp"});
  std::string name;
  PROGRAM_STARTUP(LISTING_UNIT, INPUT_UNIT, SCREEN_UNIT, KEYBOARD_UNIT, name);

  EXPECT_EQ(name, recio::fixed("case.inp", 200));
  EXPECT_EQ(PROGRAM_IDENTITY.INTERACTIVE_RUN, 0);
  EXPECT_EQ(PROGRAM_IDENTITY.RUN_DATE.size(), 10u);
  EXPECT_EQ(PROGRAM_IDENTITY.RUN_DATE[4], '.');
  EXPECT_EQ(PROGRAM_IDENTITY.RUN_TIME.size(), 8u);
  EXPECT_EQ(PROGRAM_IDENTITY.RUN_TIME[2], ':');
  EXPECT_TRUE(recio::unit_is_open(LISTING_UNIT));
  std::string line;
  ASSERT_EQ(recio::read_record(INPUT_UNIT, line), 0);  // positioned at its start
  EXPECT_EQ(line, "first line");

  // Units, identity and arguments outlive the test, so they are closed or reset for the next one.
  recio::close_unit(INPUT_UNIT);
  recio::close_unit(LISTING_UNIT);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "quelta.log"));
  RESET_PROGRAM_IDENTITY();
  set_command_arguments(std::vector<std::string>{});
}

}  // namespace
