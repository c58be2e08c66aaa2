// Status lines, the status summary, the interface files and the clock conversion.
#include "main/report_files.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/result_interface_run_block.hpp"
#include "../../support/working_folder.hpp"
#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/reset_run_state.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/program_identity.hpp"
#include "framework/status_line.hpp"
#include "framework/title_banner.hpp"
#include "main/runtime_statistics.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

// The fixture opens quelta.log on this unit, and tests write to it directly or pass it to the
// report routines.
constexpr int kLog = 16;

class ReportFilesTest : public ::testing::Test {
 protected:
  // Tests change shared globals such as the interface units, so the run state is reset both before
  // and after each one.
  void SetUp() override {
    reset_run_state();
    PROGRAM_IDENTITY.PROGRAM_NAME = recio::fixed("quelta", 20);
    ASSERT_EQ(recio::open_unit(kLog, "quelta.log"), 0);
  }
  void TearDown() override { reset_run_state(); }
  // As a member it is built before SetUp opens quelta.log by relative name, and it outlives
  // TearDown.
  WorkingFolder folder{"main"};
};

// Level 3 gives WARNING, 0 NORMAL and -1 ERROR, each padded so that the colon is the ninth
// character. Trailing blanks of the text are dropped, so a blank text leaves just the label and
// three spaces.
TEST_F(ReportFilesTest, StatusLinesCarryTheLevelLabelInNineCharacters) {
  OPEN_RUN_FILES(47);
  STATUS_LINE(3, STATUS_UNIT, "Read main input file   ");
  STATUS_LINE(0, STATUS_UNIT, "Axis-symmetrical analysis");
  STATUS_LINE(-1, STATUS_UNIT, "Extreme analysis");
  STATUS_LINE(0, STATUS_UNIT, "   ");
  // Unit 0 means there is no status file: five calls leave four lines.
  STATUS_LINE(-1, 0, "never written");
  recio::close_all_units();
  EXPECT_EQ(file_lines(STATUS_FILE),
            (std::vector<std::string>{"WARNING :   Read main input file",
                                      "NORMAL  :   Axis-symmetrical analysis",
                                      "ERROR   :   Extreme analysis", "NORMAL  :   "}));
}

// A run killed after a step keeps that step's status line and what it wrote to the log.
TEST_F(ReportFilesTest, AStatusLineIsOnDiskWithTheLogBeforeTheRunEnds) {
  OPEN_RUN_FILES(47);
  recio::write(kLog, "(A)", "results of the step");
  STATUS_LINE(0, STATUS_UNIT, "Axis-symmetrical analysis");
  // Both files are read while their units are still open. Closing the units first would write out
  // buffered text and hide a status line that failed to flush itself or the log.
  EXPECT_EQ(file_text(STATUS_FILE), "NORMAL  :   Axis-symmetrical analysis\n");
  EXPECT_EQ(file_text("quelta.log"), "results of the step\n");
}

// The result interface file is the run's own from its start: it holds the status summary of a
// run that ends before anything else reaches it.
TEST_F(ReportFilesTest, StartUpLeavesAnEmptyPlotFileAndNoInterfaceFileOfAnEarlierRun) {
  write_file("quelta.plo", "old plot\n");
  write_file(std::string(STATUS_FILE), "NORMAL  :   old line\n");
  write_file(std::string(RESULT_INTERFACE_FILE), " QUELTA EXECUTION STATUS\n           1\nNORMAL  :   old\n");
  write_file(std::string(MANAGER_INTERFACE_FILE), "old banner\n");
  // OPEN_INTERFACE_FILES is not called here, so the run block expected below must already come
  // from OPEN_RUN_FILES. The count is 0 because no status line is written.
  OPEN_RUN_FILES(47);
  STATUS_SUMMARY(kLog);
  recio::close_all_units();
  EXPECT_EQ(file_text("quelta.plo"), "");
  // No main input is open: the run block says NA.
  EXPECT_EQ(file_text(std::string(RESULT_INTERFACE_FILE)),
            result_interface_run_block("NA", PROGRAM_BUILD_ID(), "NA") + " QUELTA EXECUTION STATUS\n           0\n");
  EXPECT_FALSE(std::filesystem::exists(MANAGER_INTERFACE_FILE));
  EXPECT_FALSE(std::filesystem::exists(STATUS_FILE));
  // An earlier status file is not taken for this run's.
  EXPECT_EQ(file_text("quelta.log").find("old line"), std::string::npos);
}

TEST_F(ReportFilesTest, TheSummaryIsTheLastBlockOfTheResultInterfaceFile) {
  OPEN_RUN_FILES(47);
  OPEN_INTERFACE_FILES();
  recio::write_free(RESULT_INTERFACE_UNIT, "MODEL LAYER TYPES");
  // The levels run from -2 to 2, which shows that the sign alone picks the label: two errors, one
  // normal, two warnings.
  for (int i = 1; i <= 5; ++i) STATUS_LINE(i - 3, STATUS_UNIT, "Step " + std::to_string(i));
  STATUS_SUMMARY(kLog);
  recio::close_all_units();
  EXPECT_EQ(file_text(RESULT_INTERFACE_FILE),
            result_interface_run_block("NA", PROGRAM_BUILD_ID(), "NA") + " MODEL LAYER TYPES\n QUELTA EXECUTION STATUS\n           5\n"
            "ERROR   :   Step 1\nERROR   :   Step 2\nNORMAL  :   Step 3\n"
            "WARNING :   Step 4\nWARNING :   Step 5\n");
  // The log copy indents each line by five blanks and, unlike the interface file, gives no count.
  EXPECT_EQ(file_text("quelta.log"),
            "\n\n     Quelta execution status :\n     ------------------------\n\n"
            "     ERROR   :   Step 1\n     ERROR   :   Step 2\n     NORMAL  :   Step 3\n"
            "     WARNING :   Step 4\n     WARNING :   Step 5\n");
  EXPECT_FALSE(std::filesystem::exists(STATUS_FILE));
  EXPECT_FALSE(std::filesystem::exists(MANAGER_INTERFACE_FILE));
}

TEST_F(ReportFilesTest, TheManagerInterfaceKeepsTheStatusFileAndStartsWithTheBanner) {
  // The unit must be set before the files are opened. With it nonzero, the summary leaves the
  // status file in place instead of removing it.
  MANAGER_INTERFACE_UNIT = 58;
  OPEN_RUN_FILES(47);
  OPEN_INTERFACE_FILES();
  STATUS_LINE(0, STATUS_UNIT, "Read main input file");
  STATUS_SUMMARY(kLog);
  recio::close_all_units();
  EXPECT_EQ(file_lines(STATUS_FILE), std::vector<std::string>{"NORMAL  :   Read main input file"});
  EXPECT_NE(file_text(MANAGER_INTERFACE_FILE).find("Run date and time"), std::string::npos);
}

TEST_F(ReportFilesTest, WithoutTheResultInterfaceFileTheSummaryGoesToTheLogOnly) {
  // Set before OPEN_RUN_FILES, which would otherwise create the result interface file at start-up.
  RESULT_INTERFACE_UNIT = 0;
  OPEN_RUN_FILES(47);
  STATUS_SUMMARY(kLog);
  recio::close_all_units();
  EXPECT_EQ(file_text("quelta.log"),
            "\n\n     Quelta execution status :\n     ------------------------\n\n");
  EXPECT_FALSE(std::filesystem::exists(RESULT_INTERFACE_FILE));
}

TEST(RuntimeStatistics, ClockTextsTurnIntoSecondsOfTheDay) {
  std::string time = "123456.789";
  // The digits are read as hhmmss.sss: 43200 + 2040 + 56.789 = 45296.789 seconds, compared exactly
  // in single precision.
  EXPECT_EQ(TIME_TO_SECONDS(time), 12.0f * 3600 + 34 * 60 + 56.789f);
  std::string padded = "  000102.5   ";
  EXPECT_EQ(TIME_TO_SECONDS(padded), 62.5f);
  // Leading blanks are removed in the caller's own string, so the argument is changed by the call.
  EXPECT_EQ(padded.substr(0, 10), "000102.5  ");
}

TEST(RuntimeStatistics, AStepPastMidnightGetsItsTrueElapsedTime) {
  // 23:59:50 is second 86390 and 00:00:20 is second 20. The difference of -86370 is negative, so a
  // day of 86400 seconds is added, giving 30.
  EXPECT_EQ(ELAPSED_SECONDS({"235950.000", 0.0f}, {"000020.000", 0.0f}), 30.0f);
  EXPECT_EQ(ELAPSED_SECONDS({"100000.000", 0.0f}, {"100001.250", 0.0f}), 1.25f);
}

TEST_F(ReportFilesTest, TheTcpBlockHoldsTheRunAndProcessorTimes) {
  // Run time comes from the clock texts (2.5 s), processor time from the second members (1.5 - 1.0
  // = 0.5 s). Both print with four significant digits and four trailing blanks.
  TCP_RUNTIME_STATISTICS(kLog, {"100000.000", 1.0f}, {"100002.500", 1.5f});
  recio::close_all_units();
  EXPECT_EQ(file_text("quelta.log"),
            "\n\n     TCP LRFD Runtime Statistics :\n     ----------------------------\n\n\n"
            "     Total run time....................:    2.500    \n"
            "     Total CPU time....................:   0.5000    \n");
}

}  // namespace
