// NATLIN, RATLIN and RATLINE: tables up to "END", counting, storage, overflow, messages.
#include <string>
#include <vector>

#include "text_file_fixture.hpp"

namespace {

class TableReaderTest : public TextFileTest {};

// The counter exceeds the data lines by the comments skipped and by the read that ended the table,
// be it the END line or the end of the file.
struct TableCase {
  const char* what;
  std::string file;
  int lines;    // data lines of the table
  int counter;  // lines read, from the start of the table
};

const std::vector<TableCase> kTables = {
    {"lower-case end", "a\nb\nend\nc\n", 2, 3},
    {"end of file", "a\nb\n", 2, 3},
    {"END after leading blanks and a comment", "a\n** x\n   END   \nc\n", 1, 3},
    {"END with a further word is data", "a\nEND b\nEnd\n", 2, 3},
    {"blank lines are data", "\n\nEND\n", 2, 3},
    {"CRLF end line", "a\r\nEND\r\n", 1, 2},
    {"END without a line end", "a\nb\nEND", 2, 3},
    {"END with a CR but no LF", "a\r\nEND\r", 1, 2},
    {"empty table", "END\n", 0, 1},
};

TEST_F(TableReaderTest, NatlinCountsUpToEnd) {
  for (const TableCase& c : kTables) {
    SCOPED_TRACE(c.what);
    open_text(c.file);
    // The odd start values show that NATLIN sets its outputs itself. Unlike the line readers it
    // restarts the counter, so 99 does not enter the result.
    int n = -1, counter = 99, status = 99;
    NATLIN(kUnit, n, counter, 1, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(n, c.lines);
    EXPECT_EQ(counter, c.counter);
  }
}

TEST_F(TableReaderTest, NatlinLeavesTheFileBehindTheEndLine) {
  open_text("a\nEND\nnext\n");
  int n = 0, counter = 0, status = 0;
  NATLIN(kUnit, n, counter, 1, status);
  std::string line(80, ' ');
  // Reads straight after the table: the END line is used up, but nothing behind it is.
  RECOLIN(line, counter, kUnit, status, -1);
  EXPECT_EQ(line.substr(0, 5), "next ");
}

TEST_F(TableReaderTest, RatlinKeepsTheLetterCaseAndEndsAtLowerCaseEnd) {
  open_text("  Alpha beta\nGamma\n  end\nrest\n");
  // Three elements for two data lines: the third keeps its '#' and so proves that the end line is
  // not stored.
  std::vector<std::string> lines(3, std::string(80, '#'));
  int n = 0, counter = 0, status = 9;
  RATLIN(kUnit, lines.data(), 3, n, counter, 1, status);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(counter, 3);
  // Stored lines are left-adjusted and filled with blanks to the element's length; recognising
  // "end" in any letter case does not change the case of the data.
  EXPECT_EQ(lines[0], "Alpha beta" + std::string(70, ' '));
  EXPECT_EQ(lines[1], "Gamma" + std::string(75, ' '));
  EXPECT_EQ(lines[2], std::string(80, '#'));
}

TEST_F(TableReaderTest, RatlineStoresEachLineInTheElementsLength) {
  const std::string long_line(300, 'x');
  open_text(long_line + "\nshort\nEND\n");
  std::vector<std::string> lines(2, std::string(200, '#'));
  int n = 0, counter = 0, status = 9;
  // Two data lines fill the two elements exactly. The END line needs no room, so this is not an
  // overflow.
  RATLINE(kUnit, lines.data(), 2, n, counter, 1, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(n, 2);
  // The 300 letters are cut to the 200 that an element holds, without an error.
  EXPECT_EQ(lines[0], std::string(200, 'x'));
  EXPECT_EQ(lines[1], "short" + std::string(195, ' '));
}

TEST_F(TableReaderTest, ATableLongerThanTheArrayIsAnError) {
  open_text("a\nb\nc\nEND\n");
  open_messages();
  std::vector<std::string> lines(2, std::string(80, ' '));
  int n = 0, counter = 0, status = 0;
  // The third data line finds no room. The call fails at that line, but the two lines stored
  // before it and their count stay valid for the caller.
  RATLIN(kUnit, lines.data(), 2, n, counter, kMessageUnit, status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(lines[1].substr(0, 2), "b ");
  const std::vector<std::string> expected = {
      "", "     ** Error in RATLIN **", "     Table of more than     2 lines: line     3 of text file"};
  EXPECT_EQ(message_lines(), expected);
}

// A line beyond the record limit ends the table with the line reader's reason: too long.
TEST_F(TableReaderTest, ALineBeyondTheRecordLimitIsNamedAsTooLong) {
  // One character more than the limit is enough for the error.
  open_text("a\n" + std::string(recio::kMaxRecordLength + 1, 'x') + "\nEND\n");
  open_messages();
  int n = 0, counter = 0, status = 0;
  NATLIN(kUnit, n, counter, kMessageUnit, status);
  EXPECT_EQ(status, -1);
  // NATLIN puts its own heading and line number first and then adds the line reader's reason,
  // without that reader's heading or file name.
  const std::vector<std::string> expected = {
      "", "     ** Error in NATLIN **", "     Read error in line     2 of text file",
      "     The line is longer than 1048576 characters, the most that a line of an input file may hold"};
  EXPECT_EQ(message_lines(), expected);
}

TEST_F(TableReaderTest, ReadErrorMessagesOfTheTableReaders) {
  open_messages();
  // Both start at 5 to show that they are reset before the first read: no data line makes n 0, and
  // the failed attempt makes the counter 1.
  int n = 5, counter = 5, status = 0;
  NATLIN(56, n, counter, kMessageUnit, status);  // unit 56 is not connected
  EXPECT_EQ(status, -1);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(counter, 1);
  std::vector<std::string> lines(1, std::string(80, ' '));
  RATLIN(56, lines.data(), 1, n, counter, kMessageUnit, status);
  RATLINE(56, lines.data(), 1, n, counter, kMessageUnit, status);
  // Message unit 0 is silent for the table readers, and the line readers' own messages never
  // appear under them.
  ::testing::internal::CaptureStderr();
  NATLIN(56, n, counter, 0, status);
  recio::flush_unit(0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(status, -1);
  const std::vector<std::string> expected = {
      "", "     ** Error in NATLIN **", "     Read error in line     1 of text file",
      "", "     ** Error in RATLIN **", "     Read error in line     1 of text file",
      "", "     ** Error in RATLINE **", "     Read error in line     1 of text file"};
  // Three messages for four calls, as the one with message unit 0 adds none.
  EXPECT_EQ(message_lines(), expected);
}

}  // namespace
