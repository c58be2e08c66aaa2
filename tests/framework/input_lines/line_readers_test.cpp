// RECOLIN and RECOLINE: comments, blank lines, line lengths, line ends, counting, messages.
#include <string>
#include <vector>

#include "text_file_fixture.hpp"

namespace {

// What one reader call must give back: status 0 for a data line, -2 at the end of the file, and
// the counter after the call, which also covers the comment lines skipped on the way.
struct Read {
  int status;
  std::string line;  // without trailing blanks
  int counter;
};

// One file and the calls made on it in turn; the counter runs on from one read to the next.
struct Case {
  const char* what;
  std::string file;
  std::vector<Read> reads;
};

// Strips trailing blanks but not tabs, so a tab that a reader failed to turn into a blank still
// shows up in the comparison.
std::string trimmed(const std::string& s) {
  const size_t last = s.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

// The halves differ so that a cut at the wrong column is visible: behind 30 blanks, columns 31 to
// 80 hold exactly the 50 letters a.
const std::string k100 = std::string(50, 'a') + std::string(50, 'b');

const std::vector<Case> kCases = {
    {"comments are skipped after left-adjusting; a single asterisk is data",
     "   ** note\n*data\n! bang\n' quote\n  value 1\n",
     {{0, "*data", 2}, {0, "value 1", 5}, {-2, "", 6}}},
    {"a blank line is data", "\n   \nX\n", {{0, "", 1}, {0, "", 2}, {0, "X", 3}}},
    {"three comments then the end: the counter grows by 4", "**a\n!b\n'c\n", {{-2, "", 4}}},
    {"CRLF line ends", "END\r\nnext\r\n", {{0, "END", 1}, {0, "next", 2}, {-2, "", 3}}},
    {"a last line without a line end", "one\ntwo", {{0, "one", 1}, {0, "two", 2}, {-2, "", 3}}},
    {"a last CRLF line that lost its LF", "one\r\nEND\r", {{0, "one", 1}, {0, "END", 2}, {-2, "", 3}}},
    {"an empty file", "", {{-2, "", 1}, {-2, "", 2}}},
    {"a tab is a blank: it left-adjusts, a comment behind it is one, and it parts words",
     "\t** x\n\t x\ty\t\n", {{0, "x y", 2}}},
    {"an asterisk pair after column 80 is cut away", std::string(79, ' ') + "**\n",
     {{0, "*", 1}}},
    {"a spreadsheet row's empty cells after its last word are no part of it; cells alone are a blank line",
     "HELIX COMPONENT,,,,\nCarcass strip , ,\t,\n,,,\n1.0,,2.0,\nEND,,\n",
     {{0, "HELIX COMPONENT", 1}, {0, "Carcass strip", 2}, {0, "", 3}, {0, "1.0,,2.0", 4}, {0, "END", 5}}},
    {"tabs in a row, beyond the first 64 bytes and at the line's end are blanks too",
     "a\t\tb" + std::string(70, 'c') + "\td\t\n\t\t\t\n", {{0, "a  b" + std::string(70, 'c') + " d", 1}, {0, "", 2}}},
};

class LineReaderTest : public TextFileTest {};

TEST_F(LineReaderTest, RecolinCases) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    open_text(c.file);
    // Starts at 0 for each file, as RECOLIN adds to the caller's value and does not reset it.
    int counter = 0;
    for (const Read& r : c.reads) {
      // The '#' filling and status 99 are values that no expected result holds, so an output that
      // RECOLIN left untouched fails the checks below.
      std::string line(80, '#');
      int status = 99;
      RECOLIN(line, counter, kUnit, status, -1);
      EXPECT_EQ(status, r.status);
      EXPECT_EQ(line.size(), 80u);
      EXPECT_EQ(trimmed(line), r.line);
      EXPECT_EQ(counter, r.counter);
    }
  }
}

TEST_F(LineReaderTest, RecolineGivesTheSameLinesAsRecolin) {
  open_text("   ** note\n  *data\n\n'q\nlast");
  std::string line(200, ' ');
  int counter = 0, status = 0;
  const std::vector<Read> reads = {{0, "*data", 2}, {0, "", 3}, {0, "last", 5}, {-2, "", 6}};
  for (const Read& r : reads) {
    RECOLINE(line, counter, kUnit, status, -1);
    EXPECT_EQ(status, r.status);
    EXPECT_EQ(line.size(), 200u);
    EXPECT_EQ(trimmed(line), r.line);
    EXPECT_EQ(counter, r.counter);
  }
}

TEST_F(LineReaderTest, LongRecordsAreCutToTheReadersWidths) {
  // 30 + 100 + 1 + 1200 = 1331 characters, longer than the 1000 columns that RECOLINE returns
  // from, yet far below the record limit.
  const std::string long_line = std::string(30, ' ') + k100 + " " + std::string(1200, 'z');
  open_text(k100 + "\n" + std::string(30, ' ') + k100 + "\n" + long_line + "\n" + long_line + "\n");
  int counter = 0, status = 0;
  std::string line(80, ' ');
  RECOLIN(line, counter, kUnit, status, -1);
  EXPECT_EQ(line, k100.substr(0, 80));
  // Only the first 80 columns are read, then left-adjusted: 50 characters remain.
  RECOLIN(line, counter, kUnit, status, -1);
  EXPECT_EQ(trimmed(line), k100.substr(0, 50));
  // RECOLINE hands back as much as the caller's text holds...
  std::string text200(200, ' ');
  RECOLINE(text200, counter, kUnit, status, -1);
  // The leading blanks go before the text is cut to the caller's 200 characters. Cutting first
  // would leave 170 characters; this way it is k100, one blank and 99 letters z.
  EXPECT_EQ(text200, (k100 + " " + std::string(1200, 'z')).substr(0, 200));
  // ...and at most 1000 columns of the record (30 of them leading blanks).
  std::string text2000(2000, ' ');
  RECOLINE(text2000, counter, kUnit, status, -1);
  // Here the 1000 columns are the limit and not the caller's 2000: 1000 - 30 leading blanks = 970
  // characters, and the rest of the text is blank.
  EXPECT_EQ(trimmed(text2000), (k100 + " " + std::string(1200, 'z')).substr(0, 970));
  // The whole line stays available, so values beyond those columns are not lost.
  EXPECT_EQ(WHOLE_INPUT_LINE(), k100 + " " + std::string(1200, 'z'));
  // A record counts once however much of it is cut away.
  EXPECT_EQ(counter, 4);
}

// A line beyond the record limit is a read error of that line, with the line reader's own
// message, which says that the line is too long and the limit; the lines after it read as usual.
TEST_F(LineReaderTest, ALineBeyondTheRecordLimitIsAReadErrorOfThatLine) {
  // Nothing but the five characters behind the limit is visible, so a reader that simply cut the
  // line would report a blank data line with status 0 instead of an error.
  open_text("first\n" + std::string(recio::kMaxRecordLength, ' ') + "1 2 3\nlast\n");
  open_messages();
  std::string line(200, ' ');
  int counter = 0, status = 0;
  RECOLINE(line, counter, kUnit, status, kMessageUnit);
  EXPECT_EQ(status, 0);
  RECOLINE(line, counter, kUnit, status, kMessageUnit);
  EXPECT_EQ(status, -1);
  // The text still held "first" from the call before; an error returns it blank, so old data
  // cannot be taken for the failed line.
  EXPECT_EQ(line, std::string(200, ' '));
  EXPECT_EQ(counter, 2);
  RECOLINE(line, counter, kUnit, status, kMessageUnit);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(trimmed(line), "last");
  EXPECT_EQ(counter, 3);
  // A message starts with an empty line, and the line number is right-aligned in six columns.
  const std::vector<std::string> expected = {
      "",
      "     ** Error in routine RECOLINE **",
      "     Read error ",
      "     File name.....: " + path_,
      "     Line number...:     2",
      "     The line is longer than 1048576 characters, the most that a line of an input file may hold",
  };
  EXPECT_EQ(message_lines(), expected);
}

TEST_F(LineReaderTest, RecolinKeepsALongerCallerTextBlankBehindColumn80) {
  open_text("  abc\n");
  std::string line(200, '#');
  int counter = 0, status = 0;
  RECOLIN(line, counter, kUnit, status, -1);
  EXPECT_EQ(line, "abc" + std::string(197, ' '));
  // RECOLIN brings a shorter text up to 80 characters, even at the end of the file, while a longer
  // one keeps its length.
  std::string empty;
  RECOLIN(empty, counter, kUnit, status, -1);
  EXPECT_EQ(status, -2);
  EXPECT_EQ(empty, std::string(80, ' '));
}

TEST_F(LineReaderTest, EndOfFileMessages) {
  open_text("** only a comment\n");
  open_messages();
  std::string line(80, ' ');
  // Starting at 7 shows that the message prints the caller's counter and not the position in the
  // file: the comment makes 8 and the end 9.
  int counter = 7, status = 0;
  RECOLIN(line, counter, kUnit, status, kMessageUnit);
  EXPECT_EQ(status, -2);
  EXPECT_EQ(counter, 9);
  // Going back to the start lets RECOLINE meet the same comment and end, which takes the counter
  // from 9 to 11.
  recio::rewind_unit(kUnit);
  RECOLINE(line, counter, kUnit, status, kMessageUnit);
  const std::vector<std::string> expected = {
      "",
      "     ** Error in routine RECOLIN **",
      "     End of file detected",
      "     File name.....: " + path_,
      "     Line number...:     9",
      "",
      "     ** Error in routine RECOLINE **",
      "     End of file detected",
      "     File name.....: " + path_,
      "     Line number...:    11",
  };
  // Reading the messages closes their unit, so this has to follow the last call that writes one.
  EXPECT_EQ(message_lines(), expected);
  EXPECT_EQ(line, std::string(80, ' '));
}

TEST_F(LineReaderTest, ReadErrorMessageCarriesThePlatformErrorNumber) {
  open_messages();
  std::string line(80, 'x');
  int counter = 0, status = 0;
  RECOLIN(line, counter, 55, status, kMessageUnit);  // unit 55 is not connected
  EXPECT_EQ(status, -1);
  EXPECT_EQ(counter, 1);
  // The x filling is gone: a failed read blanks the text as well.
  EXPECT_EQ(line, std::string(80, ' '));
  const std::vector<std::string> lines = message_lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], "     ** Error in routine RECOLIN **");
  EXPECT_EQ(lines[2], "     Read error ");
  EXPECT_EQ(lines[3], "     File name.....: ");  // no file is open on the unit
  EXPECT_EQ(lines[4], "     Line number...:     1");
  EXPECT_EQ(lines[5].substr(0, 21), "     Error code....: ");
  // The label takes 21 characters and the number follows it. The value depends on the platform, so
  // the test asks just for a positive one.
  EXPECT_GT(std::stoi(lines[5].substr(21)), 0);
}

TEST_F(LineReaderTest, MessageUnitZeroIsStandardErrorAndNegativeIsSilent) {
  // With an empty file both calls below meet the end, so the message unit alone decides whether
  // something is written.
  open_text("");
  std::string line(80, ' ');
  int counter = 0, status = 0;
  ::testing::internal::CaptureStderr();
  RECOLIN(line, counter, kUnit, status, -1);
  // Output may still wait in the unit's buffer; without the flush the capture could end before the
  // text arrives and the test would prove nothing.
  recio::flush_unit(0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  ::testing::internal::CaptureStderr();
  RECOLIN(line, counter, kUnit, status, 0);
  recio::flush_unit(0);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("** Error in routine RECOLIN **"),
            std::string::npos);
}

}  // namespace
