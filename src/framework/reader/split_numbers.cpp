#include "framework/reader/split_numbers.hpp"

#include <algorithm>
#include <functional>
#include <vector>

#include "framework/input_lines.hpp"
#include "framework/reader/input_file.hpp"

namespace reader {

namespace {

inline bool is_blank_or_tab(char c) { return c == ' ' || c == '\t'; }
inline bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

// Digits alone, `least` to `most` of them, a sign before them allowed.
bool signed_digits(std::string_view w, size_t least, size_t most) {
  if (!w.empty() && (w[0] == '+' || w[0] == '-')) w.remove_prefix(1);
  return w.size() >= least && w.size() <= most && std::all_of(w.begin(), w.end(), is_decimal_digit);
}

bool three_digits(std::string_view w) {
  return w.size() == 3 && is_decimal_digit(w[0]) && is_decimal_digit(w[1]) && is_decimal_digit(w[2]);
}

// What may follow the zero that begins a piece no one writes as a value: a digit or an exponent.
bool after_leading_zero(char c) {
  return is_decimal_digit(c) || c == 'e' || c == 'E' || c == 'd' || c == 'D' || c == 'q' || c == 'Q';
}

// Whether a piece of a word between commas is written as no one writes a value: a zero followed
// by a digit or an exponent ("025", "0E6").
bool no_value_piece(std::string_view piece) {
  return piece.size() >= 2 && piece[0] == '0' && after_leading_zero(piece[1]);
}

// The text from the first character of `first` to the last of `last`, two parts of one text.
std::string_view spanning(std::string_view first, std::string_view last) {
  return {first.data(), static_cast<size_t>(last.data() + last.size() - first.data())};
}

std::string number_word(size_t n) {
  static constexpr std::string_view kWords[] = {"no", "one", "two", "three", "four",
                                                "five", "six", "seven", "eight", "nine"};
  return n < std::size(kWords) ? std::string(kWords[n]) : std::to_string(n);
}

// "two values, 1, 000 and 000": the words of a text by the common rule, counted and listed.
std::string listed_values(std::string_view text) {
  std::vector<std::string_view> parts;
  walk_words(text, [&](std::string_view w) {
    parts.push_back(w);
    return true;
  });
  std::string list = number_word(parts.size()) + " values, ";
  for (size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) list += k + 1 == parts.size() ? " and " : ", ";
    list += parts[k];
  }
  return list;
}

// The number written without its separators: "31536000" of "31,536,000".
std::string without_separators(std::string_view text) {
  std::string digits;
  for (const char c : text)
    if (c != ',' && c != ' ') digits += c;
  return digits;
}

// The split number within a word between blanks that holds a comma, where it holds one.
SplitNumber split_word(std::string_view word) {
  std::vector<std::string_view> pieces;
  for (size_t from = 0;;) {
    const size_t comma = word.find(',', from);
    pieces.push_back(word.substr(from, comma == std::string_view::npos ? comma : comma - from));
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  for (size_t j = 1; j < pieces.size(); ++j) {
    if (!no_value_piece(pieces[j])) continue;
    // Groups of three digits around it, back to a group of one to three.
    size_t first = j - 1;
    while (first > 0 && three_digits(pieces[first]) && signed_digits(pieces[first - 1], 1, 3)) --first;
    size_t last = j;
    while (last + 1 < pieces.size() && three_digits(pieces[last + 1])) ++last;
    if (three_digits(pieces[j]) && last - first >= 2 && signed_digits(pieces[first], 1, 3))
      return {SplitNumber::By::ThousandsCommas, spanning(pieces[first], pieces[last])};
    if (signed_digits(pieces[j - 1], 1, std::string_view::npos))
      return {SplitNumber::By::DecimalComma, spanning(pieces[j - 1], pieces[j])};
  }
  return {};
}

}  // namespace

CommaNumbers comma_numbers(std::string_view line, bool surplus) {
  CommaNumbers found;
  std::string_view word;    // the first word of a likely decimal comma
  std::string_view pieces;  // the first comma between pieces no one writes apart
  std::string_view first;   // the word of the line's first comma
  size_t from = 0, to = 0;  // the word (between blanks) of the comma at c
  bool split_sought = false;  // split_word has looked at that word (once a word: linear time)
  // From comma to comma: each word is found once, at its first comma.
  for (size_t c = line.find(','); c != std::string_view::npos; c = line.find(',', c + 1)) {
    if (first.data() == nullptr || c >= to) {
      from = c;
      while (from > 0 && !is_blank_or_tab(line[from - 1])) --from;
      to = c;
      while (to < line.size() && !is_blank_or_tab(line[to])) ++to;
      if (first.data() == nullptr) first = line.substr(from, to - from);
      split_sought = false;
    }
    const std::string_view w = line.substr(from, to - from);
    const size_t k = c - from;
    if (k == 0 || k + 1 >= w.size()) continue;
    // A piece after it written as no one writes a value: the word's split number.
    if (!found.split.found() && !split_sought && w[k + 1] == '0' && k + 2 < w.size() &&
        after_leading_zero(w[k + 2])) {
      found.split = split_word(w);
      split_sought = true;
    }
    // A comma that may be meant as a decimal point: digits alone (a sign before them) on its
    // left, a digit on its right. "1.0,2.0" separates two numbers.
    if (!pieces.empty() || !is_decimal_digit(w[k + 1])) continue;
    size_t b = k;
    while (b > 0 && is_decimal_digit(w[b - 1])) --b;
    if (b > 0 && (w[b - 1] == '+' || w[b - 1] == '-')) --b;
    const bool digits_before = b < k && is_decimal_digit(w[k - 1]);
    if (!digits_before || (b > 0 && w[b - 1] != ',')) continue;
    if (word.empty()) word = w;
    size_t after = k + 1;
    while (after < w.size() && w[after] != ',') ++after;
    if (no_value_piece(w.substr(k + 1, after - k - 1))) pieces = w.substr(b, after - b);
  }
  if (first.data() == nullptr) return found;
  // Other values than the word of the first comma stand between blanks: the line, without its
  // leading and trailing blanks, is more than that word.
  size_t lead = 0;
  while (lead < line.size() && is_blank_or_tab(line[lead])) ++lead;
  size_t tail = line.size();
  while (tail > lead && is_blank_or_tab(line[tail - 1])) --tail;
  const bool other_words = first.data() != line.data() + lead || first.data() + first.size() != line.data() + tail;
  found.decimal = !other_words && (!surplus || !pieces.empty()) ? pieces : word;
  return found;
}

bool may_hold_digit_group(std::string_view line) {
  // A byte at a time: a line of values is short, and its blanks stand in runs.
  const size_t n = line.size();
  for (size_t i = 1; i + 3 < n; ++i) {
    if (line[i] != ' ' || !is_decimal_digit(line[i - 1])) continue;
    if (is_decimal_digit(line[i + 1]) && is_decimal_digit(line[i + 2]) && is_decimal_digit(line[i + 3]) &&
        (i + 4 == n || is_blank_or_tab(line[i + 4]) || line[i + 4] == ','))
      return true;
  }
  return false;
}

std::string_view digit_group(std::string_view line, std::string_view read, bool zero_led) {
  const char* read_end = read.data() + read.size();
  std::string_view group;
  bool zero_first = false;  // a word of the group after its first begins with a zero
  std::string_view before;  // the word before, while it may go on into a group
  walk_words(line, [&](std::string_view w) {
    const bool follows = !before.empty() && w.data() == before.data() + before.size() + 1 &&
                         *(w.data() - 1) == ' ';
    if (follows && three_digits(w)) {
      if (group.empty()) group = before;
      group = spanning(group, w);
      zero_first |= w[0] == '0';
      before = w;
      return true;
    }
    if (!group.empty()) {
      if (!zero_led || zero_first) return false;
      group = {};
    }
    before = w.data() >= read.data() && w.data() < read_end && signed_digits(w, 1, 3) ? w : std::string_view();
    return true;
  });
  return !zero_led || zero_first ? group : std::string_view();
}

std::string split_number_note(const SplitNumber& number) {
  if (number.text.empty()) return {};
  std::string note(number.text);
  switch (number.by) {
    case SplitNumber::By::Nothing:
      return {};
    case SplitNumber::By::DecimalComma:
      note += " gives ";
      note += listed_values(number.text);
      note += "; a decimal point is written \".\"";
      return note;
    case SplitNumber::By::ThousandsCommas:
      note += " is one number written with thousands separators: write ";
      note += without_separators(number.text);
      return note;
    case SplitNumber::By::Blanks:
      note += " gives ";
      note += listed_values(number.text);
      note += "; digits are not grouped: write ";
      note += without_separators(number.text);
      return note;
  }
  return {};
}

std::string line_split_note(std::string_view line) {
  if (const CommaNumbers commas = comma_numbers(line, true); commas.split.found())
    return split_number_note(commas.split);
  else if (!commas.decimal.empty())
    return split_number_note({SplitNumber::By::DecimalComma, commas.decimal});
  if (may_hold_digit_group(line)) {
    if (const std::string_view group = digit_group(line, line, true); !group.empty())
      return split_number_note({SplitNumber::By::Blanks, group});
  }
  return {};
}

std::string semicolon_note(std::string_view line) {
  for (size_t at = line.find(';'); at != std::string_view::npos; at = line.find(';', at + 1)) {
    const bool number_before = at > 0 && (is_decimal_digit(line[at - 1]) || line[at - 1] == '.');
    const bool number_after = at + 1 < line.size() && (is_decimal_digit(line[at + 1]) || line[at + 1] == '.' ||
                                                       line[at + 1] == '-' || line[at + 1] == '+');
    if (number_before && number_after)
      return "Column " + std::to_string(column_of(line.substr(at, 1), line)) +
             " of the line holds a semicolon, which separates no values: values are separated by "
             "blanks, tabs or commas";
  }
  return {};
}

size_t column_of(std::string_view part, std::string_view whole) {
  std::string_view line = WHOLE_INPUT_RECORD();
  size_t at = 0;
  if (part.data() >= line.data() && part.data() <= line.data() + line.size()) {
    at = static_cast<size_t>(part.data() - line.data());
  } else if (part.data() >= whole.data() && part.data() <= whole.data() + whole.size()) {
    line = whole;
    at = static_cast<size_t>(part.data() - whole.data());
  }
  const auto continuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
  const auto before = std::count_if(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(at),
                                    std::not_fn(continuation));
  return static_cast<size_t>(before) + 1;
}

}  // namespace reader
