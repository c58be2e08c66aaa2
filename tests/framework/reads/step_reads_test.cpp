// What a step's read works with: the messages held in memory and written to the log byte for
// byte as a direct write would have written them, the one rule of a blank data file name, and
// the read error of a main input group that names what the model lacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../support/direct_data_reads.hpp"
#include "../../support/file_text.hpp"
#include "../../support/unit_capture.hpp"
#include "../../support/working_folder.hpp"
#include "data/reset_run_state.hpp"
#include "framework/data_file.hpp"
#include "framework/reader/main_input_check.hpp"
#include "framework/message_capture.hpp"
#include "framework/settings/run_settings.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kCapture = 120;
constexpr int kDirect = 30;
constexpr int kReplay = 31;

class StepReads : public ::testing::Test {
 protected:
  void TearDown() override { reset_run_state(); }
  WorkingFolder folder_{"step_reads"};
};

// Some records of every kind a reader writes: formatted ones, an empty one, a free-format one,
// a record written in two parts, blanks at the ends.
void write_messages(int unit) {
  recio::write(unit, R"f((/,5X,'** Error in routine SOMETHING **',/,5X,'File name.....: ',A))f", "a.dat");
  recio::write(unit, "(5X,'Read error in line ',I5,A)", 12, " on input file");
  recio::write(unit, "()");
  recio::write_free(unit, 1, 2.5f, "text");
  recio::write_no_advance(unit, "(A)", "part one, ");
  recio::write(unit, "(A)", "part two   ");
  recio::write_line(unit, "   ");
}

TEST_F(StepReads, HeldMessagesReachTheLogAsTheyWereWritten) {
  std::string held;
  {
    MessageCapture capture(kCapture);
    ASSERT_EQ(capture.unit(), kCapture);
    write_messages(capture.unit());
    held = capture.take();
    EXPECT_FALSE(recio::unit_is_open(kCapture));
  }
  // Nothing of the capture in the folder.
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));

  ASSERT_EQ(recio::open_unit(kDirect, "direct.txt", {.status = recio::FileStatus::Replace}), 0);
  write_messages(kDirect);
  recio::close_unit(kDirect);
  ASSERT_EQ(recio::open_unit(kReplay, "replay.txt", {.status = recio::FileStatus::Replace}), 0);
  WRITE_HELD_MESSAGES(kReplay, held);
  recio::close_unit(kReplay);
  EXPECT_EQ(held, file_text("direct.txt"));
  EXPECT_EQ(file_text("replay.txt"), file_text("direct.txt"));
}

// Messages that wait on their unit reach the log as take() and WRITE_HELD_MESSAGES would hand
// them on, in pieces: records across the pieces of 64 KiB, one longer than a piece, one longer
// than a read of a record keeps, a CR and a NUL within a record, trailing blanks; and many of
// them (the warnings of 10^5 lines).
TEST_F(StepReads, HeldMessagesWrittenFromTheirUnitAreThoseTakenWhole) {
  const auto write_all = [](int unit) {
    write_messages(unit);
    recio::write(unit, "(A)", std::string(70000, 'a') + "end of a long record");
    recio::write(unit, "(A)", std::string(recio::kMaxRecordLength + 30, 'b') + " ");
    recio::write(unit, "(A)", std::string("a name\rwith a CR and a NUL ") + '\0' + " ");
    for (int k = 0; k < 100000; ++k) recio::write(unit, "(5X,'Line number...: ',I5,A)", k, "  ");
  };
  std::string taken;
  {
    MessageCapture capture(kCapture);
    write_all(capture.unit());
    taken = capture.take();
  }
  ASSERT_EQ(recio::open_unit(kDirect, "taken.txt", {.status = recio::FileStatus::Replace}), 0);
  WRITE_HELD_MESSAGES(kDirect, taken);
  recio::close_unit(kDirect);
  MessageCapture capture(kCapture);
  write_all(capture.unit());
  ASSERT_EQ(recio::open_unit(kReplay, "held.txt", {.status = recio::FileStatus::Replace}), 0);
  capture.write_held(kReplay);
  EXPECT_FALSE(recio::unit_is_open(kCapture));
  recio::close_unit(kReplay);
  const std::string held = file_text("held.txt");
  EXPECT_EQ(held.size(), taken.size());
  EXPECT_TRUE(held == file_text("taken.txt") && held == taken);
}

TEST_F(StepReads, ABlankNameIsTheMainInputFileOpenedAsItStands) {
  FOLDER_PATH = "data";
  FOLDER_PATH.resize(200, ' ');
  const std::string main_input = "runs/main.inp";
  const DataFile blank = DATA_FILE(std::string(200, ' '), main_input);
  EXPECT_EQ(blank.name, main_input);
  EXPECT_EQ(blank.flag, 0);
  EXPECT_EQ(blank.path(), main_input);
  const DataFile own = DATA_FILE("extreme.dat", main_input);
  EXPECT_EQ(own.name, "extreme.dat");
  EXPECT_EQ(own.flag, 1);
  EXPECT_EQ(own.path(), "data\\extreme.dat");
}

TEST_F(StepReads, AGroupThatNamesWhatTheModelLacksIsAReadErrorOfItsLine) {
  UnitCapture log(16);
  DirectDataReads reads(16);
  EXPECT_EQ(CHECK_MAIN_INPUT_GROUP(reads, "riser.inp", 14, ""), 0);
  EXPECT_TRUE(reads.reads.empty()) << "a group the model can take needs no line";
  EXPECT_EQ(CHECK_MAIN_INPUT_GROUP(reads, "riser.inp", 14, "Layer 2 is a cylinder layer"), -1);
  EXPECT_EQ(reads.reads, (std::vector<std::pair<std::string, int>>{
                             {"Check of the analysis data of the main input file", -1}}));
  EXPECT_EQ(log.text(), "\n     ** Error in program QUELTA **\n     File name.....: riser.inp\n"
                        "     Read error in line    14 on input file\n"
                        "     Layer 2 is a cylinder layer\n");
}

}  // namespace
