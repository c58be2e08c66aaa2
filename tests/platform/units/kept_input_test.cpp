// A file of the run's inputs kept open between its read and its analysis: a unit connected to
// it again reads the same file from its start without opening it by name (it is read even
// once the name is gone), a direct-access unit takes the record length its header gives, and
// the kept files take at most a quarter of the descriptors the process may hold.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/io_status.hpp"
#include "platform/kept_input.hpp"
#include "platform/units.hpp"

#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kReadUnit = 40, kAgainUnit = 41;

class KeptInputTest : public ::testing::Test {
 protected:
  void SetUp() override { recio::reset_units(); }
  void TearDown() override { recio::reset_units(); }
  std::string file(const char* name) const { return folder_.file(name); }
  ScratchFolder folder_{"kept_input"};
};

const recio::OpenOptions kText{.status = recio::FileStatus::Old, .action = recio::FileAction::Read};

recio::OpenOptions direct(int recl_words) {
  return {.status = recio::FileStatus::Old,
          .form = recio::FileForm::Unformatted,
          .access = recio::FileAccess::Direct,
          .recl_words = recl_words,
          .action = recio::FileAction::Read};
}

TEST_F(KeptInputTest, AUnitReadsTheKeptFileFromItsStartOnceItsNameIsGone) {
  write_file(file("lines.txt"), "first\nsecond\n");
  ASSERT_EQ(recio::open_unit(kReadUnit, file("lines.txt"), kText), recio::kOk);
  std::string line;
  ASSERT_EQ(recio::read_record(kReadUnit, line), recio::kOk);
  recio::KeptInput kept;
  ASSERT_TRUE(recio::keep_unit_file(kReadUnit, kept));
  EXPECT_FALSE(recio::unit_is_open(kReadUnit));
  EXPECT_EQ(kept.name(), file("lines.txt"));
  fs::remove(file("lines.txt"));

  // Twice, as two passes of an analysis take it.
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    ASSERT_EQ(recio::open_unit(kAgainUnit, kept, kText), recio::kOk);
    EXPECT_EQ(recio::unit_file_name(kAgainUnit), file("lines.txt"));
    ASSERT_EQ(recio::read_record(kAgainUnit, line), recio::kOk);
    EXPECT_EQ(line, "first");
    ASSERT_EQ(recio::read_record(kAgainUnit, line), recio::kOk);
    EXPECT_EQ(line, "second");
    EXPECT_EQ(recio::read_record(kAgainUnit, line), recio::kEnd);
    recio::close_unit(kAgainUnit);
  }
  recio::KeptInput none;
  EXPECT_EQ(recio::open_unit(kAgainUnit, none, kText), recio::kOpenFailure);
}

// A record file whose first word is its record length, opened with a record of one word,
// then read with records of that length, buffered or not.
TEST_F(KeptInputTest, ADirectUnitTakesTheRecordLengthOfItsHeader) {
  const std::vector<int32_t> words = {3, 2, 0, 10, 11, 12, 20, 21, 22};
  write_file(file("records.dat"), std::string(reinterpret_cast<const char*>(words.data()), 4 * words.size()));
  for (const bool buffered : {false, true}) {
    SCOPED_TRACE(buffered);
    ASSERT_EQ(recio::open_unit(kReadUnit, file("records.dat"), direct(1)), recio::kOk);
    int32_t head = 0;
    ASSERT_EQ(recio::read_direct(kReadUnit, 1, std::span<int32_t>(&head, 1)), recio::kOk);
    ASSERT_EQ(recio::set_record_length(kReadUnit, head, buffered), recio::kOk);
    std::vector<int32_t> record(3);
    for (int rec = 2; rec <= 3; ++rec) {
      ASSERT_EQ(recio::read_direct(kReadUnit, rec, std::span<int32_t>(record)), recio::kOk);
      EXPECT_EQ(record, std::vector<int32_t>(words.begin() + 3 * (rec - 1), words.begin() + 3 * rec));
    }
    EXPECT_EQ(recio::read_direct(kReadUnit, 4, std::span<int32_t>(record)), recio::kNonExistentRecord);
    recio::close_unit(kReadUnit);
  }
  EXPECT_EQ(recio::set_record_length(kReadUnit, 3), recio::kNoSuchUnit);
}

// With 64 descriptors a process keeps 16 files; the others are closed, and a file released
// makes room for the next.
[[noreturn]] void keep_with_a_low_limit(const std::string& path) {
  const rlimit limit{64, 64};
  if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) std::_Exit(10);
  std::vector<recio::KeptInput> kept(20);
  int held = 0;
  for (recio::KeptInput& k : kept) {
    if (recio::open_unit(kReadUnit, path, kText) != recio::kOk) std::_Exit(11);
    held += recio::keep_unit_file(kReadUnit, k) ? 1 : 0;
    if (recio::unit_is_open(kReadUnit)) std::_Exit(12);
  }
  if (held != 16 || !kept[15].holds_file() || kept[16].holds_file()) std::_Exit(13);
  kept[0] = recio::KeptInput{};
  if (recio::open_unit(kReadUnit, path, kText) != recio::kOk || !recio::keep_unit_file(kReadUnit, kept[19]))
    std::_Exit(14);
  std::_Exit(0);
}

TEST_F(KeptInputTest, KeptFilesTakeAQuarterOfTheDescriptorsAtMost) {
  write_file(file("input.txt"), "line\n");
  EXPECT_EXIT(keep_with_a_low_limit(file("input.txt")), ::testing::ExitedWithCode(0), "");
}

}  // namespace
