// The key list read in one pass: the same identifiers, in the same places, as the table
// readers give an array of 80-character texts, and lookups that agree with the plain search
// of that array (first match, blank-padded comparison, letter case significant).
#include <string>
#include <vector>

#include "../records/scratch_files.hpp"
#include "framework/input_lines.hpp"
#include "framework/text_search.hpp"
#include "numerics/store/key_list.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kKeyUnit = 43;

class KeyListRead : public ScratchFilesTest {
 protected:
  void SetUp() override {
    ScratchFilesTest::SetUp();
    RESET_INPUT_LINES();
  }
  void open_key(const std::string& name) {
    recio::OpenOptions old;
    old.status = recio::FileStatus::Old;
    ASSERT_EQ(recio::open_unit(kKeyUnit, path(name), old), 0);
  }
  // The list as the table readers store it: count, rewind, read.
  std::vector<std::string> table_of(const std::string& name) {
    open_key(name);
    int n = 0, lines = 0, status = 9;
    NATLIN(kKeyUnit, n, lines, -1, status);
    recio::rewind_unit(kKeyUnit);
    std::vector<std::string> ids(static_cast<size_t>(n), std::string(80, ' '));
    RATLIN(kKeyUnit, ids.data(), n, n, lines, -1, status);
    recio::close_unit(kKeyUnit);
    EXPECT_EQ(status, 0);
    return ids;
  }
  KeyList list_of(const std::string& name, int& lines) {
    open_key(name);
    KeyList list;
    int status = 9;
    READ_KEY_LIST(kKeyUnit, list, lines, status);
    recio::close_unit(kKeyUnit);
    EXPECT_EQ(status, 0);
    return list;
  }
};

TEST_F(KeyListRead, HoldsWhatTheTableReadersHoldAndFindsWhatTheirSearchFinds) {
  const std::string long_id(85, 'x');  // cut to 80 columns as the table readers cut it
  write_bytes("ids.key", "** comment\r\ntime\r\n  te_node1  \r\n\r\nTE_node1\r\nte_node1\r\n" + long_id +
                             "\r\nlast one\r\nEnd\r\nafter the end\r\n");
  const std::vector<std::string> table = table_of("ids.key");
  int lines = 0;
  const KeyList list = list_of("ids.key", lines);
  ASSERT_EQ(list.size(), static_cast<int>(table.size()));
  EXPECT_EQ(lines, 9);  // the records up to the end line
  for (int k = 1; k <= list.size(); ++k)
    EXPECT_EQ(list(k), recio::trim_right(table[static_cast<size_t>(k - 1)])) << k;

  for (const std::string& probe : std::vector<std::string>{"time", "te_node1", "te_node1   ", "TE_node1", "  te_node1", "",
                                  std::string(80, 'x'), long_id, "last one", "last", "End",
                                  "after the end", "nothing"}) {
    int expected = 0;
    FIND_IN_LIST(table.data(), static_cast<int>(table.size()), probe, expected);
    EXPECT_EQ(list.find(probe), expected) << "'" << probe << "'";
  }
}

TEST_F(KeyListRead, AListReadAgainHoldsOnlyTheNewFile) {
  write_bytes("a.key", "one\ntwo\nthree\nEND\n");
  write_bytes("b.key", "three\none\nEND\n");
  int lines = 0;
  open_key("a.key");
  KeyList list;
  int status = 9;
  READ_KEY_LIST(kKeyUnit, list, lines, status);
  recio::close_unit(kKeyUnit);
  open_key("b.key");
  READ_KEY_LIST(kKeyUnit, list, lines, status);
  recio::close_unit(kKeyUnit);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(list.size(), 2);
  EXPECT_EQ(list.find("three"), 1);
  EXPECT_EQ(list.find("one"), 2);
  EXPECT_EQ(list.find("two"), 0);
}

// Files of every line end, with and without an end line, against the table readers; and
// the records counted as a line-by-line read counts them (the end line, or the read that
// found the end of the file).
TEST_F(KeyListRead, EveryLineEndGivesWhatTheTableReadersGive) {
  struct Case {
    const char* text;
    int lines;
  };
  const Case cases[] = {
      {"", 1},
      {"one", 2},
      {"one\rtwo\r\rthree\r", 5},
      {"one\n\rtwo\r\n", 4},
      {"  a b \t\n! note\n'quoted\n**\n*single\nend\nlater\n", 6},
      {"\ta\tb\t\n\t** tabbed comment\n\tEND\t\n", 3},
      {"first\r\nEnD   \r\n", 2},
      {"first\nxEND\n   END", 3},
  };
  for (const Case& c : cases) {
    write_bytes("c.key", c.text);
    const std::vector<std::string> table = table_of("c.key");
    int lines = 0;
    const KeyList list = list_of("c.key", lines);
    ASSERT_EQ(list.size(), static_cast<int>(table.size())) << c.text;
    for (int k = 1; k <= list.size(); ++k)
      EXPECT_EQ(list(k), recio::trim_right(table[static_cast<size_t>(k - 1)])) << c.text << ", " << k;
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

TEST_F(KeyListRead, ARecordTooLongToReadLeavesTheListEmpty) {
  write_bytes("long.key", "one\n" + std::string(recio::kMaxRecordLength + 1, 'x') + "\ntwo\nEND\n");
  open_key("long.key");
  KeyList list;
  int lines = 0;
  int status = 9;
  READ_KEY_LIST(kKeyUnit, list, lines, status);
  recio::close_unit(kKeyUnit);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(list.size(), 0);
  EXPECT_EQ(list.find("one"), 0);
}

}  // namespace
