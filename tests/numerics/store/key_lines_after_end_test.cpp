// The lines after a key file's END give no identifier: those that are neither blank nor
// comments are counted, with the line of the first, in every layout of line ends.
#include <string>

#include "../records/scratch_files.hpp"
#include "framework/input_lines.hpp"
#include "numerics/store/key_list.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kKeyUnit = 43;

class KeyLinesAfterEnd : public ScratchFilesTest {
 protected:
  void SetUp() override {
    ScratchFilesTest::SetUp();
    RESET_INPUT_LINES();
  }
};

TEST_F(KeyLinesAfterEnd, AreCountedFromTheFirstThatIsNeitherBlankNorAComment) {
  struct Case {
    const char* what;
    std::string text;
    int end_line;
    int first;
    int count;
  };
  const std::string too_long(1100000, 'x');  // beyond the longest record a read keeps
  const Case cases[] = {
      {"NoEnd", "time\nte\n", 0, 0, 0},
      {"NothingAfterTheEnd", "time\nte\nEND\n", 3, 0, 0},
      {"BlankAndCommentLines", "time\nte\nEND\n\n   \n\t\n** note\n  ' quote\n\t! bang", 3, 0, 0},
      {"AJoinedKeyFile", "time\nte\nEND\n** second\ntime\nte\ncy\nEND\n", 3, 5, 4},
      {"AStrayEnd", "** key\ntime\nEND\nte\n\ncy\nEND", 3, 4, 3},
      {"CrLfLineEnds", "time\r\nEND\r\n\r\nte\r\ncy\r\n", 2, 4, 2},
      {"LoneCrLineEnds", "time\rEND\r\rte\rcy", 2, 4, 2},
      {"PaddedLines", "time\nEND  \n    \n  te  \n", 2, 4, 1},
      // A comment is one within the identifiers' 80 columns, as the lines before END take it.
      {"TextBeyondTheColumns", "time\nEND\n" + std::string(85, ' ') + "** te\n", 2, 3, 1},
      {"ARecordTooLong", "time\nEND\n" + too_long + "\nte\n", 2, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_bytes("c.key", c.text);
    recio::OpenOptions old;
    old.status = recio::FileStatus::Old;
    ASSERT_EQ(recio::open_unit(kKeyUnit, path("c.key"), old), 0);
    KeyList list;
    int lines = 0, status = 9;
    READ_KEY_LIST(kKeyUnit, list, lines, status);
    recio::close_unit(kKeyUnit);
    ASSERT_EQ(status, KEY_LIST_READ);
    EXPECT_EQ(list.end_line(), c.end_line);
    EXPECT_EQ(list.first_line_after_end(), c.first);
    EXPECT_EQ(list.lines_after_end(), c.count);
  }
}

}  // namespace
