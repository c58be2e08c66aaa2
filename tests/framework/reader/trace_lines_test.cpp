// The lines of a trace: written in the shortest text of each value, and read back as the run
// holds its own values, so that two texts of one value are one value and two values are two;
// and the check sum that traces hold of files.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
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
    unsigned long long free = 0;  // the held values that match any of their kind
    std::vector<TraceValue> given = {};  // the values as given, where the run takes them otherwise
  };
  const std::string zero = "ZERO";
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
      // A value that the result does not depend on matches any of its kind.
      {"a free number, another number", {2, 0.0f, 3}, " 2 500000 3", true, 0b010},
      {"a free number, no number", {2, 0.0f, 3}, " 2 none 3", false, 0b010},
      {"a free number, left out", {2, 0.0f}, " 2", false, 0b10},
      {"a free text, another word", {std::string("ky"), zero}, " ky te_bsr_root", true, 0b10},
      {"a free text, several words", {std::string("ky"), zero}, " ky te bsr root", true, 0b10},
      {"a free text, no word", {std::string("ky"), zero}, " ky", true, 0b10},
      {"a free text, the value before it other", {std::string("ky"), zero}, " kz ZERO", false, 0b10},
      {"a free text between values", {std::string("ky"), zero, 3}, " ky te bsr 3", true, 0b010},
      {"a free text between values, the last other", {std::string("ky"), zero, 3}, " ky te 3 4", false, 0b010},
      {"a free text between texts", {zero, std::string("b c")}, " x y b c", true, 0b01},
      {"a free text between texts, the last other", {zero, std::string("b c")}, " x b y", false, 0b01},
      // A check sum over values that the run takes as 0, and that of them as given: each
      // matches, nothing else does.
      {"the sum as taken", {8, std::string("00aa")}, " 8 00aa", true, 0, {8, std::string("00bb")}},
      {"the sum as given", {8, std::string("00aa")}, " 8 00bb", true, 0, {8, std::string("00bb")}},
      {"neither sum", {8, std::string("00aa")}, " 8 00cc", false, 0, {8, std::string("00bb")}},
      {"the sum as given, another value before it", {8, std::string("00aa")}, " 9 00bb", false, 0,
       {8, std::string("00bb")}},
      {"the sum as given, a free value before it other", {8, std::string("00aa")}, " 9 00bb", true, 0b01,
       {8, std::string("00bb")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TRACE_VALUES_MATCH(TraceLine{"q", c.held, false, c.free, c.given}, c.text), c.same);
  }
}

// The check sum is XXH64: its values those of the reference tool (xxhsum -H1 of the same bytes),
// over no stripe, one, and many with every kind of tail.
TEST(TraceLines, TheCheckSumIsXxh64) {
  std::string repeated(1000, 'x'), counted;
  for (int i = 0; i < 100; ++i) counted += static_cast<char>('0' + i % 75);
  const struct {
    std::string bytes;
    const char* sum;
  } cases[] = {
      {"", "ef46db3751d8e999"},
      {"a", "d24ec4f1a98c6e5b"},
      {"abc", "44bc2cf5ad770999"},
      {"Nobody inspects the spammish repetition", "fbcea83c8a378bf1"},
      {counted, "f4223e861b467448"},
      {repeated, "4cb9a3b69cb700e1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.substr(0, 40));
    EXPECT_EQ(TraceCheckSum().add(c.bytes.data(), c.bytes.size()).text(), c.sum);
  }
}

// The sum of bytes is one whatever their split into adds: values of 1 to 8 bytes, blocks that
// fill a pending stripe, span several and leave a tail; and a text is its length, then its bytes.
TEST(TraceLines, TheCheckSumIsOneWhateverTheSplitOfTheBytes) {
  std::string bytes;
  for (int i = 0; i < 300; ++i) bytes += static_cast<char>(i * 37 % 251);
  const std::string whole = TraceCheckSum().add(bytes.data(), bytes.size()).text();
  for (const size_t piece : {1, 3, 4, 7, 8, 13, 31, 32, 33, 64, 100}) {
    SCOPED_TRACE(piece);
    TraceCheckSum sum;
    for (size_t at = 0; at < bytes.size(); at += piece) sum.add(bytes.data() + at, std::min(piece, bytes.size() - at));
    EXPECT_EQ(sum.text(), whole);
  }
  // Numbers one by one and as a span are their bytes in order.
  const std::vector<float> floats = {1.5f, -2.0f, 3.25f, 7.0f, 1e-6f, 9.0f, 11.0f, 13.0f, 0.5f};
  TraceCheckSum one_by_one;
  for (const float v : floats) one_by_one.add(v);
  EXPECT_EQ(one_by_one.text(), TraceCheckSum().add(std::span<const float>(floats)).text());
  EXPECT_EQ(one_by_one.text(), TraceCheckSum().add(floats.data(), floats.size() * sizeof(float)).text());
  const int n = 5;
  const double d = 0.1;
  std::string mixed(reinterpret_cast<const char*>(&n), sizeof n);
  mixed.append(reinterpret_cast<const char*>(&d), sizeof d);
  EXPECT_EQ(TraceCheckSum().add(n).add(d).text(), TraceCheckSum().add(mixed.data(), mixed.size()).text());
  EXPECT_EQ(TraceCheckSum().add(std::string_view("ab")).text(),
            TraceCheckSum().add(2).add("ab", 2).text());
  EXPECT_NE(TraceCheckSum().add(std::string_view("ab")).add(std::string_view("c")).text(),
            TraceCheckSum().add(std::string_view("a")).add(std::string_view("bc")).text());
}

}  // namespace
