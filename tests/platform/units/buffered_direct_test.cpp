// A buffered direct-access unit against an unbuffered one (whose files match gfortran's):
// the same random writes and reads on both, at record lengths whose buffer holds thousands of
// records, a few, or none (longer records go straight to the file), must give the same
// statuses and values, and the same file bytes after each flush and at close.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <span>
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
    } else if (kind % 10 == 1) {
      // A run of records in one read: on both units the bytes of the records the file holds,
      // those of the plain unit read one record at a time.
      const size_t count = 1 + random() % 40;
      std::vector<std::byte> run_plain(count * record), run_buffered(count * record);
      size_t read_plain = 0, read_buffered = 0;
      const int a = recio::read_direct_records(kPlain, rec, count, run_plain, read_plain);
      ASSERT_EQ(a, recio::read_direct_records(kBuffered, rec, count, run_buffered, read_buffered));
      ASSERT_EQ(a, rec < 1 ? recio::kRecordNumberOutOfRange : recio::kOk) << "run from record " << rec;
      ASSERT_EQ(read_plain, read_buffered) << "run from record " << rec << ", operation " << op;
      ASSERT_EQ(std::memcmp(run_plain.data(), run_buffered.data(), read_plain * record), 0)
          << "run from record " << rec << ", operation " << op;
      for (size_t k = 0; k <= read_plain && k < count; ++k) {
        const int status = recio::read_direct_bytes(kPlain, rec + static_cast<int>(k), got_plain.data(), record);
        ASSERT_EQ(status == recio::kOk, k < read_plain) << "record " << rec + static_cast<int>(k);
        if (status == recio::kOk) {
          ASSERT_EQ(std::memcmp(got_plain.data(), run_plain.data() + k * record, record), 0);
        }
      }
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

// A run read refuses what a record read refuses: a unit of other access, a record number
// below 1, room for fewer bytes than the run; a run beyond the file's end reads what it holds.
TEST(BufferedDirectUnit, ARunOfRecordsInOneRead) {
  recio::reset_units();
  ScratchFolder folder("direct_run");
  ASSERT_EQ(recio::open_unit(40, folder.file("run.dat"),
                             {.status = recio::FileStatus::Replace,
                              .form = recio::FileForm::Unformatted,
                              .access = recio::FileAccess::Direct,
                              .recl_words = 2,
                              .buffered = true}),
            0);
  for (int32_t rec = 1; rec <= 5; ++rec) {
    const int32_t values[2] = {rec, -rec};
    ASSERT_EQ(recio::write_direct_bytes(40, rec, values, sizeof values), 0);
  }
  std::vector<int32_t> words(16, 99);
  const auto bytes = [&](size_t n) { return std::as_writable_bytes(std::span<int32_t>(words.data(), n)); };
  size_t got = 7;
  // Records 4 and 5, still in the buffer, then the file's end.
  ASSERT_EQ(recio::read_direct_records(40, 4, 3, bytes(6), got), recio::kOk);
  EXPECT_EQ(got, 2u);
  EXPECT_EQ(std::vector<int32_t>(words.begin(), words.begin() + 5), (std::vector<int32_t>{4, -4, 5, -5, 99}));
  EXPECT_EQ(recio::read_direct_records(40, 6, 1, bytes(2), got), recio::kOk);
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(recio::read_direct_records(40, 0, 1, bytes(2), got), recio::kRecordNumberOutOfRange);
  EXPECT_EQ(recio::read_direct_records(40, 1, 3, bytes(5), got), recio::kReadRecordOverflow);
  EXPECT_EQ(got, 0u);
  ASSERT_EQ(recio::open_unit(41, folder.file("text.txt"), {.status = recio::FileStatus::Replace}), 0);
  EXPECT_EQ(recio::read_direct_records(41, 1, 1, bytes(2), got), recio::kMixedFileAccess);
  EXPECT_EQ(recio::read_direct_records(42, 1, 1, bytes(2), got), recio::kNoSuchUnit);
  recio::reset_units();
}

// Two units on one file: the second one's open brings the file up to date, and from then on
// each sees what the other writes, whichever asked for a buffer.
TEST(BufferedDirectUnit, AnotherUnitOnTheSameFileSeesEveryRecord) {
  recio::reset_units();
  ScratchFolder folder("buffered_shared");
  const std::string name = folder.file("shared.dat");
  recio::OpenOptions o{.status = recio::FileStatus::Replace,
                       .form = recio::FileForm::Unformatted,
                       .access = recio::FileAccess::Direct,
                       .recl_words = 1,
                       .buffered = true};
  auto write = [](int unit, int rec, int32_t v) { return recio::write_direct_bytes(unit, rec, &v, 4); };
  auto read = [](int unit, int rec) {
    int32_t v = -1;
    return recio::read_direct_bytes(unit, rec, &v, 4) == 0 ? v : -1;
  };
  ASSERT_EQ(recio::open_unit(40, name, o), 0);
  for (int rec = 1; rec <= 3; ++rec) ASSERT_EQ(write(40, rec, 10 * rec), 0);
  o.status = recio::FileStatus::Old;
  ASSERT_EQ(recio::open_unit(41, name, o), 0);
  EXPECT_EQ(read(41, 3), 30);
  ASSERT_EQ(write(41, 2, 21), 0);
  EXPECT_EQ(read(40, 2), 21);
  ASSERT_EQ(write(40, 4, 40), 0);
  EXPECT_EQ(read(41, 4), 40);
  ASSERT_EQ(recio::close_unit(41), 0);
  ASSERT_EQ(recio::close_unit(40), 0);
  EXPECT_EQ(file_text(name), "\x0a\0\0\0\x15\0\0\0\x1e\0\0\0\x28\0\0\0"s);
  recio::reset_units();
}

// A full device: records wait in the buffer, and the write that has to bring the file up to
// date, the flush, the close and another unit's open of the file each fail with the error;
// the records stay unwritten until then, so none of them passes for written.
TEST(BufferedDirectUnit, AFailedWriteOfTheBufferIsTheErrorOfTheCallThatMadeIt) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  recio::reset_units();
  ScratchFolder folder("buffered_full");
  const std::string name = folder.file("full.dat");
  // Reached through a link opened as it stands (an output opened for writing would replace
  // the link by a file of its own).
  std::filesystem::create_symlink("/dev/full", name);
  const recio::OpenOptions o{.status = recio::FileStatus::Old,
                             .form = recio::FileForm::Unformatted,
                             .access = recio::FileAccess::Direct,
                             .recl_words = 1,
                             .buffered = true};
  const int32_t v = 7;
  int32_t got = 0;
  ASSERT_EQ(recio::open_unit(40, name, o), 0);
  ASSERT_EQ(recio::write_direct_bytes(40, 1, &v, 4), 0);
  ASSERT_EQ(recio::read_direct_bytes(40, 1, &got, 4), 0);
  EXPECT_EQ(got, 7);
  EXPECT_EQ(recio::write_direct_bytes(40, 100000, &v, 4), recio::kDiskFull);
  EXPECT_EQ(recio::flush_unit(40), recio::kDiskFull);
  EXPECT_EQ(recio::read_direct_bytes(40, 2, &got, 4), recio::kDiskFull);
  EXPECT_EQ(recio::open_unit(41, name, o), recio::kDiskFull);
  EXPECT_FALSE(recio::unit_is_open(41));
  EXPECT_EQ(recio::close_unit(40), recio::kDiskFull);
  // Closed with deletion, the records go with the file and nothing fails.
  ASSERT_EQ(recio::open_unit(40, name, o), 0);
  ASSERT_EQ(recio::write_direct_bytes(40, 1, &v, 4), 0);
  EXPECT_EQ(recio::close_unit(40, true), 0);
  recio::reset_units();
}

}  // namespace
