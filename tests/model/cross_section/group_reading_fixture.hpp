#pragma once
// Runs one data group reader of the cross-section data over the lines that follow its
// keyword line, as the reader's group loop does: the lines are the file, the log is unit 16,
// and a reader::ReadError ends the group with the reader's read-error block on the log. The
// reader's switches (the orthotropic axis convention) carry over from one read to the next
// as they do from group to group.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"
#include "../../support/unit_capture.hpp"
#include "data/reset_run_state.hpp"
#include "framework/reader/input_file.hpp"
#include "model/cross_section/cross_section_reading.hpp"

class GroupReadingTest : public ::testing::Test {
 protected:
  static constexpr int kDataUnit = 90;
  static constexpr int kLog = 16;

  void SetUp() override { fresh_run(); }
  void TearDown() override {
    log.reset();
    reset_run_state();
  }

  // A run of its own: the run state reset and an empty log.
  void fresh_run() {
    log.reset();
    reset_run_state();
    log.emplace(kLog);
    exchange_orthotropic_axes = 0;
  }

  // Reads `text` with the group reader called with `keyword`. True when the group read its
  // lines; false after a read error, with the number of the line it failed on in failed_line.
  bool read(const std::string& text, void (*group)(CrossSectionReading&, std::string_view),
            std::string_view keyword = "") {
    write_file(folder.path() / "cross_section.dat", text);
    reader::InputFile in(kDataUnit, folder.file("cross_section.dat"),
                         reader::MessageUnits{kLog, -1, false});
    EXPECT_EQ(in.open(), 0);
    bool read_all = true;
    CrossSectionReading r(in, 1);
    r.exchange_orthotropic_axes = exchange_orthotropic_axes;
    try {
      group(r, keyword);
    } catch (const reader::ReadError& e) {
      in.write_read_error("** Error in routine READ_CROSS_SECTION **", " on input file", e);
      failed_line = in.line_number();
      read_all = false;
    }
    exchange_orthotropic_axes = r.exchange_orthotropic_axes;
    in.close();
    return read_all;
  }

  // The log lines written so far.
  std::vector<std::string> log_lines() const { return log->lines(); }
  std::string log_text() const { return log->text(); }
  // The log from its first line that contains `from`, up to (not including) the first line
  // after it that contains `to` (to the end when `to` is empty or not found).
  std::vector<std::string> log_block(const std::string& from, const std::string& to) const {
    std::vector<std::string> block;
    bool in_block = false;
    for (const std::string& line : log_lines()) {
      if (!in_block && line.find(from) != std::string::npos) in_block = true;
      else if (in_block && !to.empty() && line.find(to) != std::string::npos) break;
      if (in_block) block.push_back(line);
    }
    return block;
  }

  int failed_line = 0;
  int exchange_orthotropic_axes = 0;  // the reader's switch before the next read
  ScratchFolder folder{"groups"};
  std::optional<UnitCapture> log;
};
