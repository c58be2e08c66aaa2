// Long outputs go to the file in blocks that grow with the file: a sequential file of a few
// MiB and a long run of buffered direct-access records, rewritten and read back on the way,
// end as exactly the bytes written.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "platform/io_status.hpp"
#include "platform/units.hpp"

#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

using recio::FileAccess;
using recio::FileForm;
using recio::FileStatus;
using recio::OpenOptions;

class LargeOutput : public ::testing::Test {
 protected:
  void SetUp() override { recio::reset_units(); }
  void TearDown() override { recio::reset_units(); }
  ScratchFolder folder_{"large_output"};
};

TEST_F(LargeOutput, ASequentialFileOfSeveralBlocksHoldsEveryLineInOrder) {
  const std::string path = folder_.file("long.txt");
  ASSERT_EQ(recio::open_unit(20, path, {.status = FileStatus::Replace}), recio::kOk);
  std::string expected;
  for (int i = 0; i < 60000; ++i) {
    // Every 1000th line is written in two parts, the first without its line end.
    const std::string line = "record " + std::to_string(i) + std::string(static_cast<size_t>(i % 97), '*');
    if (i % 1000 == 0) {
      ASSERT_EQ(recio::write_no_advance(20, "(A)", line.substr(0, 3)), recio::kOk);
      ASSERT_EQ(recio::write_line(20, line.substr(3)), recio::kOk);
    } else {
      ASSERT_EQ(recio::write_line(20, line), recio::kOk);
    }
    expected += line + "\n";
  }
  ASSERT_GT(expected.size(), size_t{3} << 20);
  ASSERT_EQ(recio::close_unit(20), recio::kOk);
  EXPECT_EQ(file_text(path), expected);
}

TEST_F(LargeOutput, ALongRunOfBufferedRecordsIsWrittenRewrittenAndReadBack) {
  const std::string path = folder_.file("records.bin");
  const OpenOptions buffered{.status = FileStatus::Replace, .form = FileForm::Unformatted,
                             .access = FileAccess::Direct, .recl_words = 3, .buffered = true};
  ASSERT_EQ(recio::open_unit(20, path, buffered), recio::kOk);
  constexpr int kRecords = 200000;  // 2.4 MB: runs of the largest block and a last short one
  auto record = [](int rec, int version) {
    return std::array<int32_t, 3>{rec, -rec, version};
  };
  for (int rec = 1; rec <= kRecords; ++rec)
    ASSERT_EQ(recio::write_direct(20, rec, std::span<const int32_t>(record(rec, 1))), recio::kOk);
  // Records already written and records still in the buffer, rewritten and read back.
  for (int rec : {1, 50000, 131072, kRecords}) {
    ASSERT_EQ(recio::write_direct(20, rec, std::span<const int32_t>(record(rec, 2))), recio::kOk);
    std::array<int32_t, 3> back{};
    ASSERT_EQ(recio::read_direct(20, rec, std::span<int32_t>(back)), recio::kOk);
    EXPECT_EQ(back, record(rec, 2)) << rec;
  }
  ASSERT_EQ(recio::close_unit(20), recio::kOk);
  std::string expected;
  for (int rec = 1; rec <= kRecords; ++rec) {
    const bool rewritten = rec == 1 || rec == 50000 || rec == 131072 || rec == kRecords;
    const auto words = record(rec, rewritten ? 2 : 1);
    expected.append(reinterpret_cast<const char*>(words.data()), sizeof words);
  }
  EXPECT_EQ(file_text(path), expected);
}

}  // namespace
