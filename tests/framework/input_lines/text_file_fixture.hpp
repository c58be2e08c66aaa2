#pragma once
// Small text files in a scratch folder, opened on a unit for the line readers, and a
// message file whose lines a test can compare.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/input_lines.hpp"
#include "platform/units.hpp"

#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"
#include "../../support/unit_capture.hpp"

class TextFileTest : public ::testing::Test {
 protected:
  static constexpr int kUnit = 31;
  static constexpr int kMessageUnit = 32;

  void SetUp() override { RESET_INPUT_LINES(); }
  void TearDown() override {
    recio::close_unit(kUnit);
    messages_.reset();
  }

  // Writes the bytes to a file and opens it on kUnit; path_ is its name.
  void open_text(const std::string& bytes) {
    path_ = folder_.file("input" + std::to_string(++files_) + ".txt");
    const std::string& path = path_;
    write_file(path, bytes);
    recio::OpenOptions options;
    options.status = recio::FileStatus::Old;
    ASSERT_EQ(recio::open_unit(kUnit, path, options), 0);
  }

  void open_messages() {
    messages_.emplace(kMessageUnit);
    ASSERT_EQ(messages_->open_status(), 0);
  }

  // The lines written to the message unit so far (the unit is closed).
  std::vector<std::string> message_lines() {
    messages_->close();
    return messages_->lines();
  }

  ScratchFolder folder_{"input_lines"};
  std::optional<UnitCapture> messages_;
  int files_ = 0;
  std::string path_;  // of the file opened last
};
