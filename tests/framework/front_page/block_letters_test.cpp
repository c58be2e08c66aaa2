/*
 * Checks the drawing of texts as letters seven rows high, by width, by position and by comparing
 * whole drawings. Each test draws through one helper that fixes the number of columns, since the
 * length of the rows is what limits how many glyphs fit. Drawn columns and reported width are
 * checked apart, because they differ when a text is cut.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/block_letters.hpp"

namespace {

struct Drawing {
  std::string rows[7];
  int width = -99;
};

Drawing draw(const std::string& text, size_t columns, const std::string& mark = "*") {
  Drawing d;
  // Question marks show up any cell that the routine neither draws nor blanks.
  for (auto& row : d.rows) row.assign(columns, '?');
  BLOCK_LETTERS(text, mark, d.rows, d.width);
  return d;
}

// Columns (1-based, first and last) that hold any drawn cell.
std::pair<size_t, size_t> drawn_extent(const Drawing& d) {
  // A drawing without marks gives npos and 0.
  size_t first = std::string::npos, last = 0;
  for (const auto& row : d.rows) {
    const size_t f = row.find_first_not_of(' ');
    if (f == std::string::npos) continue;
    first = std::min(first, f + 1);
    last = std::max(last, row.find_last_not_of(' ') + 1);
  }
  return {first, last};
}

// Glyph widths add up with two columns between neighbours: AK1. is 7 + 6 + 5 + 5 plus three gaps,
// 29. A blank inside the text takes 7 columns, trailing blanks take none.
TEST(BlockLetters, WidthsOfTexts) {
  const struct {
    const char* text;
    int width;
  } cases[] = {
      {"QUELTA", 52}, {"A", 7},   {"K", 6},      {"1", 5},   {".", 5},
      {"AK1.", 29},   {"A B", 25}, {"a-b", 16},  {"", 0},    {"---", 0},
      {"AB   ", 16}, {"0123456789", 86},
  };
  for (const auto& c : cases) EXPECT_EQ(draw(c.text, 131).width, c.width) << c.text;
}

TEST(BlockLetters, GlyphsStandTwoColumnsApartWithTheMark) {
  const Drawing d = draw("WIDE", 20, "#x");
  EXPECT_EQ(d.width, 18) << "D does not fit after W and I";
  for (const auto& row : d.rows) {
    EXPECT_EQ(row.size(), 20u);
    EXPECT_EQ(row.substr(7, 2), "  ");
    EXPECT_EQ(row.substr(16), "    ");
    EXPECT_EQ(row.find_first_not_of(" #"), std::string::npos);
  }
  EXPECT_EQ(drawn_extent(d), (std::pair<size_t, size_t>{1, 16}));
}

TEST(BlockLetters, LowerCaseDrawsTheUpperCaseGlyphAndUnknownCharactersLeaveNoGap) {
  const Drawing lower = draw("quelta", 60);
  const Drawing upper = draw("QUELTA", 60);
  for (int r = 0; r < 7; ++r) EXPECT_EQ(lower.rows[r], upper.rows[r]);
  const Drawing skipped = draw("Q-U", 30);
  const Drawing plain = draw("QU", 30);
  for (int r = 0; r < 7; ++r) EXPECT_EQ(skipped.rows[r], plain.rows[r]);
}

TEST(BlockLetters, EveryGlyphIsDrawnAndDistinct) {
  const std::string font = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.";
  std::vector<std::string> seen;
  for (char c : font) {
    // Seven columns hold the widest glyph, and equal row lengths let the joined rows serve as a
    // key for comparison.
    const Drawing d = draw(std::string(1, c), 7);
    EXPECT_GT(d.width, 0) << c;
    std::string all;
    for (const auto& row : d.rows) all += row;
    EXPECT_NE(all.find('*'), std::string::npos) << c;
    for (const auto& other : seen) EXPECT_NE(all, other) << c;
    seen.push_back(all);
  }
}

TEST(BlockLetters, ATextTooWideStopsAtTheLastGlyphThatFits) {
  const Drawing d = draw(std::string(16, 'A'), 131);
  EXPECT_EQ(d.width, 9 * 14 - 2 + 2) << "the 15th glyph does not fit; the gap before it counts";
  EXPECT_EQ(drawn_extent(d).second, 124u);
  // Fourteen times 9 columns make 126, and the 5 columns of the digit 1 end exactly at 131.
  EXPECT_EQ(draw("AAAAAAAAAAAAAA1", 131).width, 131) << "a last narrow glyph fills the row";
}

TEST(UpperChar, FirstCharacterUpperCased) {
  char c = '?';
  UPPER_CHAR(c, "abc");
  EXPECT_EQ(c, 'A');
  UPPER_CHAR(c, "-x");
  EXPECT_EQ(c, '-');
}

}  // namespace
