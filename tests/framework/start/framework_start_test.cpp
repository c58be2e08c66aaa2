/*
 * Starts and ends the framework in a working folder with fake system services, then checks the
 * units, settings and message log left behind. Units and settings are stored first, because
 * FRAMEWORK_START works from them; FRAMEWORK_END closes the log, and the tests read its text after
 * it is closed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../support/fake_system_services.hpp"
#include "../../support/file_text.hpp"
#include "../../support/working_folder.hpp"
#include "framework/framework_run.hpp"
#include "framework/framework_units.hpp"
#include "framework/identification_lines.hpp"
#include "framework/named_settings.hpp"
#include "framework/run_options.hpp"
#include "platform/units.hpp"

namespace fs = std::filesystem;

namespace {

struct FrameworkStart : ::testing::Test {
  WorkingFolder folder{"framework"};
  FakeSystemServices fake;
  // Declared after the fake it refers to, since members are built in this order and destroyed in
  // reverse.
  UseFake use{fake};
  void SetUp() override { reset_framework_state(); }
  void TearDown() override { reset_framework_state(); }

  // The framework steps at the head of the program's start-up.
  static void start() {
    // Operation 1 stores the two unit numbers and operation 2 reads them back; 101 is the unit the
    // message log is opened on.
    int in = 5, pr = 101;
    SETGET_UNITS(1, in, pr);
    std::string on = "ON";
    PUTGET_SETTING("PUT", "BATCH", on);
    bool status = false;
    FRAMEWORK_START("QUELTA         ", "Analysis of Vererul Cross Sections                ",
                    "4.0-02    ", "          ", "          ", "09-MAR-2023", std::string(10, '\0'),
                    {}, status);
    EXPECT_TRUE(status);
  }
  static std::string setting(const std::string& key) {
    std::string value(80, ' ');
    PUTGET_SETTING("GET", key, value);
    return value.substr(0, value.find_last_not_of(' ') + 1);
  }
};

TEST_F(FrameworkStart, OpensTheMessageLogWithTheLongFrontPage) {
  start();
  // Zeros here make sure that the 5 and 101 below come from the stored numbers.
  int in = 0, pr = 0;
  SETGET_UNITS(2, in, pr);
  EXPECT_EQ(in, 5);
  EXPECT_EQ(pr, 101);
  EXPECT_EQ(setting("BATCH"), "ON");
  EXPECT_TRUE(IS_BATCH_RUN());
  EXPECT_EQ(setting("INSTALLATION"), "") << "no installation is named";
  std::string name(20, ' ');
  FRAMEWORK_PROGRAM_NAME("GET", name);
  EXPECT_EQ(name, "QUELTA              ");
  EXPECT_TRUE(recio::unit_is_open(101));
  FRAMEWORK_END("QUELTA");
  EXPECT_FALSE(recio::unit_is_open(101));
  const auto lines = file_lines("QUELTA.MLG");
  ASSERT_EQ(lines.size(), 53u);
  EXPECT_EQ(lines[0], "1");
  EXPECT_NE(lines[32].find("Analysis of Vererul Cross Sections"), std::string::npos);
  EXPECT_EQ(lines[43].substr(15, 21), "Program id   : 4.0-02");
  EXPECT_EQ(lines[44].substr(15, 26), "Release date : 09-MAR-2023");
}

TEST_F(FrameworkStart, ASecondStartKeepsTheFirstLogUnchanged) {
  start();
  recio::close_all_units();
  const std::string first = file_text("QUELTA.MLG");
  // A different time makes the second front page differ from the first, so the backup and the new
  // log cannot be mistaken for each other.
  fake.time = "101112.000";
  reset_framework_state();
  start();
  recio::close_all_units();
  EXPECT_EQ(file_text("QUELTA.MLG.bak"), first);
  EXPECT_NE(file_text("QUELTA.MLG"), first);
  EXPECT_NE(file_text("QUELTA.MLG").find("13-DEC-2026 10:11:12"), std::string::npos);
}

TEST_F(FrameworkStart, TheInstallationSettingJoinsTheWordsOfTheLines) {
  // The lines must be set before the start, which builds the setting from them. The words are
  // joined by single blanks, whatever the indent of the continuation.
  set_identification_lines({"INSTALLATION NORTH SEA", "  TEST SITE"});
  start();
  EXPECT_EQ(setting("INSTALLATION"), "NORTH SEA TEST SITE");
}

TEST_F(FrameworkStart, FrameworkInputIsClosedAtTheEndOnlyWhenAsked) {
  write_file("frame.inp", "x\n");
  // The name stored under INPNAME is the file the start opens on unit 61. The first end leaves
  // that unit open; only after INPFILE is set to YES does a second end close it.
  std::string inpname = "frame.inp";
  PUTGET_SETTING("PUT", "INPNAME", inpname);
  int in = 61, pr = 62;
  SETGET_UNITS(1, in, pr);
  bool status = false;
  FRAMEWORK_START("QUELTA", "title", "1", "", "", "01-JAN-2000", "NONE", {}, status);
  EXPECT_TRUE(status);
  EXPECT_TRUE(recio::unit_is_open(61));
  EXPECT_TRUE(fs::is_empty("QUELTA.MLG")) << "no front page for NONE";
  FRAMEWORK_END("QUELTA");
  EXPECT_TRUE(recio::unit_is_open(61));
  std::string yes = "YES";
  PUTGET_SETTING("PUT", "INPFILE", yes);
  FRAMEWORK_END("QUELTA");
  EXPECT_FALSE(recio::unit_is_open(61));
}

TEST_F(FrameworkStart, ALogBackupThatCannotBeMadeEndsTheRun) {
  write_file("QUELTA.MLG", "earlier\n");
  // A folder that is not empty under the backup's name makes the rename fail. The start exits with
  // code 1 in the child process of the death test, so this test goes on and finds the earlier log
  // unchanged.
  fs::create_directories("QUELTA.MLG.bak/full");
  EXPECT_EXIT(start(), ::testing::ExitedWithCode(1), "^[a-z]*: cannot rename QUELTA.MLG to QUELTA.MLG.bak \\(Is a directory\\)\n$");
  EXPECT_EQ(file_text("QUELTA.MLG"), "earlier\n");
}

}  // namespace
