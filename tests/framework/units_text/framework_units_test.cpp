/*
 * Checks the framework's small services: the input and print unit numbers, the program name, lines
 * written to the print unit, two text helpers and the end of a run. Unit numbers and program name
 * persist from call to call, so the fixture resets the framework state before and after each test.
 * A line goes to whichever print unit was set last, so the unit is opened and set before anything
 * is written.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../support/file_text.hpp"
#include "../../support/working_folder.hpp"
#include "framework/framework_run.hpp"
#include "framework/framework_units.hpp"
#include "platform/units.hpp"

namespace {

struct FrameworkUnits : ::testing::Test {
  void SetUp() override { reset_framework_state(); }
  void TearDown() override { reset_framework_state(); }
};

TEST_F(FrameworkUnits, UnitsStartAt5And6AndOnlyModes1And2Act) {
  int in = 0, pr = 0;
  SETGET_UNITS(2, in, pr);
  EXPECT_EQ(in, 5);
  EXPECT_EQ(pr, 6);
  // Mode 3 must neither fill these two variables nor store them, so they hold values that differ
  // from 5 and 6.
  int a = 7, b = 8;
  SETGET_UNITS(3, a, b);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 8);
  SETGET_UNITS(2, in, pr);
  EXPECT_EQ(pr, 6);
  int new_in = 5, new_pr = 101;
  SETGET_UNITS(1, new_in, new_pr);
  SETGET_UNITS(2, in, pr);
  EXPECT_EQ(in, 5);
  EXPECT_EQ(pr, 101);
}

// PUT stores in either letter case, while GET and X read. The caller's width decides the padding:
// 26 letters are stored as 20 and come back in a string of 30 with ten blanks.
TEST_F(FrameworkUnits, ProgramNameIsCutTo20AndABlankNameKeepsTheOldOne) {
  std::string name = "QUELTA";
  FRAMEWORK_PROGRAM_NAME("PUT", name);
  std::string blank(15, ' ');
  FRAMEWORK_PROGRAM_NAME("p", blank);
  std::string got(8, '?');
  FRAMEWORK_PROGRAM_NAME("GET", got);
  EXPECT_EQ(got, "QUELTA  ");

  std::string longer = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  FRAMEWORK_PROGRAM_NAME("Put", longer);
  std::string wide(30, '?');
  FRAMEWORK_PROGRAM_NAME("X", wide);
  EXPECT_EQ(wide, "ABCDEFGHIJKLMNOPQRST          ");
}

TEST_F(FrameworkUnits, FrameworkLineGoesToThePrintUnitOnlyWithSwitch0) {
  WorkingFolder folder{"framework"};
  ASSERT_EQ(recio::open_unit(44, "lines.txt", {recio::FileStatus::Replace}), 0);
  int in = 5, pr = 44;
  SETGET_UNITS(1, in, pr);
  WRITE_FRAMEWORK_LINE(1, "not written");
  WRITE_FRAMEWORK_LINE(0, "written  ");
  // Closed before the file is read, so that the written line has reached it.
  recio::close_unit(44);
  EXPECT_EQ(file_lines("lines.txt"), std::vector<std::string>{"written  "});
}

// Only the tail is dropped: a NUL between A and B still counts, which gives 3.
TEST_F(FrameworkUnits, TrimmedLengthIgnoresTrailingBlanksAndNuls) {
  const struct {
    std::string text;
    int length;
  } cases[] = {
      {"", 0},
      {std::string("  \0 \0", 5), 0},
      {std::string("AB\0  ", 5), 2},
      {std::string("A\0B ", 4), 3},
      {" x", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(TRIMMED_LENGTH(c.text), c.length) << c.text;
}

// A count beyond the text stops at its end, a negative one changes nothing, and the byte 0xE4
// stays as it is.
TEST_F(FrameworkUnits, UpcaseChangesOnlyLettersAmongTheFirstN) {
  const struct {
    std::string text;
    int n;
    std::string expected;
  } cases[] = {
      {"abc-1def", 3, "ABC-1def"},
      {"ab-1", 4, "AB-1"},
      {"abc", 0, "abc"},
      {"abc", -2, "abc"},
      {"ab\xe4z", 10, "AB\xe4Z"},
  };
  for (auto c : cases) {
    UPCASE_TEXT(c.text, c.n);
    EXPECT_EQ(c.text, c.expected);
  }
}

// EXPECT_EXIT runs the block in a child process, and the parent then reads the file. The block
// never closes unit 45, so the line can only be there if ending the run flushed it.
TEST(FrameworkExit, ExitRunEndsWithTheCodeAndFlushesUnits) {
  WorkingFolder folder{"framework"};
  EXPECT_EXIT(
      {
        recio::open_unit(45, "flushed.txt", {recio::FileStatus::Replace});
        recio::write(45, "(A)", "kept");
        EXIT_RUN(3);
      },
      ::testing::ExitedWithCode(3), "");
  EXPECT_EQ(file_lines("flushed.txt"), std::vector<std::string>{"kept"});
}

}  // namespace
