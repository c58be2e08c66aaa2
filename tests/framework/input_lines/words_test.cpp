// Word tools, upper-casing and the small text tools of the line library.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "framework/line_words.hpp"
#include "framework/number_texts.hpp"
#include "framework/text_search.hpp"

namespace {

// Needs s.size() <= n: the sizes are unsigned, so a longer s would ask for a huge number of blanks
// and throw.
std::string padded(const std::string& s, size_t n) { return s + std::string(n - s.size(), ' '); }

TEST(Words, SplitWordsKeepsCommasInsideWordsAndBlanksTheLine) {
  std::string line = padded("   one    two,2   three", 40);
  std::vector<std::string> words(5, std::string(6, '#'));
  int n = -1;
  // The words are moved out of the line: each is cut or filled to its element's six characters,
  // and the line ends up blank.
  SPLIT_WORDS(line, words.data(), 5, n);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(words[0], "one   ");
  EXPECT_EQ(words[1], "two,2 ");
  EXPECT_EQ(words[2], "three ");
  EXPECT_EQ(line, std::string(40, ' '));

  std::string blank(10, ' ');
  // A blank line sets n to 0, so the 3 from the call above does not survive.
  SPLIT_WORDS(blank, words.data(), 5, n);
  EXPECT_EQ(n, 0);
}

TEST(Words, SplitWordsCutsLongWordsAndStopsWhenTheArrayIsFull) {
  std::string line = padded("abcdefgh x\ty z", 20);
  std::vector<std::string> words(2, std::string(4, ' '));
  int n = 0;
  // Of "abcdefgh" the first four letters are stored and the rest is dropped, not passed on as a
  // second word. "x" and "y" stay one word because of the tab between them, and "z" moves to the
  // start of the line.
  SPLIT_WORDS(line, words.data(), 2, n);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(words[0], "abcd");
  EXPECT_EQ(words[1], "x\ty ");  // a tab does not separate words
  EXPECT_EQ(line, padded("z", 20));  // the word without room stays in the line
}

TEST(Words, NextWordAndDropFirstWord) {
  std::string line = padded("   ONE  TWO THREE", 24);
  std::string word(5, '#');
  // Takes the first word out of the line, fills it to the caller's five characters, and moves the
  // remaining words to column 1, ready for the next call.
  NEXT_WORD(line, word);
  EXPECT_EQ(word, "ONE  ");
  EXPECT_EQ(line, padded("TWO THREE", 24));
  DROP_FIRST_WORD(line);
  EXPECT_EQ(line, padded("THREE", 24));
  NEXT_WORD(line, word);
  // The call before took the last word, so this one finds a blank line and must blank the word
  // instead of leaving "THREE" in it.
  NEXT_WORD(line, word);
  EXPECT_EQ(word, "     ");
  EXPECT_EQ(line, std::string(24, ' '));
  DROP_FIRST_WORD(line);
  EXPECT_EQ(line, std::string(24, ' '));
}

TEST(Words, UpcaseChangesOnlyLettersAToZOfTheFirstN) {
  std::string text = "abcdef";
  UPCASE(text, 3);
  EXPECT_EQ(text, "ABCdef");
  // The byte \xe9 lies outside ASCII and is negative where char is signed; it must come through
  // unchanged.
  text = "a1-z\xe9q";
  UPCASE(text, 99);  // N beyond the text stops at its end
  EXPECT_EQ(text, "A1-Z\xe9Q");
  UPCASE(text, 0);
  UPCASE(text, -4);
  EXPECT_EQ(text, "A1-Z\xe9Q");
}

TEST(Words, LeftAdjustKeepsTheLength) {
  std::string text = "  ab c ";
  // The two leading blanks reappear at the end, so the text stays seven characters long.
  left_adjust(text);
  EXPECT_EQ(text, "ab c   ");
}

TEST(NumberTexts, IntToText) {
  struct Case { int value; const char* text; };
  // INT_MIN is the delicate value: its magnitude does not fit an int, so it cannot simply be
  // negated before its digits are taken.
  for (const Case c : {Case{-42, "-42"}, Case{0, "0"}, Case{7, "7"}, Case{INT_MAX, "2147483647"},
                       Case{INT_MIN, "-2147483648"}}) {
    std::string text(80, '#');
    int length = 0;
    INT_TO_TEXT(c.value, text, length);
    EXPECT_EQ(length, static_cast<int>(std::string(c.text).size()));
    EXPECT_EQ(text, padded(c.text, 80));
  }
  // Three characters are too few for "-12345", so the text grows to six; a cut number would read
  // as a different value.
  std::string short_text(3, ' ');
  int length = 0;
  INT_TO_TEXT(-12345, short_text, length);  // never cut
  EXPECT_EQ(short_text, "-12345");
  EXPECT_EQ(length, 6);
}

TEST(NumberTexts, RealToTextIsTheLeftAdjustedFreeFormat) {
  std::string text(20, '#');
  int length = 0;
  REAL_TO_TEXT(1.0f, text, length);
  EXPECT_EQ(text.substr(0, static_cast<size_t>(length)), "1.00000000");
  // Behind the reported length there must be blanks alone, with no '#' left over.
  EXPECT_EQ(text.find_first_not_of(' ', static_cast<size_t>(length)), std::string::npos);
  REAL_TO_TEXT(-0.5f, text, length);
  // Compared by value and not by digits; -0.5 is exact in binary, so equality holds without a
  // tolerance.
  EXPECT_EQ(std::stof(text), -0.5f);
}

TEST(TextSearch, FindInList) {
  const std::vector<std::string> list = {"ALPHA   ", "alpha", "beta  ", "alpha"};
  int index = -1;
  // Positions count from 1 and 0 means not found. "ALPHA" at 1 differs in case, and of the equal
  // elements at 2 and 4 the first is reported.
  FIND_IN_LIST(list.data(), 4, "alpha", index);
  EXPECT_EQ(index, 2);  // letter case counts; the first equal element wins
  FIND_IN_LIST(list.data(), 4, "beta      ", index);
  EXPECT_EQ(index, 3);  // trailing blanks never matter
  // A match needs the whole element: "bet" is just the start of one, and "alphab" below runs on
  // past one.
  FIND_IN_LIST(list.data(), 4, "bet", index);
  EXPECT_EQ(index, 0);
  FIND_IN_LIST(list.data(), 4, "alphab", index);
  EXPECT_EQ(index, 0);
  FIND_IN_LIST(list.data(), 0, "alpha", index);
  EXPECT_EQ(index, 0);
  // A negative count acts like an empty list.
  FIND_IN_LIST(list.data(), -3, "alpha", index);
  EXPECT_EQ(index, 0);
}

TEST(TextSearch, NonblankExtentAndIndexTrimmed) {
  int first = -1, last = -1;
  // Columns count from 1: "a" stands in column 3 and "c" in column 6, and the blank between them
  // does not end the extent. A blank text gives 0 for both.
  NONBLANK_EXTENT("  ab c  ", first, last);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(last, 6);
  NONBLANK_EXTENT("    ", first, last);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 0);

  // The pattern loses its outer blanks but keeps the inner one, so "END OF" is found at column 5.
  EXPECT_EQ(INDEX_TRIMMED("THE END OF IT", "  END OF  "), 5);
  EXPECT_EQ(INDEX_TRIMMED("THE END", "ENDS"), 0);
  EXPECT_EQ(INDEX_TRIMMED("   ", "  "), 1);
  // A blank pattern is found at 1 in a blank text, but not in "x  ", although blanks follow the x.
  EXPECT_EQ(INDEX_TRIMMED("x  ", "  "), 0);
}

}  // namespace
