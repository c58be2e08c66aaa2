// A record read anew from a file's start is the record that a unit's reads give at that place,
// whatever the line ends, a byte-order mark or a record too long before it; a file that is no
// regular file is refused at once, never waited on.
#include "platform/file_record.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/io_status.hpp"
#include "platform/open_options.hpp"
#include "platform/units.hpp"

#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

constexpr int kUnit = 31;

class FileRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { recio::reset_units(); }
  void TearDown() override { recio::reset_units(); }

  struct Read {
    int status = 0;
    std::string record;
    bool operator==(const Read&) const = default;
  };
  // Every read of the file's records by a unit, up to its end.
  std::vector<Read> unit_reads(const std::string& name) {
    recio::OpenOptions options;
    options.status = recio::FileStatus::Old;
    options.action = recio::FileAction::Read;
    EXPECT_EQ(recio::open_unit(kUnit, name, options), 0);
    std::vector<Read> reads;
    for (Read read; (read.status = recio::read_record(kUnit, read.record)) != recio::kEnd;) reads.push_back(read);
    recio::close_unit(kUnit);
    return reads;
  }

  ScratchFolder folder{"file_record"};
};

TEST_F(FileRecordTest, EachRecordIsTheOneAUnitReadsThere) {
  const std::string too_long(recio::kMaxRecordLength + 10, 'x');
  const std::string files[] = {
      "\xEF\xBB\xBF" "1,0 Carcass\n2 Zeta\n",
      "a\r\nb\rc\n\nd",
      "one\n" + too_long + "\nthree\r\n",
      "\n\n\xEF\xBB\xBF" "x\n",
  };
  for (const std::string& text : files) {
    SCOPED_TRACE(text.substr(0, 40));
    const std::string name = folder.file("data.txt");
    write_file(name, text);
    const std::vector<Read> reads = unit_reads(name);
    ASSERT_GE(reads.size(), 2u);
    for (size_t k = 0; k < reads.size(); ++k) {
      Read anew{0, "left over"};
      anew.status = recio::read_file_record(name, static_cast<int64_t>(k + 1), anew.record);
      EXPECT_EQ(anew, reads[k]) << "record " << k + 1;
    }
    std::string record = "left over";
    EXPECT_EQ(recio::read_file_record(name, static_cast<int64_t>(reads.size() + 1), record), recio::kEnd);
    EXPECT_EQ(record, "");
  }
}

TEST_F(FileRecordTest, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
  const std::string pipe = folder.file("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::string record = "left over";
  // No writer ever opens the pipe: an open or a read that waited would never return.
  EXPECT_NE(recio::read_file_record(pipe, 1, record), recio::kOk);
  EXPECT_EQ(record, "");
  EXPECT_NE(recio::read_file_record(folder.path().string(), 1, record), recio::kOk);
  EXPECT_EQ(recio::read_file_record(folder.file("none.txt"), 1, record), recio::kFileNotFound);
  write_file(folder.file("data.txt"), "a\n");
  EXPECT_NE(recio::read_file_record(folder.file("data.txt"), 0, record), recio::kOk);
}

}  // namespace
