// What a refused allocation leaves of a unit's buffers and of the held outputs: a buffer's size
// follows its storage, so that a growth refused writes nothing beyond what the buffer holds;
// a record is written whole or not at all, and one written stays written; the closes of the
// process's end allocate nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/held_outputs.hpp"
#include "platform/io_status.hpp"
#include "platform/record_storage.hpp"
#include "platform/units.hpp"

#include "../../support/file_text.hpp"
#include "../../support/refused_operator_new.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

using refused_new::RefusedNew;

constexpr int kUnit = 40;

class RefusedGrowth : public ::testing::Test {
 protected:
  void SetUp() override { recio::reset_units(); }
  void TearDown() override { recio::reset_units(); }
  ScratchFolder folder_{"refused_growth"};
};

// The storages that units closed earlier gave up are taken out (each room asked for takes one,
// at most four are kept), so that a buffer's growth asks for fresh memory.
void forget_kept_storages() {
  for (int i = 0; i < 4; ++i) {
    recio::RecordStorage earlier;
    recio::make_room(earlier, 0, 1);
  }
}

// The bytes of record k of a run: its number in every byte, so that a record out of place shows.
std::vector<char> record_bytes(size_t record, int k) { return std::vector<char>(record, static_cast<char>(k % 251)); }

// A run of records written one after the other to a buffered direct-access unit (as the result
// database is written), its buffer's growth beyond `refused_from` bytes refused: the write
// that needed it fails, and the file gets exactly the records written before it.
TEST_F(RefusedGrowth, ARefusedGrowthOfABufferedRunLeavesTheRecordsWrittenBeforeIt) {
  struct Case {
    const char* what;
    int recl_words;
    size_t refused_from;
  };
  const Case cases[] = {
      // 36-byte records, the result database's: the buffer of 65,520 bytes cannot double.
      {"the first doubling of a buffer of 36-byte records", 9, 100000},
      {"a later doubling, at 262,080 bytes of 36-byte records", 9, 400000},
      {"4-byte records", 1, 100000},
      {"records of 4 KiB", 1024, 100000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t record = 4 * static_cast<size_t>(c.recl_words);
    const std::string path = folder_.file("records.dat");
    forget_kept_storages();
    ASSERT_EQ(recio::open_unit(kUnit, path,
                               {.status = recio::FileStatus::Replace,
                                .form = recio::FileForm::Unformatted,
                                .access = recio::FileAccess::Direct,
                                .recl_words = c.recl_words,
                                .buffered = true}),
              recio::kOk);
    int written = 0;
    bool refused = false;
    {
      const RefusedNew refusing(c.refused_from);
      for (int k = 1; k <= static_cast<int>((1u << 20) / record) && !refused; ++k) {
        const std::vector<char> bytes = record_bytes(record, k);
        try {
          ASSERT_EQ(recio::write_direct_bytes(kUnit, k, bytes.data(), record), recio::kOk);
          written = k;
        } catch (const std::bad_alloc&) {
          refused = true;
        }
      }
      EXPECT_EQ(refusing.refusals(), 1);
    }
    ASSERT_TRUE(refused) << "no growth was refused";
    EXPECT_EQ(recio::close_unit(kUnit), recio::kOk);
    const std::string file = file_text(path);
    ASSERT_EQ(file.size(), static_cast<size_t>(written) * record);
    for (int k = 1; k <= written; ++k) {
      const std::vector<char> bytes = record_bytes(record, k);
      ASSERT_EQ(std::memcmp(file.data() + (k - 1) * record, bytes.data(), record), 0) << "record " << k;
    }
  }
}

// A sequential file whose write buffer grows as it fills: a growth refused sends the buffer to
// the file first and keeps its room, and every record is written once, its call
// successful (a status line written must not be reported as failed, or its step gets two).
TEST_F(RefusedGrowth, ARefusedGrowthOfAWriteBufferFailsNoWrite) {
  const std::string path = folder_.file("listing.txt");
  ASSERT_EQ(recio::open_unit(kUnit, path, {.status = recio::FileStatus::Replace}), recio::kOk);
  std::string expected;
  expected.reserve(size_t{1} << 20);
  {
    const RefusedNew refusing(100000);
    for (int k = 0; k < 5000; ++k) {
      const std::string line = "line " + std::to_string(k) + " of the listing, forty bytes";
      ASSERT_NO_THROW(ASSERT_EQ(recio::write(kUnit, "(A)", line), recio::kOk)) << "line " << k;
      expected += line + "\n";
    }
    EXPECT_GT(refusing.refusals(), 0);
  }
  EXPECT_EQ(recio::close_unit(kUnit), recio::kOk);
  EXPECT_EQ(file_text(path), expected);
}

// The closes at the process's end, every allocation refused: every unit is flushed and
// closed, a record left unfinished ended, and nothing is thrown out of the exit handler.
TEST_F(RefusedGrowth, TheClosesOfTheProcesssEndAllocateNothing) {
  const std::string listing = folder_.file("listing.txt"), records = folder_.file("records.dat");
  ASSERT_EQ(recio::open_unit(kUnit, listing, {.status = recio::FileStatus::Replace}), recio::kOk);
  ASSERT_EQ(recio::open_unit(kUnit + 1, records,
                             {.status = recio::FileStatus::Replace,
                              .form = recio::FileForm::Unformatted,
                              .access = recio::FileAccess::Direct,
                              .recl_words = 1,
                              .buffered = true}),
            recio::kOk);
  ASSERT_EQ(recio::write(kUnit, "(A)", "a whole record"), recio::kOk);
  ASSERT_EQ(recio::write_no_advance(kUnit, "(A)", "an unfinished one"), recio::kOk);
  const int value = 1234;
  ASSERT_EQ(recio::write_direct_bytes(kUnit + 1, 1, &value, sizeof value), recio::kOk);
  {
    const RefusedNew refusing(1);
    EXPECT_NO_THROW(recio::close_units_at_exit());
    EXPECT_NO_THROW(recio::close_all_units());
  }
  EXPECT_FALSE(recio::unit_is_open(kUnit));
  EXPECT_EQ(file_text(listing), "a whole record\nan unfinished one\n");
  EXPECT_EQ(file_text(records), std::string(reinterpret_cast<const char*>(&value), sizeof value));
}

// Outputs held from a list of the record's files whose names are refused their memory: the
// state stays as it was, nothing held.
TEST_F(RefusedGrowth, AHoldRefusedItsNamesHoldsNothing) {
  std::vector<std::string> record = {"quelta.log", std::string(200, 'r')};
  {
    const RefusedNew refusing(150);
    EXPECT_THROW(recio::hold_outputs(nullptr, std::move(record)), std::bad_alloc);
  }
  EXPECT_FALSE(recio::holding_outputs());
}

}  // namespace
