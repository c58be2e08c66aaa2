// The one word walk of every reader: take_word takes the first word off a text and leaves the
// rest after its separator, and walk_words hands out the words that repeated takes give, at the
// edges of the common rule (empty words at commas, tabs around a comma, a decimal comma).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "framework/reader/input_file.hpp"

namespace {

struct WordCase {
  const char* text;
  const char* first;                // take_word's word
  const char* rest;                 // and the text it leaves
  std::vector<std::string> words;   // walk_words' words
  std::vector<size_t> at;           // where each word begins in the text
};

TEST(LineWords, AreTakenAndWalkedByTheCommonRule) {
  const WordCase cases[] = {
      {"A,,B", "A", ",B", {"A", "", "B"}, {0, 2, 3}},
      {",A", "", "A", {"", "A"}, {0, 1}},
      {"A,", "A", "", {"A"}, {0}},
      // A spreadsheet row's empty cells after its last word give none.
      {"A,,", "A", "", {"A"}, {0}},
      {"A,B, ,\t, ", "A", "B, ,\t, ", {"A", "B"}, {0, 2}},
      {",,", "", "", {}, {}},
      {"A\t,\tB", "A", "B", {"A", "B"}, {0, 4}},
      {"A \t, ,\t B", "A", ",\t B", {"A", "", "B"}, {0, 5, 8}},
      {"1,0E6 2", "1", "0E6 2", {"1", "0E6", "2"}, {0, 2, 6}},
      {"  7 Tensile armour wire 12x4", "7", "Tensile armour wire 12x4",
       {"7", "Tensile", "armour", "wire", "12x4"}, {2, 4, 12, 19, 24}},
      {" \t ", "", "", {}, {}},
      {",", "", "", {}, {}},
      {" , ,", "", "", {}, {}},
  };
  for (const WordCase& c : cases) {
    SCOPED_TRACE(c.text);
    std::string_view rest = c.text;
    EXPECT_EQ(reader::take_word(rest), c.first);
    EXPECT_EQ(rest, c.rest);
    std::vector<std::string> words;
    std::vector<size_t> at;
    const std::string_view text = c.text;
    reader::walk_words(text, [&](std::string_view word) {
      words.emplace_back(word);
      at.push_back(static_cast<size_t>(word.data() - text.data()));
      return true;
    });
    EXPECT_EQ(words, c.words);
    EXPECT_EQ(at, c.at);
  }
  // A text of empty cells alone gives no word, as the walk finds none: the word take_word hands
  // back stands past the text's end, at no comma, where an empty cell would stand at its own.
  for (const std::string_view cells : {",", ",,", " , ,"}) {
    std::string_view rest = cells;
    const std::string_view word = reader::take_word(rest);
    EXPECT_EQ(word.data(), cells.data() + cells.size()) << cells;
  }
  const std::string_view cell_first = ",A";
  std::string_view row = cell_first;
  EXPECT_EQ(reader::take_word(row).data(), cell_first.data());
  // The walk stops where its taker says so.
  std::vector<std::string> two;
  reader::walk_words("a b c", [&](std::string_view word) {
    two.emplace_back(word);
    return two.size() < 2;
  });
  EXPECT_EQ(two, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
