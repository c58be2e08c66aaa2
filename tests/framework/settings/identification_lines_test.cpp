/*
 * Fills the table of identification lines and checks how two routines read it or a single line:
 * IDENTS_LOOKUP searches the table by keyword, LINE_WORD takes or puts one word of a line passed
 * to it. The table is global state, so it is reset around each test, and a second
 * set_identification_lines within a test replaces the first lines.
 */
#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "framework/framework_run.hpp"
#include "framework/identification_lines.hpp"

namespace {

struct IdentificationLines : ::testing::Test {
  void SetUp() override { reset_framework_state(); }
  void TearDown() override { reset_framework_state(); }

  struct Answer {
    int nlines;
    std::vector<std::string> lines;  // right-trimmed
  };
  // The count starts at -5 and the buffers hold question marks, so a result the routine did not
  // write shows up. An all-blank line trims to empty, because npos + 1 wraps to 0.
  static Answer lookup(const std::string& op, const std::string& key, int max, size_t length = 20) {
    std::vector<std::string> lines(static_cast<size_t>(max), std::string(length, '?'));
    int n = -5;
    IDENTS_LOOKUP(op, key, lines.data(), max, n);
    for (auto& line : lines) line.erase(line.find_last_not_of(' ') + 1);
    return {n, lines};
  }
};

TEST_F(IdentificationLines, AnEmptyTableAnswersCommasEverywhere) {
  const Answer a = lookup("GET", "INSTALLATION", 40);
  EXPECT_EQ(a.nlines, 0);
  EXPECT_EQ(a.lines, std::vector<std::string>(40, ","));
}

// A line that starts with a blank continues the one above: two words and one more make 3, and the
// slots left over hold a comma.
TEST_F(IdentificationLines, GetTakesTheWordsOfTheLineAndItsContinuations) {
  set_identification_lines({"INSTALLATION NORTH TEST", "  SITE", "LETTER-CASE UPPER"});
  const Answer a = lookup("GET", "INSTALLATION", 5);
  EXPECT_EQ(a.nlines, 3);
  EXPECT_EQ(a.lines, (std::vector<std::string>{"NORTH", "TEST", "SITE", ",", ","}));
  const Answer b = lookup("GET", "LETTER-CASE", 1, 15);
  EXPECT_EQ(b.nlines, 1);
  EXPECT_EQ(b.lines[0], "UPPER");
}

TEST_F(IdentificationLines, GetNeedsABlankAfterTheKeyword) {
  set_identification_lines({"INSTALLATIONX A", "INSTALL B"});
  EXPECT_EQ(lookup("GET", "INSTALLATION", 2).nlines, 0);
  EXPECT_EQ(lookup("GET", "INSTALL", 2).lines[0], "B");
}

// The key ends at a colon here. A word right after it is taken alone; a blank after it takes the
// rest of the line, that blank included. In the last case 5 + 65 characters end in column 70.
TEST_F(IdentificationLines, GetTailTakesAWordOrTheRestOfTheLine) {
  set_identification_lines({"HOST:alpha beta"});
  EXPECT_EQ(lookup("GET-TAIL", "HOST", 2).lines, (std::vector<std::string>{"alpha", ","}));
  set_identification_lines({"HOST: alpha beta"});
  const Answer rest = lookup("GET-TAIL", "HOST", 1, 70);
  EXPECT_EQ(rest.nlines, 1);
  EXPECT_EQ(rest.lines[0], " alpha beta");
  set_identification_lines({"HOST:" + std::string(65, 'x')});
  EXPECT_EQ(lookup("GET-TAIL", "HOST", 1).lines[0], ",") << "a word up to column 70 has no blank after it";
}

// A keyword matches as a prefix here, with no blank needed after it, and the count stops at the
// slots given.
TEST_F(IdentificationLines, IdentsListsTheFirstWordOfEveryMatchingLine) {
  set_identification_lines({"LOCAL-ADDRESSES A", "OTHER B", "LOCALHOST C", "LOCAL D"});
  const Answer a = lookup("IDENTS", "LOCAL", 5);
  EXPECT_EQ(a.nlines, 3);
  EXPECT_EQ(a.lines, (std::vector<std::string>{"LOCAL-ADDRESSES", "LOCALHOST", "LOCAL", ",", ","}));
  EXPECT_EQ(lookup("IDENTS", "LOCAL", 2).nlines, 2);
}

TEST_F(IdentificationLines, LineWordReadsAndPuts) {
  const struct {
    const char* line;
    int n;
    const char* read;
  } reads[] = {
      {"KEY A B", 0, "KEY"}, {"KEY A B", 1, "A"},  {"KEY A   B", 2, "B"},
      {"KEY A B", 3, ""},    {"  X Y", 1, "X"},    {"ONEWORD", -1, "ONEWORD"},
  };
  for (const auto& r : reads) {
    std::string line = std::string(r.line) + std::string(20, ' ');
    std::string word(8, '?');
    LINE_WORD("GET", line, r.n, word);
    EXPECT_EQ(word.substr(0, word.find_last_not_of(' ') + 1), r.read) << r.line << " " << r.n;
  }

  // A put drops everything from word n on, so Z at 1 also removes B and C. Words missing before n
  // become commas: with two words and n = 4, words 2 and 3.
  const struct {
    const char* line;
    int n;
    const char* put;
    const char* result;
  } puts[] = {
      {"KEY A", 4, "WORD", "KEY A , , WORD"},
      {"KEY A B C", 1, "Z", "KEY Z"},
      {"KEY A", 2, "W", "KEY A W"},
      {"KEY A", 0, "NEW LINE", "NEW LINE"},
  };
  for (const auto& p : puts) {
    std::string line = std::string(p.line) + std::string(20, ' ');
    std::string word = p.put;
    LINE_WORD("PUT", line, p.n, word);
    EXPECT_EQ(line.size(), std::string(p.line).size() + 20);
    EXPECT_EQ(line.substr(0, line.find_last_not_of(' ') + 1), p.result);
  }
}

// Five pairs of blank and comma fill the 10 free columns after KEY A, so W itself finds no room.
TEST_F(IdentificationLines, LineWordPlaceholdersForAFarWordStopAtTheEndOfTheLine) {
  std::string line = "KEY A" + std::string(10, ' ');
  std::string word = "W";
  LINE_WORD("PUT", line, std::numeric_limits<int>::max(), word);
  EXPECT_EQ(line, "KEY A , , , , ,");
}

TEST_F(IdentificationLines, LineWordOfALineWithoutBlanksChangesNothing) {
  std::string line = "FULLLINE";
  std::string word = "keep";
  LINE_WORD("GET", line, 1, word);
  EXPECT_EQ(word, "keep");
  LINE_WORD("PUT", line, 2, word);
  EXPECT_EQ(line, "FULLLINE");
}

}  // namespace
