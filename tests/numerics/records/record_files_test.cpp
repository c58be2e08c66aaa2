// Direct-access record files: opening by the record length in the file's first word, record
// reads and writes, and the exact message blocks of their failures.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "framework/settings/run_settings.hpp"
#include "numerics/records/exdaf_open.hpp"
#include "numerics/records/record_transfer.hpp"
#include "platform/io_status.hpp"
#include "platform/units.hpp"
#include "scratch_files.hpp"

namespace {

using Lines = std::vector<std::string>;

// Values rise by one from start, so ramp(1000, 2000.0f) ends at 2999. Whole numbers of this size
// are exact in a float, which lets the tests compare whole vectors for equality.
std::vector<float> ramp(int n, float start) {
  std::vector<float> v(static_cast<size_t>(n));
  std::iota(v.begin(), v.end(), start);
  return v;
}

// The base class gives each test an empty message unit and, in TearDown, resets the units, so a
// test may end with the data unit still open.
class RecordFiles : public ScratchFilesTest {
 protected:
  // A file of 1000-word records: record 1 = (1000, 5), records 2..5 = ramps from 2000, 3000, ...
  void open_thousand_word_file() {
    std::vector<std::vector<float>> records;
    // The start value encodes the record number: word 10 of record 4 is 4009, so a read from the
    // wrong record or offset shows up in the values.
    for (int r = 2; r <= 5; ++r) records.push_back(ramp(1000, 1000.0f * r));
    write_record_file("series.ts", 1000, 5, records);
    int irecl = 0;
    // A nonzero start value makes the zero below prove that the call has set the status. The
    // failure tests start from 0 for the same reason.
    int status = 9;
    OPEN_EXDAF2(path("series.ts"), kUnit, irecl, kMessageUnit, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(irecl, 1000);
  }

  // The error code is printed positive here, while the status returned to the caller is its
  // negative. The leading empty string is the blank line that opens the block.
  static Lines transfer_block(const std::string& routine, const std::string& what, int n, int rec,
                              int unit, int code) {
    // Mimics a Fortran I4 edit: right-justified in four columns, and four asterisks when the
    // number needs more. 41 gives two blanks and 41, while 10000 gives ****.
    auto i4 = [](int v) {
      std::string s = std::to_string(v);
      return s.size() > 4 ? std::string("****") : std::string(4 - s.size(), ' ') + s;
    };
    return {"",
            "     ** Error in routine " + routine + " **",
            "     " + what,
            "     Array type ..................... : Real",
            "     No of data points .............. : " + i4(n),
            "     Record number................... : " + i4(rec),
            "     Logical file unit .............. : " + i4(unit),
            "     Error code ..................... : " + i4(code)};
  }
};

TEST_F(RecordFiles, OpenTakesTheRecordLengthFromTheFileAndReadsWholeRecords) {
  open_thousand_word_file();
  std::vector<float> values(1000, -1.0f);
  int status = 9;
  RRAREC(2, kUnit, values.data(), 1000, kMessageUnit, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(values, ramp(1000, 2000.0f));  // the 1000 values from byte 4000 on

  // Two elements more than the count of 10, so that a transfer of the whole record or of one word
  // too many would overwrite a -1.
  std::vector<float> first(12, -1.0f);
  RRAREC(4, kUnit, first.data(), 10, kMessageUnit, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(first[0], 4000.0f);
  EXPECT_EQ(first[9], 4009.0f);
  EXPECT_EQ(first[10], -1.0f);  // only n words are transferred

  // A count of zero or less is a successful read of nothing: the status becomes 0 and the target
  // keeps its value.
  float untouched = -1.0f;
  RRAREC(5, kUnit, &untouched, 0, kMessageUnit, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(untouched, -1.0f);
  RRAREC(5, kUnit, &untouched, -3, kMessageUnit, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(untouched, -1.0f);
  // One check covers every call above, since messages() returns all that was written since the
  // unit was last opened.
  EXPECT_TRUE(messages().empty());
}

TEST_F(RecordFiles, ReadFailuresGiveMinusTheErrorNumberAndTheBlockForUnitsFromZero) {
  open_thousand_word_file();
  // Larger than the biggest count in the table, so even a read that wrongly went through would
  // stay inside the buffer.
  std::vector<float> values(20000);
  const std::string what = "Read error from Direct access ,unformatted file ";
  // The cases also fix the order of the checks: record 6 is past the end in two of them, but with
  // 10000 words the count is reported (67) and not the missing record (36).
  struct Case {
    int rec, n, code;
  } cases[] = {
      {2, 1001, 67},    // more words than the record holds
      {6, 1000, 36},    // a record past the end of the file
      {6, 10000, 67},   // ... with a count that overflows I4
      {0, 10, 25},      // no record 0
  };
  for (const Case& c : cases) {
    int status = 0;
    RRAREC(c.rec, kUnit, values.data(), c.n, kMessageUnit, status);
    EXPECT_EQ(status, -c.code) << c.rec << " " << c.n;
    // Reading the messages also empties the unit, so the emptiness check below concerns the
    // silenced call alone.
    EXPECT_EQ(messages(), transfer_block("RRAREC", what, c.n, c.rec, kUnit, c.code));
    // A message unit of -1 suppresses the block but leaves the status as it was with a unit.
    RRAREC(c.rec, kUnit, values.data(), c.n, -1, status);
    EXPECT_EQ(status, -c.code);
    EXPECT_TRUE(messages().empty());
  }
}

TEST_F(RecordFiles, WritesArePaddedToTheRecordAndReadBack) {
  // With no further records the file is just its header record: 4 words, 16 bytes.
  write_record_file("out.dat", 4, 1, {});
  int irecl = 0;
  int status = 9;
  // OPEN_EXDAF2 opens for reading only: a write is refused and the file keeps its size.
  OPEN_EXDAF2(path("out.dat"), kUnit, irecl, kMessageUnit, status);
  ASSERT_EQ(status, 0);
  const float three[] = {1.5f, -2.5f, 3.5f};
  WRAREC(3, kUnit, three, 3, -1, status);
  EXPECT_NE(status, 0);
  EXPECT_EQ(std::filesystem::file_size(path("out.dat")), 16u);
  // Opened again through the file layer itself, because the unit must now accept writes. The
  // record length is passed in words, scaled by the factor as for any file of the run.
  ASSERT_EQ(recio::open_unit(kUnit, path("out.dat"),
                             {.status = recio::FileStatus::Old,
                              .form = recio::FileForm::Unformatted,
                              .access = recio::FileAccess::Direct,
                              .recl_words = RECL_FACTOR * irecl}),
            recio::kOk);
  // Three words go into a record of four; the fourth is filled with zero, which the read below
  // confirms.
  WRAREC(3, kUnit, three, 3, kMessageUnit, status);
  EXPECT_EQ(status, 0);
  // The size is taken from the file system, so anything still buffered in the unit has to reach
  // the file first.
  recio::flush_unit(kUnit);
  EXPECT_EQ(std::filesystem::file_size(path("out.dat")), 3u * 16u);  // record 2 filled with zeros
  // Nines mark the buffer, so the zero found later in back[3] must have come from the file.
  float back[4] = {9, 9, 9, 9};
  RRAREC(3, kUnit, back, 4, kMessageUnit, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(back[0], 1.5f);
  EXPECT_EQ(back[2], 3.5f);
  EXPECT_EQ(back[3], 0.0f);
  // Record 2 was never written. It exists because writing record 3 extended the file across it.
  RRAREC(2, kUnit, back, 4, kMessageUnit, status);
  EXPECT_EQ(back[0], 0.0f);

  // One word more than the record holds. The write reports 66 where the same mistake in a read
  // reports 67.
  const float five[5] = {};
  WRAREC(2, kUnit, five, 5, kMessageUnit, status);
  EXPECT_EQ(status, -66);
  EXPECT_EQ(messages(), transfer_block("WRAREC", "Write error to Direct access ,unformatted file ",
                                       5, 2, kUnit, 66));
}

TEST_F(RecordFiles, ReadFromAWordOnward) {
  write_record_file("d.dat", 6, 2, {{10, 20, 30, 40, 50, 60}});
  int irecl = 0;
  int status = 9;
  OPEN_EXDAF2(path("d.dat"), kUnit, irecl, kMessageUnit, status);
  ASSERT_EQ(status, 0);
  float two[2] = {};
  // The word address counts from 1: starting at word 3 of 10, 20, 30, ... two words give 30 and
  // 40.
  RDAREC(2, kUnit, 3, two, 2, kMessageUnit, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(two[0], 30.0f);
  EXPECT_EQ(two[1], 40.0f);
  EXPECT_TRUE(messages().empty());

  // An illegal record number or address gives -1 and a short block naming the argument, not minus
  // a file error number as a failed transfer does.
  RDAREC(0, kUnit, 3, two, 2, kMessageUnit, status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(messages(), (Lines{"", "     ** Error in routine RDAREC **",
                               "     Illegal record number , IREC  =        0"}));
  RDAREC(2, kUnit, -2, two, 2, kMessageUnit, status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(messages(), (Lines{"", "     ** Error in routine RDAREC **",
                               "     Illegal record address ,IPREC =       -2"}));
  RDAREC(-4, kUnit, 1, two, 2, -1, status);
  EXPECT_EQ(status, -1);  // silenced, but still refused
  EXPECT_TRUE(messages().empty());
  RDAREC(2, kUnit, 5, two, 3, kMessageUnit, status);  // words 5..7 of a 6-word record
  // Both arguments are legal here, so the transfer itself fails: 5 + 3 - 1 = 7 exceeds the 6
  // words, and the status is minus the error number.
  EXPECT_EQ(status, -67);
  EXPECT_EQ(messages(), (Lines{"", "     ** Error in routine RDAREC **",
                               "     Read error from Direct access ,unformatted file ",
                               "     Array type ..................... : Real",
                               "     Location of first data element.. :    5",
                               "     No of data points .............. :    3",
                               "     Record number................... :    2",
                               "     Logical file unit .............. :   41",
                               "     Error code ..................... :   67"}));
}

class OpenFailures : public ScratchFilesTest {
 protected:
  // The open-error block for a 200-character name.
  Lines open_block(const std::string& name200, int irecl, int code) {
    // The same edit as in the transfer blocks but five columns wide: -7 is printed after three
    // blanks.
    auto i5 = [](int v) {
      std::string s = std::to_string(v);
      return s.size() > 5 ? std::string("*****") : std::string(5 - s.size(), ' ') + s;
    };
    return {"",
            "     ** Error in routine OPEN_EXDAF2 **",
            "     File open Error",
            "     File Type.....:  direct access data file",
            "     File Unit.....: " + i5(kUnit),
            "     File name.....: " + name200,
            "     Record length.: " + i5(irecl),
            "     Error code....: " + i5(code)};
  }
  // The block of a file that the system refuses to open, with the system's reason.
  Lines open_block(const std::string& name200, int irecl, int code, const std::string& reason) {
    Lines block = open_block(name200, irecl, code);
    block.push_back("     System reason.: " + reason);
    return block;
  }
  // A refused open must still return the record length it got to, leave the unit closed and write
  // exactly one block. The expected length is 1 where no header word could be read, otherwise the
  // header's own value.
  void expect_refused(const std::string& file, int expected_irecl, int code) {
    // padded() cuts as well as fills, so the scratch path has to fit in 200 characters for this
    // comparison.
    const std::string name = padded(path(file), 200);
    int irecl = 0;
    int status = 0;
    OPEN_EXDAF2(name, kUnit, irecl, kMessageUnit, status);
    EXPECT_EQ(status, -1) << file;
    EXPECT_EQ(irecl, expected_irecl) << file;
    EXPECT_FALSE(recio::unit_is_open(kUnit)) << file;
    // Only a missing file carries the system's reason; the other files exist and are turned down
    // for their contents.
    EXPECT_EQ(messages(), code == recio::kFileNotFound
                              ? open_block(name, expected_irecl, code, "No such file or directory")
                              : open_block(name, expected_irecl, code))
        << file;
  }
};

TEST_F(OpenFailures, MissingFileGivesTheBlockWithRecordLengthOne) {
  expect_refused("no_such.ts", 1, 29);
  int irecl = 0;
  int status = 0;
  OPEN_EXDAF2(path("no_such.ts"), kUnit, irecl, -1, status);  // no unit for the message
  EXPECT_EQ(status, -1);
  EXPECT_FALSE(recio::unit_is_open(kUnit));
  EXPECT_TRUE(messages().empty());
}

// The name is a 200-character field: a shorter name shows blank-padded to 200, a longer one
// whole.
TEST_F(OpenFailures, TheNameShowsInAllOfItsTwoHundredCharacters) {
  const std::string dir = path("");
  // Makes a full path of a little over 220 characters. The subtraction is unsigned, so the
  // folder's own path must be shorter than 220.
  const std::string long_name = path(std::string(220 - dir.size(), 'x') + ".ts");
  for (const std::string& name : {path("no_such.ts"), long_name}) {
    int irecl = 0;
    int status = 0;
    OPEN_EXDAF2(name, kUnit, irecl, kMessageUnit, status);
    EXPECT_EQ(status, -1);
    const Lines lines = messages();
    ASSERT_EQ(lines.size(), 9u);  // the block and the system's reason
    // The maximum keeps padded() from cutting the long name back to 200.
    EXPECT_EQ(lines[5], "     File name.....: " + padded(name, std::max<size_t>(name.size(), 200)));
  }
}

TEST_F(OpenFailures, AHeaderTheFileCannotBackIsRefused) {
  write_bytes("empty.ts", "");
  expect_refused("empty.ts", 1, 36);
  // Half a header word. The explicit length is needed because the text contains a zero byte.
  write_bytes("short.ts", std::string("\x05\x00", 2));
  expect_refused("short.ts", 1, 36);
  write_record_file("zero.ts", 4, 2, {{1, 2, 3, 4}});
  std::string bytes;
  put_word(bytes, 0);
  put_word(bytes, 2);
  // 8 + 24 = 32 bytes, so the file is not short: the zero record length alone causes the refusal.
  write_bytes("zero.ts", bytes + std::string(24, '\0'));
  expect_refused("zero.ts", 0, 25);
  bytes.clear();
  // The cast stores the two's complement pattern, which the reader takes back as a signed -7.
  put_word(bytes, static_cast<uint32_t>(-7));
  put_word(bytes, 2);
  write_bytes("negative.ts", bytes);
  expect_refused("negative.ts", -7, 25);
  bytes.clear();
  // The length fits a 32-bit integer but its byte count, 4 * 2000000000, does not, so the size
  // comparison needs wider arithmetic.
  put_word(bytes, 2000000000);  // would need 8 GB of record 1
  put_word(bytes, 2);
  write_bytes("huge.ts", bytes);
  expect_refused("huge.ts", 2000000000, 36);
  // The five columns limit only the printed field: the open succeeds and returns 100000 whole.
  write_record_file("long.ts", 100000, 2, {});  // a record length that overflows I5
  int irecl = 0;
  int status = 0;
  OPEN_EXDAF2(path("long.ts"), kUnit, irecl, kMessageUnit, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(irecl, 100000);
}

TEST_F(OpenFailures, RecordLengthOneIsAcceptedAndAnOpenUnitIsClosedFirst) {
  // With one word per record the header keeps only the record length; the record count is cut off
  // by the resize, and 7.0 follows at byte 4 as record 2.
  write_record_file("one.ts", 1, 1, {{7.0f}});
  write_record_file("two.ts", 2, 2, {{1.0f, 2.0f}});
  int irecl = 0;
  int status = 9;
  OPEN_EXDAF2(path("two.ts"), kUnit, irecl, kMessageUnit, status);
  ASSERT_EQ(status, 0);
  // No close in between: the unit must drop two.ts and afterwards report and read one.ts.
  OPEN_EXDAF2(path("one.ts"), kUnit, irecl, kMessageUnit, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(irecl, 1);
  EXPECT_EQ(recio::unit_file_name(kUnit), path("one.ts"));
  float v = 0;
  RRAREC(2, kUnit, &v, 1, kMessageUnit, status);
  EXPECT_EQ(v, 7.0f);
  EXPECT_TRUE(messages().empty());
}

// The run's record-length unit: with RECL_FACTOR = 2 a header IRECL of 3 words means records
// of 6 words (24 bytes) in the file layer.
TEST_F(RecordFiles, RecordLengthsFollowTheRunRecordLengthFactor) {
  // RECL_FACTOR is global, so the destructor restores it on every way out, including the early
  // return of a failed ASSERT. Otherwise later tests would run with doubled records.
  struct FactorGuard {
    ~FactorGuard() { RECL_FACTOR = 1; }
  } guard;
  RECL_FACTOR = 2;
  std::string bytes;
  put_word(bytes, 3);
  put_word(bytes, 2);
  // Fills record 1 to 6 words: 8 bytes of header and 16 of zeros. Record 2 then starts at byte 24.
  bytes.resize(24, '\0');
  for (uint32_t w = 1; w <= 6; ++w) put_word(bytes, std::bit_cast<uint32_t>(static_cast<float>(w)));
  write_bytes("wide.dat", bytes);
  int irecl = 0;
  int status = 9;
  OPEN_EXDAF2(path("wide.dat"), kUnit, irecl, kMessageUnit, status);
  ASSERT_EQ(status, 0);
  // The caller gets the header's 3, not the 6 words used for the file.
  EXPECT_EQ(irecl, 3);
  std::vector<float> values(6, -1.0f);
  RRAREC(2, kUnit, values.data(), 6, kMessageUnit, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(values, ramp(6, 1.0f));
  EXPECT_TRUE(messages().empty());

  // The file must hold one whole record of RECL_FACTOR * IRECL words.
  write_bytes("narrow.dat", bytes.substr(0, 20));
  // Twenty bytes would hold a record of 3 words (12 bytes) but not one of 2 * 3 words (24 bytes),
  // so the open is refused while irecl still returns 3.
  OPEN_EXDAF2(path("narrow.dat"), kUnit, irecl, kMessageUnit, status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(irecl, 3);
  EXPECT_FALSE(recio::unit_is_open(kUnit));
}

}  // namespace
