#pragma once
// Numbers that the separators written in them split into several values, as a spreadsheet or
// a word processor writes them: a comma for a decimal point ("1,0E6"), commas or blanks between
// groups of digits ("31,536,000", "750 000"). They are found by the shape of a line's text
// alone, and named for the messages of that line.
#include <string>
#include <string_view>

namespace reader {

// A number that its separators split: its text, a part of the line, and what splits it.
struct SplitNumber {
  enum class By { Nothing, DecimalComma, ThousandsCommas, Blanks };
  By by = By::Nothing;
  std::string_view text;

  bool found() const { return by != By::Nothing; }
};

// The numbers that the commas of a line may split, found in one walk of its words (between
// blanks):
// - split: the first number split at a comma before a piece that no one writes as a value, a
//   zero followed by digits or an exponent ("000", "025", "0E6"): with the pieces around it
//   that are groups of digits, one to three then three each, where they hold two commas or
//   more, one number written with thousands separators ("31,536,000", "5,250,000"); else with
//   the piece before it, digits alone, one written with a decimal comma ("1,0E6", "0,025").
//   Nothing where the line holds none, or the piece before such a piece is no integer part
//   ("1.5,025").
// - decimal: the first word that holds a comma between two digits after digits alone (an
//   integer part), as a decimal comma stands, when the line's other values stand between blanks
//   or `surplus` (the line gives more than is read); on a line of values separated by commas
//   alone, only such a comma before a piece that no one writes as a value, and then the two
//   pieces around it ("1,0e9" of "0.0974,0.0015,1,0e9,0.40"), unless `surplus`. Empty when
//   there is none.
struct CommaNumbers {
  SplitNumber split;
  std::string_view decimal;
};
CommaNumbers comma_numbers(std::string_view line, bool surplus);

// Whether the line has the shape of digits grouped by blanks somewhere: a digit, one blank, then
// three digits and a separator or the line's end. A test of a few bytes a blank, before the
// walk of digit_group.
bool may_hold_digit_group(std::string_view line);

// Whether the text beyond the values read (rest, a part of text) goes on with a group of digits
// that they began: three digits first, then a separator or its end, after one blank and a digit.
// A test of a few bytes.
inline bool digit_group_goes_on(std::string_view text, std::string_view rest) {
  if (rest.size() < 3 || rest.data() < text.data() + 2) return false;
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const char* const p = rest.data();
  return p[-1] == ' ' && digit(p[-2]) && digit(p[0]) && digit(p[1]) && digit(p[2]) &&
         (rest.size() == 3 || p[3] == ' ' || p[3] == '\t' || p[3] == ',');
}

// The first group of digits written with single blanks between them, as SI style groups them
// ("1 000 000": a word of one to three digits, a sign before them allowed, then words of three
// digits), whose first word stands in `read`; with `zero_led`, the first such group that holds
// a word written with a zero first ("750 000", not "1 200 300"). Empty when there is none. Each
// word of it is a word of the line by the common rule.
std::string_view digit_group(std::string_view line, std::string_view read, bool zero_led);

// The note on a split number: "1,0E6 gives two values, 1 and 0E6; a decimal point is written
// \".\"", "31,536,000 is one number written with thousands separators: write 31536000", "750
// 000 gives two values, 750 and 000; digits are not grouped: write 750000". Empty for none (an empty text).
std::string split_number_note(const SplitNumber& number);

// The note of the number that the separators on a line in error may have split, which a line
// in error gives other than it is read (a word alone counts): the first number that a comma
// splits before a piece no one writes as a value, else the first word with a comma between
// digits alone and a digit ("0,67"), else the first group of digits grouped by blanks that
// holds a word written with a zero first ("193 000 000 000"). Empty when there is none.
std::string line_split_note(std::string_view line);

// The note of a semicolon between two numbers on the line, which no read takes for a separator
// ("0.0832;0.008"): "Column 7 of the line holds a semicolon, which separates no values: values
// are separated by blanks, tabs or commas", its column counted as column_of counts it; empty
// when there is none.
std::string semicolon_note(std::string_view line);

// The column (from 1, in characters: UTF-8 continuation bytes not counted) of the first
// character of `part` in the current line's record as the file holds it, when part is a part
// of the line; else of the part in whole.
size_t column_of(std::string_view part, std::string_view whole);

}  // namespace reader
