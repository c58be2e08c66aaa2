// Time-series store by identifier: a ".key" list and a ".ts" record file read back in the
// order the analyses use them, with the exact message blocks of a missing identifier, a
// missing file and a record past the end.
#include <string>
#include <vector>

#include "../records/scratch_files.hpp"
#include "framework/input_lines.hpp"
#include "numerics/records/exdaf_open.hpp"
#include "numerics/records/record_transfer.hpp"
#include "numerics/store/identifier_index.hpp"
#include "numerics/store/series_by_identifier.hpp"

namespace {

using Lines = std::vector<std::string>;
constexpr int kKeyUnit = 43;
constexpr int kNt = 6;

class TimeSeriesStore : public ScratchFilesTest {
 protected:
  void SetUp() override {
    ScratchFilesTest::SetUp();
    reset_identifier_index();
    RESET_INPUT_LINES();
  }

  // A store as an outside program on Windows writes it: CRLF key lines, a comment, a blank
  // identifier, a repeated identifier, a lower-case end line and a line after it. The key
  // list names one identifier more ("late") than the series file holds records for.
  void write_store() {
    write_bytes("resp.key",
                "** global response\r\ntime\r\nte\r\n\r\ncy\r\nte\r\n  late\r\nend\r\nignored\r\n");
    std::vector<std::vector<float>> records;
    records.push_back({0, 1, 2, 3, 4, 5});           // record 2: time
    records.push_back({10, 11, 12, 13, 14, 15});     // record 3: te
    records.push_back({-1, -1, -1, -1, -1, -1});     // record 4: the blank identifier
    records.push_back({20, 21, 22, 23, 24, 25});     // record 5: cy
    records.push_back({90, 91, 92, 93, 94, 95});     // record 6: te again
    write_record_file("resp.ts", kNt, 7, records);   // no record 7 for "late"
  }

  // The common order of the readers: count the identifiers, rewind, read them, then open the
  // series file and read the time axis.
  void open_store() {
    recio::OpenOptions old;
    old.status = recio::FileStatus::Old;
    ASSERT_EQ(recio::open_unit(kKeyUnit, path("resp.key"), old), 0);
    int nid = 0;
    int lines = 0;
    int status = 9;
    NATLIN(kKeyUnit, nid, lines, kMessageUnit, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(nid, 6);
    recio::rewind_unit(kKeyUnit);
    ids_.assign(static_cast<size_t>(nid), std::string(80, ' '));
    RATLIN(kKeyUnit, ids_.data(), nid, nid, lines, kMessageUnit, status);
    ASSERT_EQ(status, 0);
    recio::close_unit(kKeyUnit);
    int nt = 0;
    OPEN_EXDAF2(padded(path("resp.ts"), 200), kUnit, nt, kMessageUnit, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(nt, kNt);
    time_.assign(kNt, -9.0f);
    RRAREC(2, kUnit, time_.data(), nt, kMessageUnit, status);
    ASSERT_EQ(status, 0);
  }

  std::vector<float> series(const std::string& id, int& status, int message_unit = kMessageUnit) {
    std::vector<float> v(kNt, -9.0f);
    status = 9;
    ZRTSDAF(ids_.data(), static_cast<int>(ids_.size()), padded(id, 80), kNt, kUnit, v.data(),
            status, message_unit);
    return v;
  }

  std::vector<std::string> ids_;
  std::vector<float> time_;
};

// The block names the series file, not its unit.
Lines not_found(const std::string& routine, const std::string& file, const std::string& id) {
  return {"", "     ** Error in routine " + routine + " **", "     Response identifier not found",
          "     File name.....: " + file, "     Identifier....: " + id};
}

TEST_F(TimeSeriesStore, SeriesComeBackByIdentifierInRecordOrder) {
  write_store();
  open_store();
  EXPECT_EQ(time_, (std::vector<float>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(ids_[0], padded("time", 80));  // no carriage return kept
  EXPECT_EQ(ids_[2], std::string(80, ' '));
  int status = 0;
  EXPECT_EQ(series("te", status), (std::vector<float>{10, 11, 12, 13, 14, 15}));  // first match
  EXPECT_EQ(status, 0);
  EXPECT_EQ(series("cy", status), (std::vector<float>{20, 21, 22, 23, 24, 25}));  // record 5
  EXPECT_EQ(status, 0);
  EXPECT_EQ(series("", status), std::vector<float>(kNt, -1.0f));  // the blank identifier
  EXPECT_EQ(status, 0);
  std::vector<float> time_again(kNt);
  RTSDAF(ids_.data(), 6, "time", kNt, kUnit, time_again.data(), status, kMessageUnit);
  EXPECT_EQ(time_again, time_);
  EXPECT_TRUE(messages().empty());
}

TEST_F(TimeSeriesStore, ZeroInAnyLetterCaseNeedsNoRecord) {
  write_store();
  open_store();
  for (const char* zero : {"ZERO", "zero", "Zero", "zErO"}) {
    int status = 9;
    EXPECT_EQ(series(zero, status), std::vector<float>(kNt, 0.0f)) << zero;
    EXPECT_EQ(status, 0);
    // Nor a file: the unit need not even be open.
    float v = 5.0f;
    ZRTSDAF(nullptr, 0, zero, 1, 99, &v, status, kMessageUnit);
    EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(status, 0);
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(TimeSeriesStore, MissingIdentifiersGiveTheBlocksOfBothRoutines) {
  write_store();
  open_store();
  // A leading blank makes " zero" an ordinary identifier; the list's case is kept ("TE").
  for (const std::string id : {" zero", "TE", "zero x"}) {
    int status = 0;
    const std::vector<float> v = series(id, status);
    EXPECT_EQ(status, -1) << id;
    EXPECT_EQ(v, std::vector<float>(kNt, -9.0f));
    Lines expected = not_found("RTSDAF", path("resp.ts"), id);
    expected.push_back("");
    expected.push_back("     ** Error in routine ZRTSDAF **");
    EXPECT_EQ(messages(), expected) << id;
    series(id, status, -1);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(messages().empty());
  }
  // Unit 0 is a real message unit: silence needs a negative one.
  testing::internal::CaptureStderr();
  int status = 0;
  std::vector<float> v(kNt);
  RTSDAF(ids_.data(), 6, "nothing", kNt, kUnit, v.data(), status, 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, -1);
  EXPECT_EQ(err, "\n     ** Error in routine RTSDAF **\n     Response identifier not found\n"
                 "     File name.....: " + path("resp.ts") + "\n     Identifier....: nothing\n");
}

TEST_F(TimeSeriesStore, ARecordPastTheEndGivesTheReadBlockAndBothHeadings) {
  write_store();
  open_store();
  int status = 0;
  series("late", status);  // stored left-adjusted
  EXPECT_EQ(status, -1);
  EXPECT_EQ(messages(), (Lines{"", "     ** Error in routine RRAREC **",
                               "     Read error from Direct access ,unformatted file ",
                               "     Array type ..................... : Real",
                               "     No of data points .............. :    6",
                               "     Record number................... :    7",
                               "     Logical file unit .............. :   41",
                               "     Error code ..................... :   36",
                               "", "     ** Error in routine RTSDAF **",
                               "", "     ** Error in routine ZRTSDAF **"}));
}

TEST_F(TimeSeriesStore, AMissingSeriesFileGivesTheOpenBlock) {
  write_store();
  int nt = 0;
  int status = 0;
  const std::string name = padded(path("other.ts"), 200);
  OPEN_EXDAF2(name, kUnit, nt, kMessageUnit, status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(messages(), (Lines{"", "     ** Error in routine OPEN_EXDAF2 **", "     File open Error",
                               "     File Type.....:  direct access data file",
                               "     File Unit.....:    41", "     File name.....: " + name,
                               "     Record length.:     1", "     Error code....:    29",
                               "     System reason.: No such file or directory"}));
}

// The hashed lookup agrees with the first-match scan on a long list with repeats, texts
// padded to different lengths, and a list refilled in place with other identifiers, whether
// the index is built by the first lookup or ahead of it.
TEST(IdentifierIndex, AgreesWithTheFirstMatchScan) {
  reset_identifier_index();
  const int n = 100000;
  std::vector<std::string> ids(n);
  for (int i = 0; i < n; ++i) ids[static_cast<size_t>(i)] = std::string("ID") + std::to_string(i % 70000);
  ids[5] = std::string(80, ' ');
  ids[6] = "te" + std::string(78, ' ');
  auto first_match = [&](const std::string& text) {
    const std::string wanted = text.substr(0, text.find_last_not_of(' ') + 1);
    for (int i = 0; i < n; ++i) {
      const std::string& e = ids[static_cast<size_t>(i)];
      if (e.substr(0, e.find_last_not_of(' ') + 1) == wanted) return i + 1;
    }
    return 0;
  };
  const std::vector<std::string> probes = {"ID0", "ID69999", "ID12345   ", "ID70000", "te", "TE", "",
                                           "ID5", "  ID7", "ID99999"};
  for (int round = 0; round < 3; ++round) {
    if (round == 2) {  // an index built ahead of the lookups
      reset_identifier_index();
      index_identifiers(ids.data(), n);
    }
    for (const std::string& p : probes) {
      EXPECT_EQ(find_identifier(ids.data(), n, p), first_match(p)) << p << " round " << round;
    }
    // Refill the same storage with a shifted numbering (another key file, same size).
    for (int i = 0; i < n; ++i) ids[static_cast<size_t>(i)] = std::string("ID") + std::to_string((i + 3) % 70000);
  }
  // An element changed in place behind the index is still found at its new place.
  ids[99990] = "fresh";
  EXPECT_EQ(find_identifier(ids.data(), n, "fresh"), 99991);
  ids[99990] = "ID1";
  EXPECT_EQ(find_identifier(ids.data(), n, "fresh"), 0);
  EXPECT_EQ(find_identifier(ids.data(), 0, "ID1"), 0);
}

}  // namespace
