// The lines of a trace: written in the shortest text of each value, and read back as the run
// holds its own values, so that two texts of one value are one value and two values are two;
// and the check sum that traces hold of files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/reader/trace_lines.hpp"

namespace {

TEST(TraceLines, AValueIsWrittenInTheShortestTextThatReadsBackToIt) {
  const TraceLine line{"fatigue data: factors (stress, scaling, count, name)",
                       {1.15f, 1.0e-6, 16, std::string("Armour wire\tCP   ")}};
  EXPECT_EQ(TRACE_LINE_TEXT(line),
            "fatigue data: factors (stress, scaling, count, name) = 1.15 1e-06 16 Armour wire CP");
  EXPECT_EQ(TRACE_LINE_TEXT({"conditions: none", {}}), "conditions: none =");
  EXPECT_TRUE(IS_LINE_OF("load cases = 2", "load cases"));
  EXPECT_TRUE(IS_LINE_OF("load cases =", "load cases"));
  EXPECT_FALSE(IS_LINE_OF("load case 1 (y) = a", "load case"));
  EXPECT_FALSE(IS_LINE_OF("load cases", "load cases"));
}

TEST(TraceLines, ValuesAreComparedAsTheRunHoldsThem) {
  struct Case {
    const char* what;
    std::vector<TraceValue> held;
    const char* text;
    bool same;
  };
  const Case cases[] = {
      {"a REAL in its own text", {1.15f}, " 1.15", true},
      {"a REAL in another text of the same binary32", {1.15f}, " 1.150", true},
      {"a REAL nine digits long", {0.39269909f}, " 0.3926991", true},
      {"the next binary32", {1.15f}, " 1.1500001", false},
      {"a DOUBLE is no REAL", {0.1}, " 0.100000001", false},
      {"a DOUBLE in another text", {0.1}, " 1e-1", true},
      {"an INTEGER", {16}, " 16", true},
      {"an INTEGER written as a real", {16}, " 16.0", false},
      {"a text of several words", {std::string("Armour wire  CP"), 2}, " Armour wire CP 2", true},
      {"a text of other words", {std::string("Armour wire CP")}, " Armour wire", false},
      {"a blank text gives no word", {std::string("ky"), std::string(""), 3}, " ky 3", true},
      {"a word beyond the values", {1, 2}, " 1 2 3", false},
      {"a word short", {1, 2}, " 1", false},
      {"a number with more after it", {2}, " 2x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TRACE_VALUES_MATCH(c.held, c.text), c.same);
  }
}

// The published FNV-1a 64-bit test values.
TEST(TraceLines, TheCheckSumIsFnv1a64) {
  EXPECT_EQ(TraceCheckSum().text(), "cbf29ce484222325");
  EXPECT_EQ(TraceCheckSum().add("a", 1).text(), "af63dc4c8601ec8c");
  EXPECT_EQ(TraceCheckSum().add("foobar", 6).text(), "85944171f73967e8");
}

}  // namespace
