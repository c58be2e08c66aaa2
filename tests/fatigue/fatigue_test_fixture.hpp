#pragma once
// A fatigue routine run in a working folder of its own, with the whole run state reset and
// the print unit connected to a file whose lines the test reads back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/reset_run_state.hpp"
#include "platform/units.hpp"

#include "../support/file_text.hpp"
#include "../support/unit_capture.hpp"
#include "../support/working_folder.hpp"

class FatigueTest : public ::testing::Test {
 protected:
  static constexpr int kPrint = 16;
  static constexpr int kScreen = 17;  // stands for the screen where a routine writes there

  void SetUp() override {
    reset_run_state();
    folder_.emplace("fatigue");
    print_.emplace(kPrint);
    ASSERT_EQ(print_->open_status(), 0);
  }
  void TearDown() override {
    print_.reset();
    screen_.reset();
    folder_.reset();
    reset_run_state();
  }
  // Connects kScreen to a capture of its own.
  void capture_screen() {
    screen_.emplace(kScreen);
    ASSERT_EQ(screen_->open_status(), 0);
  }
  // Everything printed so far (print unit, screen unit), line by line.
  std::vector<std::string> printed() const { return print_->lines(); }
  std::string printed_text() const { return print_->text(); }
  std::vector<std::string> screen() const { return screen_->lines(); }

  static void write(const std::string& name, const std::string& text) { write_file(name, text); }

 private:
  std::optional<WorkingFolder> folder_;
  std::optional<UnitCapture> print_;
  std::optional<UnitCapture> screen_;
};
