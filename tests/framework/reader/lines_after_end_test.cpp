// The lines after a file's END: read once to the end of the file, those that are neither
// blank nor comments warned of in one block at the first of them with their number, while the
// reader's line counter stays END's for the checks after END.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "data/reset_run_state.hpp"
#include "framework/reader/input_file.hpp"

#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"
#include "../../support/unit_capture.hpp"

namespace {

using reader::InputFile;
using reader::MessageUnits;

constexpr int kUnit = 90;
constexpr int kLog = 16;
constexpr int kScreen = 17;  // stands for the screen, so that the test can read it back
constexpr const char* kHeading = "** Warning in routine READ_SOMETHING **";

class LinesAfterEnd : public ::testing::Test {
 protected:
  void TearDown() override { reset_run_state(); }

  // The file "data.txt" of the text, read up to its first END (a line "END") by a reader of
  // the kept width; the current line is then that END.
  InputFile& read_to_end(const std::string& text, size_t kept_width = 200) {
    write_file(folder.path() / "data.txt", text);
    file = std::make_unique<InputFile>(kUnit, folder.file("data.txt"), MessageUnits{kLog, kScreen, true},
                                       kept_width);
    file->set_warning_heading(kHeading);
    EXPECT_EQ(file->open(), 0);
    do file->next();
    while (!file->is("END"));
    return *file;
  }

  ScratchFolder folder{"lines_after_end"};
  UnitCapture log{kLog};
  UnitCapture screen{kScreen};
  std::unique_ptr<InputFile> file;
};

// The block of `count` lines after END in line `end` of the file, the first in line `first`.
std::string block(const std::string& file, int end, int first, int count) {
  char number[8];
  std::snprintf(number, sizeof number, "%5d", first);
  const std::string what =
      count == 1 ? "1 line that is neither blank nor a comment follows END in line " +
                       std::to_string(end) + ": this line, which is not read"
                 : std::to_string(count) +
                       " lines that are neither blank nor comments follow END in line " +
                       std::to_string(end) + ", from this line on: none of them is read";
  return "\n     " + std::string(kHeading) + "\n     Line" + (count == 1 ? "" : "s") +
         " after END not read\n     File name.....: " + file + "\n     Line number...: " + number +
         "\n     " + what + "\n\n";
}

struct AfterEnd {
  const char* what;
  std::string after;  // the text after "1.0\nEND\n", END in line 2
  int first;          // the first line warned of (0: none)
  int count;
  size_t kept_width = 200;
};

TEST_F(LinesAfterEnd, AreCountedAndWarnedOfAtTheFirstWithTheirNumber) {
  const std::string too_long(1100000, 'x');  // beyond the longest record a read keeps
  const AfterEnd cases[] = {
      {"Nothing", "", 0, 0},
      {"BlankAndCommentLines", "\n   \n\t \n** note\n  ' quote\n\t! bang\n", 0, 0},
      {"OneLineWithoutALineEnd", "\n2.0", 4, 1},
      {"AStrayEndCutsTheDataShort", "2.0\n** note\n3.0\n\nEND\n", 3, 3},
      {"AJoinedFile", "** second file\n1.0\nEND\n", 4, 2},
      {"CrLfLineEnds", "\r\n** note\r\n2.0\r\n3.0\r\n", 5, 2},
      {"LoneCrLineEnds", "\r** note\r2.0\r3.0\r", 5, 2},
      // A record too long to read is no blank line; the lines after it are read on.
      {"ARecordTooLong", "\n" + too_long + "\n4.0\n", 4, 2},
      // Text beyond the kept columns of a reader of 80 is still text.
      {"TextBeyondTheKeptColumns", std::string(90, ' ') + "2.0\n", 3, 1, 80},
  };
  for (const AfterEnd& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t logged = log.text().size(), shown = screen.text().size();
    InputFile& in = read_to_end("1.0\nEND\n" + c.after, c.kept_width);
    EXPECT_EQ(in.warn_lines_after_end(), c.count > 0);
    // The checks after END still name its line.
    EXPECT_EQ(in.line_number(), 2);
    EXPECT_EQ(in.read_status(), c.count > 0 ? reader::READ_WARNING : reader::READ_OK);
    const std::string expected = c.count > 0 ? block(folder.file("data.txt"), 2, c.first, c.count) : "";
    EXPECT_EQ(log.text().substr(logged), expected);
    EXPECT_EQ(screen.text().substr(shown), expected);
    in.close();
  }
}

TEST_F(LinesAfterEnd, AreReadOnceWithoutTheLineReadersEndOfFileMessage) {
  InputFile& in = read_to_end("END\n2.0\n");
  EXPECT_TRUE(in.warn_lines_after_end());
  // Nothing is left to read, and nothing said of the end of the file.
  EXPECT_EQ(in.next_status(true), reader::LINE_END_OF_FILE);
  EXPECT_EQ(log.text().find("End of file detected"), std::string::npos);
  EXPECT_EQ(log.text(), block(folder.file("data.txt"), 1, 2, 1));
}

}  // namespace
