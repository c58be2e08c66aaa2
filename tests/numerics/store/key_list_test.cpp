// The key list read in one pass: the same identifiers, in the same places, as the table
// readers give an array of 80-character texts, and lookups that agree with the plain search
// of that array (blank-padded comparison, letter case significant), whether asked for at the
// read or not; and the key file's rules: one definition an identifier, `time` first or not at
// all, each fault named by its line.
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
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
  KeyList list_of(const std::string& name, int& lines, const std::vector<std::string>& asked = {}) {
    open_key(name);
    KeyList list;
    int status = 9;
    READ_KEY_LIST(kKeyUnit, list, lines, status, asked);
    recio::close_unit(kKeyUnit);
    EXPECT_EQ(status, 0);
    return list;
  }
};

TEST_F(KeyListRead, HoldsWhatTheTableReadersHoldAndFindsWhatTheirSearchFinds) {
  const std::string long_id(85, 'x');  // cut to 80 columns as the table readers cut it
  write_bytes("ids.key", "** comment\r\ntime\r\n  te_node1  \r\n\r\nTE_node1\r\n\r\n" + long_id +
                             "\r\nlast one\r\nEnd\r\nafter the end\r\n");
  const std::vector<std::string> table = table_of("ids.key");
  const std::vector<std::string> probes = {"time", "te_node1", "te_node1   ", "TE_node1", "  te_node1", "",
                                           std::string(80, 'x'), long_id, "last one", "last", "End",
                                           "after the end", "nothing"};
  // The lookups are the same for the identifiers asked for at the read (found by their index)
  // and for the others (found by a scan).
  for (const std::vector<std::string>& asked : {std::vector<std::string>{}, probes}) {
    int lines = 0;
    const KeyList list = list_of("ids.key", lines, asked);
    ASSERT_EQ(list.size(), static_cast<int>(table.size()));
    EXPECT_EQ(lines, 9);  // the records up to the end line
    for (int k = 1; k <= list.size(); ++k) {
      EXPECT_EQ(list(k), recio::trim_right(table[static_cast<size_t>(k - 1)])) << k;
      EXPECT_EQ(list.line(k), k + 1) << k;  // after the comment line
    }
    EXPECT_EQ(list.first_blank_line(), 4);
    for (const std::string& probe : probes) {
      int expected = 0;
      FIND_IN_LIST(table.data(), static_cast<int>(table.size()), probe, expected);
      EXPECT_EQ(list.find(probe), expected) << "'" << probe << "'";
    }
  }
}

// Each rule of a key file, broken once: the status, the line at fault and, for an identifier
// defined twice, the line of its first definition. Comment lines count as lines; blank lines
// name no identifier anyone asks for and may repeat; letter case tells identifiers apart,
// except `time`.
TEST_F(KeyListRead, ABrokenRuleIsNamedByItsLine) {
  struct Case {
    const char* what;
    std::string text;
    int status;
    int line;
    int earlier_line;
    std::string identifier;
  };
  const std::string long_id(85, 'k');
  const Case cases[] = {
      {"an identifier twice", "time\nky\nkz\n** a comment\nky\nEND\n", KEY_IDENTIFIER_TWICE, 5, 2, "ky"},
      {"twice after blanks and a tab", "time\nte\n\t te \t\nEND\n", KEY_IDENTIFIER_TWICE, 3, 2, "te"},
      {"twice once cut to 80 columns", "time\n" + long_id + "\n" + long_id.substr(0, 80) + "\nEND\n",
       KEY_IDENTIFIER_TWICE, 3, 2, long_id.substr(0, 80)},
      {"time on a later line", "ky\nkz\ntime\nEND\n", KEY_TIME_NOT_FIRST, 3, 0, "time"},
      {"TIME twice", "time\nky\n  TIME\nEND\n", KEY_TIME_NOT_FIRST, 3, 0, "TIME"},
      {"time after a blank first line", "\ntime\nEND\n", KEY_TIME_NOT_FIRST, 2, 0, "time"},
      {"a record too long", "time\n" + std::string(recio::kMaxRecordLength + 1, 'x') + "\nEND\n",
       KEY_LINE_TOO_LONG, 2, 0, ""},
      {"blank lines, te and TE, Time first", "Time\n\nte\n\nTE\nEND\nte\n", KEY_LIST_READ, 6, 0, ""},
      // Blank lines take no room of the index: a repeat or `time` behind more of them than
      // the index of a process's first read has slots is found as at once.
      {"twice behind 3,000 blank lines", "time\nky\n" + std::string(3000, '\n') + "ky\nEND\n",
       KEY_IDENTIFIER_TWICE, 3003, 2, "ky"},
      {"time behind 3,000 blank lines", "time\nky\n" + std::string(3000, '\n') + "Time\nEND\n",
       KEY_TIME_NOT_FIRST, 3003, 0, "Time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_bytes("rules.key", c.text);
    open_key("rules.key");
    KeyList list;
    int lines = 0, status = 9;
    reset_key_list_index();
    READ_KEY_LIST(kKeyUnit, list, lines, status);
    recio::close_unit(kKeyUnit);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(lines, c.line);
    EXPECT_EQ(list.earlier_line(), c.earlier_line);
    EXPECT_EQ(list.faulty_identifier(), c.identifier);
    if (c.status != KEY_LIST_READ) {
      EXPECT_EQ(list.size(), 0);
    }
  }
}

// A long list with comments and blank lines among its identifiers (the index grows as it
// fills): an identifier repeated at its end is found, with both lines; without the repeat
// every identifier is found where it stands.
TEST_F(KeyListRead, ALongListFindsARepeatAtItsEnd) {
  std::string text = "time\n";
  std::vector<std::string> ids = {"time"};
  for (int i = 1; i < 30000; ++i) {
    if (i % 1000 == 0) text += "** comment\n";
    if (i % 7 == 0) {
      text += "\n";
      ids.push_back("");
    }
    ids.push_back("r" + std::to_string(i));
    text += ids.back() + "\n";
  }
  write_bytes("long.key", text + "END\n");
  int lines = 0;
  const KeyList list = list_of("long.key", lines, {"r29999", "r1", "none"});
  ASSERT_EQ(list.size(), static_cast<int>(ids.size()));
  for (int k = 1; k <= list.size(); k += 997) {
    EXPECT_EQ(list(k), ids[static_cast<size_t>(k - 1)]);
    if (!ids[static_cast<size_t>(k - 1)].empty()) {
      EXPECT_EQ(list.find(ids[static_cast<size_t>(k - 1)]), k);
    }
  }
  EXPECT_EQ(list.find("r29999"), list.size());
  EXPECT_EQ(list.line(list.size()), list.size() + 29);  // the 29 comment lines before it
  write_bytes("long.key", text + "r15000\nEND\n");
  open_key("long.key");
  KeyList repeated;
  int status = 9;
  READ_KEY_LIST(kKeyUnit, repeated, lines, status);
  recio::close_unit(kKeyUnit);
  EXPECT_EQ(status, KEY_IDENTIFIER_TWICE);
  EXPECT_EQ(lines, list.line(list.size()) + 1);
  EXPECT_EQ(repeated.earlier_line(), list.line(list.find("r15000")));
}

// Identifiers of every length up to 80 columns that differ from each other in one byte only,
// at every place: each is found where it stands, asked for at the read or not, and a repeat of
// any is refused with both lines.
TEST_F(KeyListRead, IdentifiersThatDifferInOneByteAreToldApartAtEveryLength) {
  std::string text = "time\n";
  std::vector<std::string> ids = {"time"};
  for (size_t length = 1; length <= 80; ++length)
    for (size_t at = 0; at < length; ++at) {
      std::string id(length, 'a');
      id[at] = 'b';
      ids.push_back(id);
      text += id + "\n";
    }
  write_bytes("bytes.key", text + "END\n");
  for (const std::vector<std::string>& asked : {std::vector<std::string>{}, ids}) {
    int lines = 0;
    const KeyList list = list_of("bytes.key", lines, asked);
    ASSERT_EQ(list.size(), static_cast<int>(ids.size()));
    for (int k = 1; k <= list.size(); ++k) EXPECT_EQ(list.find(ids[static_cast<size_t>(k - 1)]), k) << k;
    EXPECT_EQ(list.find(std::string(33, 'a')), 0);
  }
  for (const size_t repeated : {size_t{20}, size_t{600}, ids.size() - 1}) {
    SCOPED_TRACE(ids[repeated]);
    write_bytes("bytes.key", text + ids[repeated] + "\nEND\n");
    open_key("bytes.key");
    KeyList list;
    int lines = 0, status = 9;
    READ_KEY_LIST(kKeyUnit, list, lines, status);
    recio::close_unit(kKeyUnit);
    EXPECT_EQ(status, KEY_IDENTIFIER_TWICE);
    EXPECT_EQ(lines, static_cast<int>(ids.size()) + 1);
    EXPECT_EQ(list.earlier_line(), static_cast<int>(repeated) + 1);
  }
}

// A file whose later lines are far shorter than its first (and blank ones among them) holds
// every identifier where the table readers put it; read again into the same list, a file of
// short lines alone holds its own.
TEST_F(KeyListRead, AFileWhoseLaterLinesAreShorterHoldsEveryIdentifier) {
  std::string text = "time\n";
  for (int i = 1; i < 100; ++i) text += std::string(70, 'a') + std::to_string(i) + "\n";
  for (int i = 1; i <= 20000; ++i) text += i % 5 == 0 ? std::string("\n") : "b" + std::to_string(i) + "\n";
  write_bytes("shorter.key", text + "END\n");
  const std::vector<std::string> table = table_of("shorter.key");
  int lines = 0;
  KeyList list = list_of("shorter.key", lines, {"b19999", std::string(70, 'a') + "42"});
  ASSERT_EQ(list.size(), static_cast<int>(table.size()));
  for (int k = 1; k <= list.size(); ++k)
    ASSERT_EQ(list(k), recio::trim_right(table[static_cast<size_t>(k - 1)])) << k;
  EXPECT_EQ(list.find("b19999"), list.size() - 1);  // the last line is blank
  EXPECT_EQ(list.find(std::string(70, 'a') + "42"), 43);
  EXPECT_EQ(list.first_blank_line(), 105);
  EXPECT_EQ(lines, list.size() + 1);

  std::string short_lines = "time\n";
  for (int i = 1; i <= 30000; ++i) short_lines += "c" + std::to_string(i % 10) + std::to_string(i / 10) + "\n";
  write_bytes("short.key", short_lines + "END\n");
  open_key("short.key");
  int status = 9;
  READ_KEY_LIST(kKeyUnit, list, lines, status);
  recio::close_unit(kKeyUnit);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(list.size(), 30001);
  EXPECT_EQ(list(30001), "c03000");
  EXPECT_EQ(list.find("c71"), 18);
}

// One key file written in the layouts of other tools: line ends of Windows and old Mac
// editors, no line end after its last line (nor an END line), 64 comment lines of one
// character first, names padded with blanks to 80 columns (`time` not), and all of these at
// once. Each reads the names that the table readers read from the LF file, on the LF file's
// lines moved by the comment lines put first; an identifier given twice, a `time` after the
// first line, and both (the identifier first) are refused at the lines where the layout holds
// them. Each read is made as the first of a process (its identifiers indexed once they are
// counted) and after a read as long (indexed as they come).
TEST_F(KeyListRead, EveryLayoutReadsTheNamesOfTheLfFileOnItsOwnLines) {
  struct Layout {
    const char* what;
    std::string line_end;
    int comment_lines;
    bool padded;
    bool end_line;
  };
  const Layout layouts[] = {
      {"LF", "\n", 0, false, true},
      {"CR LF", "\r\n", 0, false, true},
      {"lone CR", "\r", 0, false, true},
      {"no last line end", "\n", 0, false, false},
      {"64 comment lines first", "\n", 64, false, true},
      {"padded to 80 columns", "\n", 0, true, true},
      {"all at once, lone CR", "\r", 64, true, false},
      {"all at once, CR LF", "\r\n", 64, true, false},
  };
  const auto text_of = [](const Layout& layout, const std::vector<std::string>& lines) {
    std::string text;
    for (int k = 0; k < layout.comment_lines; ++k) text += "!" + layout.line_end;
    for (size_t k = 0; k < lines.size(); ++k) {
      text += lines[k];
      if (layout.padded && k > 0) text.append(80 - lines[k].size(), ' ');
      if (layout.end_line || k + 1 < lines.size()) text += layout.line_end;
    }
    if (layout.end_line) text += "END" + layout.line_end;
    return text;
  };
  // A one-character second line, names of 40 bytes, then thousands of short ones (more than
  // the index of a process's first read holds) with comment and blank lines among them.
  std::vector<std::string> lines = {"time", "x"};
  for (int k = 1; k <= 100; ++k) lines.push_back(std::string(35, 'L') + std::to_string(10000 + k));
  for (int k = 1; k <= 3000; ++k) {
    if (k % 500 == 0) lines.push_back("** comment");
    if (k % 700 == 0) lines.push_back("");
    lines.push_back("s" + std::to_string(k));
  }
  const int last_line = static_cast<int>(lines.size());
  const int repeated_line = static_cast<int>(std::find(lines.begin(), lines.end(), "s1234") - lines.begin()) + 1;
  write_bytes("lf.key", text_of(layouts[0], lines));
  const std::vector<std::string> table = table_of("lf.key");
  int lf_lines = 0;
  const KeyList lf = list_of("lf.key", lf_lines);
  ASSERT_EQ(lf.size(), static_cast<int>(table.size()));
  EXPECT_EQ(lf_lines, last_line + 1);

  for (const auto& [layout, first_read] : [&layouts] {
         std::vector<std::pair<Layout, bool>> reads;
         for (const Layout& layout : layouts)
           for (const bool first : {true, false}) reads.emplace_back(layout, first);
         return reads;
       }()) {
    SCOPED_TRACE(std::string(layout.what) + (first_read ? ", first read" : ", after a read as long"));
    const int moved = layout.comment_lines;
    if (first_read) reset_key_list_index();
    write_bytes("layout.key", text_of(layout, lines));
    int lines_read = 0;
    const KeyList list = list_of("layout.key", lines_read, {"s2999", std::string(35, 'L') + "10050"});
    ASSERT_EQ(list.size(), static_cast<int>(table.size()));
    for (int k = 1; k <= list.size(); ++k) {
      ASSERT_EQ(list(k), recio::trim_right(table[static_cast<size_t>(k - 1)])) << k;
      ASSERT_EQ(list.line(k), lf.line(k) + moved) << k;
    }
    EXPECT_EQ(lines_read, last_line + 1 + moved);
    EXPECT_EQ(list.first_blank_line(), lf.first_blank_line() + moved);
    EXPECT_EQ(list.find("s2999"), lf.find("s2999"));
    EXPECT_EQ(list.find(std::string(35, 'L') + "10050"), 52);

    struct Broken {
      std::vector<std::string> lines;
      int status;
      int earlier_line;
      std::string identifier;
    };
    for (const Broken& broken : {Broken{{"s1234"}, KEY_IDENTIFIER_TWICE, repeated_line + moved, "s1234"},
                                 Broken{{"\tTIME"}, KEY_TIME_NOT_FIRST, 0, "TIME"},
                                 Broken{{"s1234", "TIME"}, KEY_IDENTIFIER_TWICE, repeated_line + moved, "s1234"}}) {
      SCOPED_TRACE(broken.lines.front());
      std::vector<std::string> with_fault = lines;
      with_fault.insert(with_fault.end(), broken.lines.begin(), broken.lines.end());
      write_bytes("broken.key", text_of(layout, with_fault));
      if (first_read) reset_key_list_index();
      open_key("broken.key");
      KeyList refused;
      int status = 9;
      READ_KEY_LIST(kKeyUnit, refused, lines_read, status);
      recio::close_unit(kKeyUnit);
      EXPECT_EQ(status, broken.status);
      EXPECT_EQ(lines_read, last_line + 1 + moved);
      EXPECT_EQ(refused.earlier_line(), broken.earlier_line);
      EXPECT_EQ(refused.faulty_identifier(), broken.identifier);
    }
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
      // Records across the 64-byte blocks in which line ends are found, one longer than a
      // block and one cut to 80 columns, and a last block cut short.
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\nb\n"
       "cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc\n"
       "d\ne\nf\ng\nh\ni\nj\nk\nl\nm\nn\no\np\nq\nr\ns\nt\nu\nv\nw\nx\ny\nz\n",
       27},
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

// A key file saved as UTF-8 with a byte-order mark names `time` first, as the table readers read
// it; a mark at a later line's start is a part of its identifier. The record of an identifier,
// where a message counts its columns, keeps its line's indent.
TEST_F(KeyListRead, AByteOrderMarkAtTheStartIsPassedOverAsTheTableReadersPassItOver) {
  write_bytes("bom.key", "\xEF\xBB\xBF" "time\r\n  te\r\n\xEF\xBB\xBF" "ky\r\n");
  const std::vector<std::string> table = table_of("bom.key");
  int lines = 0;
  const KeyList list = list_of("bom.key", lines, {"time", "te"});
  ASSERT_EQ(list.size(), 3);
  ASSERT_EQ(table.size(), 3u);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(list(k), recio::trim_right(table[static_cast<size_t>(k - 1)])) << k;
  EXPECT_EQ(list(1), "time");
  EXPECT_EQ(list.find("te"), 2);
  EXPECT_EQ(list(3), "\xEF\xBB\xBF" "ky");
  EXPECT_EQ(list.record(1), "time");
  EXPECT_EQ(list.record(2), "  te");
  EXPECT_EQ(lines, 4);
}

#if !defined(__SANITIZE_ADDRESS__)
// The address space of the process now (VmSize), in bytes.
size_t address_space_bytes() {
  for (const std::string& line : text_lines(file_text("/proc/self/status")))
    if (line.starts_with("VmSize:")) return std::stoul(line.substr(7)) * 1024;
  return 0;
}

// Reads the key file under a limit of the address space of 16 MiB beyond what the process
// holds; exits 0 when the read ends with KEY_LIST_NO_MEMORY naming `what` and `bytes`.
[[noreturn]] void read_under_limit(const std::string& path, const std::string& what, uint64_t bytes) {
  const rlim_t limit = address_space_bytes() + (rlim_t{16} << 20);
  const rlimit as{limit, limit};
  if (::setrlimit(RLIMIT_AS, &as) != 0) std::_Exit(10);
  recio::OpenOptions old;
  old.status = recio::FileStatus::Old;
  if (recio::open_unit(kKeyUnit, path, old) != 0) std::_Exit(11);
  KeyList list;
  int lines = 0, status = 9;
  READ_KEY_LIST(kKeyUnit, list, lines, status);
  if (status != KEY_LIST_NO_MEMORY || list.size() != 0) std::_Exit(12);
  if (list.memory_need().what != what) std::_Exit(13);
  std::_Exit(list.memory_need().bytes == bytes ? 0 : 14);
}
#endif

// An allocation that a limit of the process refuses ends the read with a status of its own,
// which names what needed the memory: the file's text, the places of its lines, the index of
// its identifiers (sized for those that are not blank: 2^20 slots of 16 bytes for 500,001).
TEST_F(KeyListRead, ARefusedAllocationNamesWhatNeededTheMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer cannot run in a limited address space";
#else
  std::string names = "time\n";
  for (int k = 1; k <= 500000; ++k) names += "n" + std::to_string(1000000 + k) + "\n";
  struct Case {
    const char* what;
    std::string text;
    std::string need;
    uint64_t bytes;
  };
  const Case cases[] = {
      {"a text beyond the limit", std::string(20000000, 'x'), "the text of the key file", 20000000},
      {"4 * 10^6 blank lines", "time\n" + std::string(4000000, '\n'),
       "the places of the key file's 4000001 lines", 24000006},
      {"500,000 names among 500,000 blank lines", names + std::string(500000, '\n') + "END\n",
       "the index of the key file's 500001 identifiers", uint64_t{16} << 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_bytes("large.key", c.text);
    reset_key_list_index();
    EXPECT_EXIT(read_under_limit(path("large.key"), c.need, c.bytes), ::testing::ExitedWithCode(0), "");
  }
#endif
}

}  // namespace
