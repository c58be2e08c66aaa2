// A buffered direct-access unit against an unbuffered one (whose files match gfortran's):
// the same random writes and reads on both, at record lengths whose buffer holds thousands of
// records, a few, or none (longer records go straight to the file), must give the same
// statuses and values, and the same file bytes after each flush and at close.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/io_status.hpp"
#include "platform/units.hpp"

#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

using namespace std::string_literals;

constexpr int kPlain = 30, kBuffered = 31;

class BufferedDirect : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { recio::reset_units(); }
  void TearDown() override { recio::reset_units(); }
  recio::OpenOptions options(bool buffered) const {
    return {.status = recio::FileStatus::Replace,
            .form = recio::FileForm::Unformatted,
            .access = recio::FileAccess::Direct,
            .recl_words = GetParam(),
            .buffered = buffered};
  }
  ScratchFolder folder_{"buffered_direct"};
};

TEST_P(BufferedDirect, BehavesAsTheUnbufferedUnit) {
  const int words = GetParam();
  const size_t record = 4 * static_cast<size_t>(words);
  const std::string plain = folder_.file("plain.dat"), buffered = folder_.file("buffered.dat");
  ASSERT_EQ(recio::open_unit(kPlain, plain, options(false)), 0);
  ASSERT_EQ(recio::open_unit(kBuffered, buffered, options(true)), 0);
  // Record numbers over several buffers' worth (64 KiB each), mostly in runs as the analyses
  // write them, sometimes anywhere, with rec 0 and too many bytes now and then.
  const int span = static_cast<int>(3 * 65536 / record) + 3;
  std::mt19937 random(12345u + static_cast<unsigned>(words));
  std::vector<char> bytes(record + 8), got_plain(record + 8), got_buffered(record + 8);
  int rec = 1;
  for (int op = 0; op < 4000; ++op) {
    const unsigned kind = random() % 100;
    rec = kind < 70 ? rec + 1 : static_cast<int>(random() % static_cast<unsigned>(span));
    if (rec > span) rec = 1;
    size_t n = random() % (record + 1);
    if (random() % 50 == 0) n = record + 4;  // overflow
    if (kind % 2 == 0) {
      for (size_t k = 0; k < n; ++k) bytes[k] = static_cast<char>(random());
      const int a = recio::write_direct_bytes(kPlain, rec, bytes.data(), n);
      const int b = recio::write_direct_bytes(kBuffered, rec, bytes.data(), n);
      ASSERT_EQ(a, b) << "write of record " << rec << ", operation " << op;
    } else {
      const int a = recio::read_direct_bytes(kPlain, rec, got_plain.data(), n);
      const int b = recio::read_direct_bytes(kBuffered, rec, got_buffered.data(), n);
      ASSERT_EQ(a, b) << "read of record " << rec << ", operation " << op;
      if (a == recio::kOk) {
        ASSERT_EQ(std::memcmp(got_plain.data(), got_buffered.data(), n), 0)
            << "record " << rec << ", operation " << op;
      }
    }
    if (op % 500 == 499) {
      ASSERT_EQ(recio::flush_unit(kBuffered), 0);
      ASSERT_EQ(file_text(buffered), file_text(plain)) << "after operation " << op;
    }
  }
  ASSERT_EQ(recio::close_unit(kPlain), 0);
  ASSERT_EQ(recio::close_unit(kBuffered), 0);
  EXPECT_EQ(file_text(buffered), file_text(plain));
  EXPECT_GT(file_text(plain).size(), record);
}

// 3 words: a buffer of 5461 records; 1000 words: 16 records; 5000 words: not buffered.
INSTANTIATE_TEST_SUITE_P(RecordLengths, BufferedDirect, ::testing::Values(3, 1000, 5000));

TEST(BufferedDirectUnit, RecordsLeftInTheBufferReachTheFileOrGoWithIt) {
  recio::reset_units();
  ScratchFolder folder("buffered_close");
  const recio::OpenOptions o{.status = recio::FileStatus::Replace,
                             .form = recio::FileForm::Unformatted,
                             .access = recio::FileAccess::Direct,
                             .recl_words = 2,
                             .buffered = true};
  const int values[2] = {7, 8};
  // Kept: written at close (record 3 after a hole of two zero records).
  ASSERT_EQ(recio::open_unit(40, folder.file("kept.dat"), o), 0);
  ASSERT_EQ(recio::write_direct_bytes(40, 3, values, sizeof values), 0);
  EXPECT_EQ(file_text(folder.file("kept.dat")), "");
  ASSERT_EQ(recio::close_unit(40), 0);
  EXPECT_EQ(file_text(folder.file("kept.dat")), std::string(16, '\0') + "\x07\0\0\0\x08\0\0\0"s);
  // Deleted: no file left, no error.
  ASSERT_EQ(recio::open_unit(41, folder.file("gone.dat"), o), 0);
  ASSERT_EQ(recio::write_direct_bytes(41, 1, values, sizeof values), 0);
  EXPECT_EQ(recio::close_unit(41, true), 0);
  EXPECT_FALSE(std::filesystem::exists(folder.file("gone.dat")));
  recio::reset_units();
}

}  // namespace
