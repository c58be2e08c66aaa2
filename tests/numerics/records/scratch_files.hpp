#pragma once
// Scratch folder for record-file tests: raw little-endian record files written byte by byte
// (independently of the code under test), text files, and a message unit whose lines the
// test reads back.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/units.hpp"

#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"
#include "../../support/unit_capture.hpp"

class ScratchFilesTest : public ::testing::Test {
 protected:
  static constexpr int kUnit = 41;
  static constexpr int kMessageUnit = 42;

  void SetUp() override {
    messages_.emplace(kMessageUnit);
    ASSERT_EQ(messages_->open_status(), 0);
  }
  void TearDown() override {
    messages_.reset();
    recio::reset_units();
  }

  std::string path(const std::string& name) const { return folder_.file(name); }

  static void put_word(std::string& bytes, uint32_t word) {
    for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>((word >> (8 * b)) & 0xFF));
  }

  // A record file of irecl words per record: record 1 = (irecl, nrec), then the given
  // records, each zero-padded to the record length.
  void write_record_file(const std::string& name, int32_t irecl, int32_t nrec,
                         const std::vector<std::vector<float>>& records) const {
    std::string bytes;
    put_word(bytes, static_cast<uint32_t>(irecl));
    put_word(bytes, static_cast<uint32_t>(nrec));
    bytes.resize(4 * static_cast<size_t>(irecl), '\0');
    for (const auto& record : records) {
      const size_t start = bytes.size();
      for (float v : record) put_word(bytes, std::bit_cast<uint32_t>(v));
      bytes.resize(start + 4 * static_cast<size_t>(irecl), '\0');
    }
    write_bytes(name, bytes);
  }

  void write_bytes(const std::string& name, const std::string& bytes) const {
    write_file(path(name), bytes);
  }

  // The lines written to the message unit so far; the unit is opened again, empty.
  std::vector<std::string> messages() {
    messages_->close();
    const std::vector<std::string> lines = messages_->lines();
    messages_.emplace(kMessageUnit);
    EXPECT_EQ(messages_->open_status(), 0);
    return lines;
  }

  // A text of exactly n characters, blank-padded.
  static std::string padded(const std::string& text, size_t n) {
    std::string t = text;
    t.resize(n, ' ');
    return t;
  }

  ScratchFolder folder_{"records"};
  std::optional<UnitCapture> messages_;
};
