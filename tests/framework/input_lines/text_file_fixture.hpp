#pragma once
// Small text files in a scratch folder, opened on a unit for the line readers, and a
// message file whose lines a test can compare.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/input_lines.hpp"
#include "platform/units.hpp"

class TextFileTest : public ::testing::Test {
 protected:
  static constexpr int kUnit = 31;
  static constexpr int kMessageUnit = 32;

  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("quelta_input_lines_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    RESET_INPUT_LINES();
  }
  void TearDown() override {
    recio::close_unit(kUnit);
    recio::close_unit(kMessageUnit);
    std::filesystem::remove_all(dir_);
  }

  // Writes the bytes to a file and opens it on kUnit.
  void open_text(const std::string& bytes) {
    const auto path = (dir_ / ("input" + std::to_string(++files_) + ".txt")).string();
    std::ofstream(path, std::ios::binary) << bytes;
    recio::OpenOptions options;
    options.status = recio::FileStatus::Old;
    ASSERT_EQ(recio::open_unit(kUnit, path, options), 0);
  }

  void open_messages() {
    ASSERT_EQ(recio::open_unit(kMessageUnit, (dir_ / "messages.txt").string()), 0);
  }

  // The lines written to the message unit so far (the unit is closed).
  std::vector<std::string> message_lines() {
    recio::close_unit(kMessageUnit);
    std::ifstream in(dir_ / "messages.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::filesystem::path dir_;
  int files_ = 0;
};
