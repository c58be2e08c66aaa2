/*
 * Checks how the message log and the framework input are opened, how error codes become text, and
 * how the keyed message buffer stores, returns, clears and prints lines. The opening tests first
 * put settings such as OUTNAME or INPNAME, then make the call, and then look at the units and at
 * the files on disk. The buffer tests append lines in one call and fetch them in a later one.
 * Settings and buffered lines outlive a call, so both fixtures reset the framework state before
 * and after a test. Errors that end the run are checked through exit code and message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/working_folder.hpp"
#include "framework/framework_run.hpp"
#include "framework/framework_units.hpp"
#include "framework/message_log.hpp"
#include "framework/named_settings.hpp"
#include "platform/units.hpp"

namespace fs = std::filesystem;

namespace {

struct MessageLog : ::testing::Test {
  WorkingFolder folder{"framework"};
  void SetUp() override {
    reset_framework_state();
    // Set after the reset, so that it is in force when the test body starts.
    put("BATCH", "ON");
  }
  void TearDown() override { reset_framework_state(); }
  // Takes the value by copy, so that PUTGET_SETTING gets a variable to work on even where a test
  // passes a literal.
  static void put(const std::string& key, std::string value) { PUTGET_SETTING("PUT", key, value); }
};

TEST_F(MessageLog, ASecondRunKeepsTheFirstLogAsItsBackup) {
  OPEN_MESSAGE_LOG("QUELTA         ", 101);
  recio::write(101, "(A)", "first run");
  // Unit 101 is still open from the first run. The call nevertheless starts a new log on it, and
  // the old one, with its line complete, becomes the .bak file.
  OPEN_MESSAGE_LOG("QUELTA         ", 101);
  recio::write(101, "(A)", "second run");
  recio::close_unit(101);
  EXPECT_EQ(file_lines("QUELTA.MLG.bak"), std::vector<std::string>{"first run"});
  EXPECT_EQ(file_lines("QUELTA.MLG"), std::vector<std::string>{"second run"});
  // The blanks behind the program name are dropped before the ending is added, and the finished
  // name is filled with blanks to 90 characters.
  EXPECT_EQ(message_log_name().substr(0, 12), "QUELTA.MLG  ");
  EXPECT_EQ(message_log_name().size(), 90u);
}

TEST_F(MessageLog, OutnameNamesTheLogOrNoneAtAll) {
  // NOOPEN is not taken as a file name: no unit is opened and the folder stays empty.
  put("OUTNAME", "NOOPEN");
  OPEN_MESSAGE_LOG("QUELTA", 101);
  EXPECT_FALSE(recio::unit_is_open(101));
  EXPECT_TRUE(fs::is_empty(folder.path()));

  put("OUTNAME", "other.log");
  OPEN_MESSAGE_LOG("QUELTA", 101);
  EXPECT_TRUE(recio::unit_is_open(101));
  EXPECT_TRUE(fs::exists("other.log"));
  EXPECT_FALSE(fs::exists("QUELTA.MLG"));

  recio::write(101, "(A)", "kept");
  OPEN_MESSAGE_LOG("QUELTA", 102);  // already open: nothing is opened
  EXPECT_FALSE(recio::unit_is_open(102));
  recio::close_unit(101);
  // The line written before the second call is still there, so that call did not create the log
  // anew either.
  EXPECT_EQ(file_lines("other.log"), std::vector<std::string>{"kept"});
}

TEST_F(MessageLog, ALogThatCannotBeCreatedEndsTheRunWithOneLine) {
  put("OUTNAME", "no_such_folder/QUELTA.MLG");
  // EXPECT_EXIT runs the call in a child process, so ending the run does not end the tests. The
  // pattern is anchored at both ends and thus allows this one line and no further output.
  EXPECT_EXIT(OPEN_MESSAGE_LOG("QUELTA", 101), ::testing::ExitedWithCode(1),
              "^[a-z]*: cannot create the message log no_such_folder/QUELTA.MLG \\(No such file or directory\\)\n$");
}

TEST_F(MessageLog, FrameworkInputIsOpenedOnlyWhenNamed) {
  // Without INPNAME the call does nothing: it neither tries a name made from the program name nor
  // ends the run, as a named but missing file does.
  OPEN_FRAMEWORK_INPUT("QUELTA", 71);
  EXPECT_FALSE(recio::unit_is_open(71));
  write_file("frame.inp", "line one\n");
  put("INPNAME", "frame.inp");
  OPEN_FRAMEWORK_INPUT("QUELTA", 71);
  std::string line;
  ASSERT_EQ(recio::read_record(71, line), 0);
  EXPECT_EQ(line, "line one");
}

TEST_F(MessageLog, AMissingFrameworkInputEndsTheRun) {
  put("INPNAME", "missing.inp");
  EXPECT_EXIT(OPEN_FRAMEWORK_INPUT("QUELTA", 71), ::testing::ExitedWithCode(1),
              "^[a-z]*: cannot open the file missing.inp \\(No such file or directory\\)\n$");
}

TEST(IoErrorText, TableEntriesAndOtherCodes) {
  // The length is that of the caller's text and decides what fits. A known code takes six columns
  // and a colon, so ten characters leave "DUP". For other codes the label has 29 characters and
  // the number 7 more, a blank and six columns: 36 hold both, while at 35 the number is dropped
  // whole and not cut. Seven digits do not fit six columns and give asterisks.
  const struct {
    int code;
    size_t length;
    const char* text;
  } cases[] = {
      {29, 40, "    29:FILE NOT FOUND"},
      {602, 40, "   602:FILE NOT FOUND"},
      {27, 72, "    27:TOO MANY RECORDS IN I/O STATEMEMT"},
      {616, 72, "   616:INVALID NUMBER IN INPUT"},
      {21, 10, "    21:DUP"},
      {58, 40, "OPERATING SYSTEM MESSAGE NO.:     58"},
      {65, 36, "OPERATING SYSTEM MESSAGE NO.:     65"},
      {58, 30, "OPERATING SYSTEM MESSAGE NO.:"},
      {58, 35, "OPERATING SYSTEM MESSAGE NO.:"},
      {-1, 40, "OPERATING SYSTEM MESSAGE NO.:     -1"},
      {1234567, 40, "OPERATING SYSTEM MESSAGE NO.: ******"},
  };
  for (const auto& c : cases) {
    std::string text(c.length, '?');
    IO_ERROR_TEXT(c.code, text);
    EXPECT_EQ(text.substr(0, text.find_last_not_of(' ') + 1), c.text) << c.code;
    EXPECT_EQ(text.size(), c.length);
  }
  std::string text(72, ' ');
  // Checks just that code 48 has a table entry with some text behind the colon, not its wording.
  IO_ERROR_TEXT(48, text);
  EXPECT_EQ(text.substr(0, 7), "    48:");
  EXPECT_GT(text.find_last_not_of(' '), 7u);
}

struct MessageBuffer : ::testing::Test {
  void SetUp() override { reset_framework_state(); }
  void TearDown() override { reset_framework_state(); }
  // Appends count lines named text1, text2 and so on, and returns the status. The -7 in nout must
  // survive, as APPEND is not to touch it.
  static int append(const std::string& key, int count, const std::string& text = "line") {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back(text + std::to_string(i));
    int nout = -7, status = 99;
    MESSAGE_BUFFER("APPEND", key, lines.data(), count, nout, status);
    EXPECT_EQ(nout, -7) << "only GET sets NOUT";
    return status;
  }
  struct Got {
    std::vector<std::string> lines;
    int nout;
    int status;
  };
  // Fetches up to capacity lines. The question marks, -1 and 99 stand for "not written", so a test
  // can tell which elements and outputs the call set.
  static Got get(const std::string& key, int capacity, const std::string& op = "GET") {
    Got g{std::vector<std::string>(static_cast<size_t>(capacity), std::string(10, '?')), -1, 99};
    MESSAGE_BUFFER(op, key, g.lines.data(), capacity, g.nout, g.status);
    // For a blank line the search returns npos, and npos + 1 wraps to 0, so the whole line is
    // erased as intended.
    for (auto& line : g.lines) line.erase(line.find_last_not_of(' ') + 1);
    return g;
  }
};

TEST_F(MessageBuffer, AppendStopsAt120Entries) {
  EXPECT_EQ(append("A", 115), 0);
  // 115 + 10 passes the limit of 120, which holds for all keys together. The first five lines are
  // kept and the other five lost, and status -1 reports it.
  EXPECT_EQ(append("B", 10), -1);
  // A blank key selects the lines of all keys.
  EXPECT_EQ(get(" ", 200).nout, 120);
  const Got b = get("B", 10);
  EXPECT_EQ(b.nout, 5);
  EXPECT_EQ(b.lines[4], "line5");
  EXPECT_EQ(b.lines[5], "??????????");
}

TEST_F(MessageBuffer, GetStopsAtTheCapacity) {
  append("K", 5);
  const Got g = get("K", 3);
  EXPECT_EQ(g.nout, 3);
  // Status -1 says that more lines matched than fit; a capacity of exactly five gives 0.
  EXPECT_EQ(g.status, -1);
  EXPECT_EQ(g.lines, (std::vector<std::string>{"line1", "line2", "line3"}));
  EXPECT_EQ(get("K", 5).status, 0);
  EXPECT_EQ(get("OTHER", 2).nout, 0);
}

TEST_F(MessageBuffer, ClearByKeyKeepsTheOrderOfTheRest) {
  append("A", 2, "a");
  append("B", 2, "b");
  append("A", 1, "c");
  std::vector<std::string> none;
  int nout = 0, status = 99;
  // The operation's letter case does not matter. The empty vector may hand over a null pointer,
  // which goes with the count of 0.
  MESSAGE_BUFFER("clear", "A", none.data(), 0, nout, status);
  EXPECT_EQ(status, 0);
  const Got rest = get("", 5);
  EXPECT_EQ(rest.nout, 2);
  EXPECT_EQ(rest.lines[0], "b1");
  EXPECT_EQ(rest.lines[1], "b2");
  // A blank key clears the whole buffer.
  MESSAGE_BUFFER("Clear", "        ", none.data(), 0, nout, status);
  EXPECT_EQ(get("", 1).nout, 0);
  EXPECT_EQ(get("", 1, "FETCH").nout, -1) << "an unknown operation does nothing";
}

TEST_F(MessageBuffer, KeysAreEightCharactersAndTextsAreCutTo132) {
  std::vector<std::string> lines = {std::string(140, 'x')};
  int nout = 0, status = 0;
  // The key is cut to its first eight characters when stored, so the shorter key in the next call
  // finds the line.
  MESSAGE_BUFFER("APPEND", "LONGKEY1-extra", lines.data(), 1, nout, status);
  std::vector<std::string> out = {std::string(150, '?')};
  MESSAGE_BUFFER("get", "LONGKEY1", out.data(), 1, nout, status);
  EXPECT_EQ(nout, 1);
  // The cut to 132 happens in the buffer and not in the caller's element, whose remaining 18
  // characters are filled with blanks.
  EXPECT_EQ(out[0], std::string(132, 'x') + std::string(18, ' '));
}

TEST_F(MessageBuffer, PrintWritesAfterOneBlankToThePrintUnit) {
  WorkingFolder folder{"framework"};
  ASSERT_EQ(recio::open_unit(44, "printed.txt", {recio::FileStatus::Replace}), 0);
  int in = 5, pr = 44;
  // Makes unit 44 the print unit; this must come before the print call, which is given no unit of
  // its own.
  SETGET_UNITS(1, in, pr);
  std::vector<std::string> lines = {"first   ", "", "third"};
  int nout = 0, status = 0;
  MESSAGE_BUFFER("APPEND", "P", lines.data(), 3, nout, status);
  MESSAGE_BUFFER("APPEND", "Q", lines.data(), 1, nout, status);
  // The count of 0 does not limit printing: the three lines of "P" are written, and the line of
  // "Q" is left out.
  MESSAGE_BUFFER("print", "P", lines.data(), 0, nout, status);
  recio::close_unit(44);
  // Trailing blanks are dropped, but an empty text still prints as one blank, which with the
  // leading one gives two.
  EXPECT_EQ(file_lines("printed.txt"), (std::vector<std::string>{" first", "  ", " third"}));
}

}  // namespace
