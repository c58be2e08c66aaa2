// UTF-8 as the reads judge a text's bytes, against the cases of the published UTF-8 decoder
// stress test: every form of a character (1 to 4 bytes, the first and last code points of each
// length), and the malformed sequences a decoder must refuse (a continuation byte alone, a lead
// byte without its continuation, overlong forms, surrogates, code points beyond U+10FFFF, the
// bytes C0, C1 and F5 to FF).
#include "platform/utf8_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Sequence {
  std::string bytes;
  size_t length;  // of the character the bytes begin with; 0: they begin none
};

TEST(Utf8Text, ACharacterIsItsWholeSequenceAndAMalformedOneBeginsNone) {
  const Sequence cases[] = {
      // Well-formed: the first and last code point of each length.
      {std::string(1, '\0'), 1}, {"\x7F", 1}, {"\xC2\x80", 2}, {"\xDF\xBF", 2}, {"\xE0\xA0\x80", 3},
      {"\xEF\xBF\xBF", 3}, {"\xF0\x90\x80\x80", 4}, {"\xF4\x8F\xBF\xBF", 4},
      // Beside the surrogates: U+D7FF and U+E000.
      {"\xED\x9F\xBF", 3}, {"\xEE\x80\x80", 3},
      // The characters the reads name: a no-break space, a narrow one, a zero-width space.
      {"\xC2\xA0", 2}, {"\xE2\x80\xAF", 3}, {"\xE2\x80\x8B", 3},
      // Malformed: continuation bytes alone (Windows-1252's no-break space and dashes among them).
      {"\x80", 0}, {"\xBF", 0}, {"\xA0", 0}, {"\x96", 0}, {"\x97", 0},
      // Lead bytes without their continuation, or followed by a blank.
      {"\xC2", 0}, {"\xC2 ", 0}, {"\xE2\x80", 0}, {"\xEF\xBBx", 0}, {"\xF0\x90\x80", 0},
      // Overlong forms of "/" and of U+07FF, U+FFFF.
      {"\xC0\xAF", 0}, {"\xC1\xBF", 0}, {"\xE0\x80\xAF", 0}, {"\xE0\x9F\xBF", 0}, {"\xF0\x8F\xBF\xBF", 0},
      // Surrogates, and beyond U+10FFFF.
      {"\xED\xA0\x80", 0}, {"\xED\xBF\xBF", 0}, {"\xF4\x90\x80\x80", 0}, {"\xF5\x80\x80\x80", 0},
      // Bytes no UTF-8 text holds; Latin-1's e acute.
      {"\xFE", 0}, {"\xFF", 0}, {"\xE9", 0}, {"\xE9t", 0}, {"", 0},
  };
  for (const Sequence& c : cases) EXPECT_EQ(recio::utf8_character_length(c.bytes), c.length) << c.bytes;
}

TEST(Utf8Text, TextsCountTheirCharactersAndShowTheBytesOfNoCharacterAsTheReplacementCharacter) {
  struct Case {
    std::string text;
    size_t characters;
    bool utf8;
    std::string shown;  // replace_non_utf8_bytes
  };
  const Case cases[] = {
      {"", 0, true, ""},
      {"1.0E6 0.0", 9, true, "1.0E6 0.0"},
      {"\xC3\xA9t\xC3\xA9 \xE2\x88\x92" "1", 6, true, "\xC3\xA9t\xC3\xA9 \xE2\x88\x92" "1"},
      {"3.0e8\xA0" "0.45", 10, false, "3.0e8\xEF\xBF\xBD" "0.45"},
      {"\x96" "35.0", 5, false, "\xEF\xBF\xBD" "35.0"},
      {"tremp\xE9\xE9", 7, false, "tremp\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xE2\x80" "x", 3, false, "\xEF\xBF\xBD\xEF\xBF\xBD" "x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(recio::utf8_characters(c.text), c.characters) << c.text;
    EXPECT_EQ(recio::is_utf8_text(c.text), c.utf8) << c.text;
    std::string shown = c.text;
    recio::replace_non_utf8_bytes(shown);
    EXPECT_EQ(shown, c.shown) << c.text;
  }
}

}  // namespace
