// The lines of the main input that wait for its readers, held outside the address space: what
// is walked is what was added, in order, records across the pieces in which they are written.
#include "framework/reader/held_main_input_lines.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using reader::HeldMainInputLines;
using reader::MainInputLine;

struct Seen {
  MainInputLine line;
  bool silenced;
};

std::vector<Seen> walk(const HeldMainInputLines& held) {
  std::vector<Seen> seen;
  held.for_each([&](const MainInputLine& line, bool silenced) { seen.push_back({line, silenced}); });
  return seen;
}

void expect_same(const std::vector<Seen>& seen, const std::vector<Seen>& added) {
  ASSERT_EQ(seen.size(), added.size());
  for (size_t k = 0; k < added.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(seen[k].line.line, added[k].line.line);
    EXPECT_EQ(seen[k].line.identifier, added[k].line.identifier);
    EXPECT_EQ(seen[k].line.blank, added[k].line.blank);
    EXPECT_EQ(seen[k].line.note, added[k].line.note);
    EXPECT_EQ(seen[k].line.count, added[k].line.count);
    EXPECT_EQ(seen[k].silenced, added[k].silenced);
  }
}

// Lines of every shape, many pieces of 64 KiB of them, one identifier longer than three pieces
// and records that straddle the pieces' ends; the walk is the same after a move, and again.
TEST(HeldMainInputLines, TheWalkGivesEveryLineAsItWasAdded) {
  std::vector<Seen> added;
  for (int k = 1; k <= 20000; ++k) {
    MainInputLine line{k, std::string(static_cast<size_t>(k % 37), static_cast<char>('A' + k % 26)), k % 11 == 0};
    if (line.blank) line.identifier.clear();
    if (k % 13 == 0) line.note = "The line holds a no-break space (U+00A0) in column " + std::to_string(k % 80);
    if (k == 7000) line.identifier = std::string(200000, 'W');
    added.push_back({line, k % 3 == 0});
  }
  added.push_back({{20001, "", true, {}, 5}, false});
  HeldMainInputLines held;
  for (const Seen& s : added) held.add(s.line, s.silenced);
  expect_same(walk(held), added);
  const HeldMainInputLines moved = std::move(held);
  expect_same(walk(moved), added);
  expect_same(walk(moved), added);
}

TEST(HeldMainInputLines, ABlankLineLengthensOnlyARunOfBlankLinesRightBeforeItOfItsSilence) {
  struct Case {
    const char* what;
    MainInputLine last;  // the last line added, silenced
    int line;            // the blank line's number
    bool silenced;
    bool lengthened;
  };
  const Case cases[] = {
      {"the line after a run of 3", {5, "", true, {}, 3}, 8, true, true},
      {"a line after a gap", {5, "", true, {}, 3}, 9, true, false},
      {"another silence", {5, "", true, {}, 3}, 8, false, false},
      {"a run with a note", {5, "", true, "The line holds a NUL", 1}, 6, true, false},
      {"a line that is not blank", {5, "WIRE", false}, 6, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeldMainInputLines held;
    EXPECT_FALSE(held.lengthen_blank_run(c.line, c.silenced)) << "nothing held";
    held.add({1, "FIRST", false}, true);
    held.add(c.last, true);
    EXPECT_EQ(held.lengthen_blank_run(c.line, c.silenced), c.lengthened);
    MainInputLine last = c.last;
    if (c.lengthened) ++last.count;
    expect_same(walk(held), {{{1, "FIRST", false}, true}, {last, true}});
  }
}

}  // namespace
