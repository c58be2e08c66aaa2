// What a step's read works with: the messages held in memory and written to the log byte for
// byte as a direct write would have written them, the one rule of a blank data file name, and
// the read error of a main input group that names what the model lacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../support/direct_data_reads.hpp"
#include "../../support/file_text.hpp"
#include "../../support/unit_capture.hpp"
#include "../../support/working_folder.hpp"
#include "data/reset_run_state.hpp"
#include "framework/data_file.hpp"
#include "framework/reader/main_input_check.hpp"
#include "framework/message_capture.hpp"
#include "framework/settings/run_settings.hpp"
#include "platform/held_text.hpp"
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

// Messages held for a while, written to a unit and handed on in pieces, reach the log as they
// would have been written to it directly: from their unit (write_held), and kept beyond it
// (append_to a HeldText, then WRITE_HELD_MESSAGES), the texts of several captures one after the
// other. Records across the pieces of 64 KiB, one longer than a piece, one longer than a read
// of a record keeps, a CR and a NUL within a record, trailing blanks, an empty record, a record
// written in two parts; and many of them (the warnings of 10^5 lines). Nothing of them reaches
// the folder before they are written.
TEST_F(StepReads, HeldMessagesReachTheLogAsTheyWereWritten) {
  const auto write_all = [](int unit) {
    write_messages(unit);
    recio::write(unit, "(A)", std::string(70000, 'a') + "end of a long record");
    recio::write(unit, "(A)", std::string(recio::kMaxRecordLength + 30, 'b') + " ");
    recio::write(unit, "(A)", std::string("a name\rwith a CR and a NUL ") + '\0' + " ");
    for (int k = 0; k < 100000; ++k) recio::write(unit, "(5X,'Line number...: ',I5,A)", k, "  ");
  };
  ASSERT_EQ(recio::open_unit(kDirect, "direct.txt", {.status = recio::FileStatus::Replace}), 0);
  write_all(kDirect);
  write_messages(kDirect);
  recio::close_unit(kDirect);
  const std::string direct = file_text("direct.txt");

  recio::HeldText kept;
  for (const auto& write : std::vector<std::function<void(int)>>{write_all, write_messages}) {
    MessageCapture capture(kCapture);
    ASSERT_EQ(capture.unit(), kCapture);
    write(capture.unit());
    capture.append_to(kept);
    EXPECT_FALSE(recio::unit_is_open(kCapture));
  }
  EXPECT_EQ(kept.size(), direct.size());
  // Nothing of the captures in the folder.
  for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
    EXPECT_EQ(entry.path().filename(), "direct.txt");
  ASSERT_EQ(recio::open_unit(kReplay, "kept.txt", {.status = recio::FileStatus::Replace}), 0);
  WRITE_HELD_MESSAGES(kReplay, kept);
  recio::close_unit(kReplay);
  EXPECT_TRUE(file_text("kept.txt") == direct);

  MessageCapture capture(kCapture);
  write_all(capture.unit());
  write_messages(capture.unit());
  ASSERT_EQ(recio::open_unit(kReplay, "held.txt", {.status = recio::FileStatus::Replace}), 0);
  capture.write_held(kReplay);
  EXPECT_FALSE(recio::unit_is_open(kCapture));
  recio::close_unit(kReplay);
  EXPECT_TRUE(file_text("held.txt") == direct);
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
