// How a line's text becomes words and values, and what of it a read leaves is named: the
// words split at blanks, tabs and commas, the text beyond what a reader took warned of with its
// column, and a comma between two digits warned of as a likely decimal comma, or refused where
// it leaves numbers beyond the values read; the note of such a comma in an error of its line.
#include <algorithm>
#include <cctype>
#include <functional>

#include "framework/input_lines.hpp"
#include "framework/reader/input_file.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace reader {

namespace {

inline bool blank_or_tab(char c) { return c == ' ' || c == '\t'; }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }
inline bool only_blanks_and_commas(std::string_view text) {
  return text.find_first_not_of(" \t,") == std::string_view::npos;
}

}  // namespace

std::string_view take_word(std::string_view& text) {
  size_t from = 0;
  while (from < text.size() && blank_or_tab(text[from])) ++from;
  size_t end = from;
  while (end < text.size() && !blank_or_tab(text[end]) && text[end] != ',') ++end;
  const std::string_view word = text.substr(from, end - from);
  size_t rest = end;
  while (rest < text.size() && blank_or_tab(text[rest])) ++rest;
  if (rest < text.size() && text[rest] == ',') {
    ++rest;
    while (rest < text.size() && blank_or_tab(text[rest])) ++rest;
  }
  // Empty cells after the last word are no part of the rest (sought from the text's end, so
  // that a walk over many words and cells stays linear).
  if (const size_t last = text.find_last_not_of(" \t,"); last == std::string_view::npos || last < rest)
    rest = text.size();
  text.remove_prefix(rest);
  return word;
}

namespace {

std::vector<std::string_view> split_words(std::string_view text) {
  std::vector<std::string_view> result;
  walk_words(text, [&](std::string_view word) {
    result.push_back(word);
    return true;
  });
  return result;
}

// The column (from 1, in characters: UTF-8 continuation bytes not counted) of the first
// character of `part` in the current line's record as the file holds it, when part is a part
// of the line; else of the part in whole.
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

std::string number_word(size_t n) {
  static constexpr std::string_view kWords[] = {"no", "one", "two", "three", "four",
                                                "five", "six", "seven", "eight", "nine"};
  return n < std::size(kWords) ? std::string(kWords[n]) : std::to_string(n);
}

// Whether a piece of a word between commas is written as no one writes a value: a zero followed
// by a digit or an exponent ("025", "0E6").
bool no_value_piece(std::string_view piece) {
  if (piece.size() < 2 || piece[0] != '0') return false;
  const char c = piece[1];
  return is_digit(c) || c == 'e' || c == 'E' || c == 'd' || c == 'D' || c == 'q' || c == 'Q';
}

// The first word (between blanks) of the line that holds a comma between two digits, after
// digits alone (an integer part) as a decimal comma stands, when the line's other values stand
// between blanks or the line gives more than is read; empty when there is none. On a line of
// values separated by commas alone, such a comma is a likely decimal comma where the piece after
// it is written as no value is ("1,0E6", "0,025"): then the two pieces around it, a part of the
// word, are named; else only where the line gives more than is read, naming the word.
std::string_view decimal_comma_word(std::string_view line, bool surplus) {
  if (line.find(',') == std::string_view::npos) return {};
  std::string_view word;
  std::string_view pieces;  // the first comma between pieces no one writes apart
  size_t blank_separated = 0;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && blank_or_tab(line[i])) ++i;
    if (i == line.size()) break;
    size_t end = i;
    while (end < line.size() && !blank_or_tab(line[end])) ++end;
    const std::string_view w = line.substr(i, end - i);
    ++blank_separated;
    // A comma that may be meant as a decimal point: digits alone (a sign before them) on its
    // left, a digit on its right. "1.0,2.0" separates two numbers.
    for (size_t c = 1; pieces.empty() && c + 1 < w.size(); ++c) {
      if (w[c] != ',' || !is_digit(w[c + 1])) continue;
      size_t b = c;
      while (b > 0 && is_digit(w[b - 1])) --b;
      if (b > 0 && (w[b - 1] == '+' || w[b - 1] == '-')) --b;
      const bool digits_before = b < c && is_digit(w[c - 1]);
      if (!digits_before || (b > 0 && w[b - 1] != ',')) continue;
      if (word.empty()) word = w;
      size_t after = c + 1;
      while (after < w.size() && w[after] != ',') ++after;
      if (no_value_piece(w.substr(c + 1, after - c - 1))) pieces = w.substr(b, after - b);
    }
    i = end;
  }
  if (blank_separated < 2 && (!surplus || !pieces.empty())) return pieces;
  return word;
}

// The first group of digits written with single blanks between them, as SI style groups them
// ("1 000 000": a word of one to three digits, a sign before them allowed, then words of three
// digits), whose first word stands in `read`; empty when there is none. Each word of it is a
// word of the line by the common rule.
std::string_view digit_group(std::string_view line, std::string_view read) {
  const auto digits = [](std::string_view w, size_t least, size_t most) {
    return w.size() >= least && w.size() <= most && std::all_of(w.begin(), w.end(), is_digit);
  };
  const auto leading = [&](std::string_view w) {
    if (!w.empty() && (w[0] == '+' || w[0] == '-')) w.remove_prefix(1);
    return digits(w, 1, 3);
  };
  const char* read_end = read.data() + read.size();
  std::string_view group;
  std::string_view before;  // the word before, while it may go on into a group
  walk_words(line, [&](std::string_view w) {
    const bool follows = !before.empty() && w.data() == before.data() + before.size() + 1 &&
                         *(w.data() - 1) == ' ';
    if (follows && digits(w, 3, 3)) {
      if (group.empty()) group = before;
      group = std::string_view(group.data(), static_cast<size_t>(w.data() + w.size() - group.data()));
      before = w;
      return true;
    }
    if (!group.empty()) return false;
    before = w.data() >= read.data() && w.data() < read_end && leading(w) ? w : std::string_view();
    return true;
  });
  return group;
}

// The note on such a group: "1 000 000 gives three values, 1, 000 and 000; digits are not
// grouped: write 1000000".
std::string digit_group_note(std::string_view group) {
  std::vector<std::string_view> parts;
  std::string joined;
  walk_words(group, [&](std::string_view w) {
    parts.push_back(w);
    joined += w;
    return true;
  });
  std::string list;
  for (size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) list += k + 1 == parts.size() ? " and " : ", ";
    list += parts[k];
  }
  return std::string(group) + " gives " + number_word(parts.size()) + " values, " + list +
         "; digits are not grouped: write " + joined;
}

// The note on such a word: "1,0E6 gives two values, 1 and 0E6; a decimal point is written
// \".\"". Empty for an empty word.
std::string comma_word_note(std::string_view word) {
  if (word.empty()) return {};
  const std::vector<std::string_view> parts = split_words(word);
  std::string list;
  for (size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) list += k + 1 == parts.size() ? " and " : ", ";
    list += parts[k];
  }
  return std::string(word) + " gives " + number_word(parts.size()) + " values, " + list +
         "; a decimal point is written \".\"";
}

// Whether a word of the text reads wholly as a number (or as a repeat of one, 3*2.0), finite or
// not (1e400).
bool holds_a_number(std::string_view text) {
  bool number = false;
  walk_words(text, [&](std::string_view word) {
    double value = 0.0;
    const recio::ListReadResult r = recio::read_list(word, value);
    number = r.outcome == recio::ListOutcome::AllRead && r.values_given == 1 &&
             (r.end >= word.size() || r.repeats_left > 0);
    return !number;
  });
  return number;
}

// Whether the first piece of the word `comma` of the text read was read into an integer
// target: the values before it are the words before it (an empty word a null value).
bool first_piece_is_integer(std::string_view read, std::string_view comma,
                            std::span<const recio::ListTarget> targets) {
  // A first piece before the text read is a number of the reader's own word, a real.
  if (comma.data() < read.data()) return false;
  size_t value = 0;
  walk_words(read, [&](std::string_view word) {
    if (word.data() >= comma.data()) return false;
    ++value;
    return true;
  });
  for (const recio::ListTarget& target : targets) {
    if (value < target.count()) return target.kind() == recio::ListTarget::Kind::Int;
    value -= target.count();
  }
  return false;
}

}  // namespace

std::string decimal_comma_note(std::string_view line) {
  return comma_word_note(decimal_comma_word(line, false));
}

std::string InputFile::line_comma_note() const {
  if (counter_set_ && line_counter_ != line_read_) return {};
  // The line that whole() holds is this file's, not that of a reader that read after it.
  const std::string_view line = whole();
  if (!line.starts_with(recio::trim_right(kept_))) return {};
  return comma_word_note(decimal_comma_word(line, true));
}

void InputFile::keep_line_comma_note() {
  if (std::string note = line_comma_note(); !note.empty())
    kept_comma_notes_.emplace_back(line_counter_, std::move(note));
}

std::vector<std::string> InputFile::error_detail(const ReadError& error) const {
  std::vector<std::string> detail = error.detail;
  if (detail.empty() && error.room == 0) return detail;
  std::string note = line_comma_note();
  if (note.empty() && counter_set_ && line_counter_ != line_read_) {
    for (const auto& [line, kept] : kept_comma_notes_)
      if (line == line_counter_) note = kept;
  }
  if (!note.empty() && std::find(detail.begin(), detail.end(), note) == detail.end())
    detail.push_back(std::move(note));
  if (std::string note = line_unseen_note();
      !note.empty() && std::find(detail.begin(), detail.end(), note) == detail.end())
    detail.push_back(std::move(note));
  return detail;
}

namespace {

// The text that a read of values left unread: from the repeat that served the last target
// with values to spare, else after the separator (and a slash) that follows the last value.
// Empty when the read took every character.
std::string_view unread_text(std::string_view text, const recio::ListReadResult& result) {
  const size_t end = std::min(result.end, text.size());
  if (result.repeats_left > 0) {
    size_t from = end;
    while (from > 0 && !blank_or_tab(text[from - 1]) && text[from - 1] != ',') --from;
    return text.substr(from);
  }
  std::string_view rest = text.substr(end);
  // Empty cells after the last value are passed over.
  if (only_blanks_and_commas(rest)) return {};
  size_t p = 0;
  while (p < rest.size() && blank_or_tab(rest[p])) ++p;
  if (end == 0 || text[end - 1] != '/') {
    // The separator after the last value is no text of its own, nor a slash that ends the
    // list as the values end.
    if (p < rest.size() && rest[p] == ',') ++p;
    while (p < rest.size() && blank_or_tab(rest[p])) ++p;
    if (p < rest.size() && rest[p] == '/') {
      ++p;
      while (p < rest.size() && blank_or_tab(rest[p])) ++p;
    }
  }
  return rest.substr(p);
}

}  // namespace

namespace {

// Word k (from 0) of the text by the common rule, its place kept; none (a null data pointer)
// when the text has fewer words, or when `plain` and a word before it holds a repeat or a slash
// (whose values a list read counts otherwise).
std::string_view nth_word(std::string_view text, size_t k, bool plain) {
  std::string_view found;
  size_t n = 0;
  walk_words(text, [&](std::string_view word) {
    if (n++ == k) {
      found = word;
      return false;
    }
    return !(plain && word.find_first_of("*/") != std::string_view::npos);
  });
  return found;
}

std::string empty_cell_text(std::string_view cell, std::string_view text, size_t value,
                            std::string_view missing) {
  return "The cell at column " + std::to_string(column_of(cell, text)) + " is empty: " +
         (!missing.empty()   ? "the " + std::string(missing) + " is missing"
          : value > 0        ? "value " + std::to_string(value) + " is missing"
                             : std::string("a value is missing"));
}

}  // namespace

std::string InputFile::empty_cell_reason(std::string_view text, size_t k, std::string_view missing) {
  const std::string_view cell = nth_word(text, k, true);
  if (cell.data() == nullptr || !cell.empty()) return {};
  return empty_cell_text(cell, text, k + 1, missing);
}

std::string InputFile::empty_word_reason(std::string_view word, std::string_view missing) {
  // Only a word that stands at a comma of the current line is a cell (a word taken past the
  // line's last one is empty too).
  const std::string_view line = WHOLE_INPUT_RECORD();
  if (!word.empty() || word.data() < line.data() || word.data() >= line.data() + line.size() ||
      *word.data() != ',')
    return {};
  return empty_cell_text(word, line, 0, missing);
}

void InputFile::check_cell(size_t k, std::string_view name, size_t number) const {
  const std::string_view line = whole();
  const std::string_view cell = nth_word(line, k, false);
  if (cell.data() == nullptr || !cell.empty()) return;
  throw ReadError{0, {empty_cell_text(cell, line, number, name)}};
}

std::vector<std::string> InputFile::words(size_t max_words, std::string_view expected) const {
  check_not_keyword(expected);
  const std::vector<std::string_view> parts = split_words(whole());
  if (parts.size() > max_words)
    throw ReadError{0, {"The line has more than " + std::to_string(max_words) + " words"}};
  return std::vector<std::string>(parts.begin(), parts.end());
}

void InputFile::warn_words_beyond(size_t used, std::string_view read) {
  const std::string_view line = whole();
  // The text from the first word not used on (an empty word stands at its comma).
  std::string_view surplus;
  size_t k = 0;
  walk_words(line, [&](std::string_view word) {
    if (k++ < used) return true;
    surplus = line.substr(static_cast<size_t>(word.data() - line.data()));
    return false;
  });
  warn_line_text(surplus,
                 "the line gives more than " +
                     (read.empty() ? "the " + std::to_string(used) +
                                         (used == 1 ? " value" : " values") + " read"
                                   : std::string(read)),
                 line);
}

void InputFile::check_whole_word(std::string_view word, const recio::ListReadResult& result,
                                 std::span<const recio::ListTarget> targets) {
  if (unread_text(word, result).empty()) return;
  const bool integer =
      result.values_wanted == 1 && targets.front().kind() == recio::ListTarget::Kind::Int;
  if (result.values_wanted == 1)
    throw ReadError{0, {"The value " + std::string(recio::trim_right(word)) +
                        " cannot be read as " + (integer ? "an integer" : "a number")}};
  throw ReadError{0, {"The text " + std::string(recio::trim_right(word)) + " gives more than the " +
                      std::to_string(result.values_wanted) + " values read from it"}};
}

void InputFile::note_line_values(std::string_view text, const recio::ListReadResult& result,
                                 std::span<const recio::ListTarget> targets) {
  const std::string_view rest = unread_text(text, result);
  // Nothing to name, as on most lines: no text left and no comma for a decimal comma note.
  if (rest.empty() && whole().find(',') == std::string_view::npos) return;
  std::string reason = "the line gives more than the " + std::to_string(result.values_wanted) +
                       (result.values_wanted == 1 ? " value" : " values") + " read";
  if (result.repeats_left > 0) {
    reason = "its repeat gives " + std::to_string(result.repeats_left) + " more " +
             (result.repeats_left == 1 ? "value" : "values") + " than are read";
  } else if (result.end > 0 && result.end <= text.size() && text[result.end - 1] == '/') {
    reason = "a slash ends the line's values before it";
  }
  warn_line_text(rest, reason, text, targets);
}

void InputFile::warn_line_text(std::string_view surplus, std::string_view surplus_reason,
                               std::string_view read, std::span<const recio::ListTarget> targets) {
  const std::string_view line = whole();
  const std::string_view comma = decimal_comma_word(line, !surplus.empty());
  // The text of the values read: the text read up to what it leaves.
  const std::string_view values_read =
      surplus.empty() ? read : read.substr(0, static_cast<size_t>(surplus.data() - read.data()));
  // A comma among the values read that stands for a decimal point: the values read are the
  // pieces of a split number, not those written. (A comma in the text beyond them shifts no
  // value read.) Its word may begin in a word the reader took before them (a radius before a
  // pitch), whose second piece the values read then begin with.
  const bool comma_read = !comma.empty() && comma.data() + comma.size() > values_read.data() &&
                          comma.data() < values_read.data() + values_read.size();
  // Numbers beyond the values read: the last value written was pushed out of the line, by such
  // a comma or by the blanks of digits grouped as SI style writes them.
  if (!surplus.empty() && (comma_read || line.find(' ') != std::string_view::npos) &&
      holds_a_number(surplus)) {
    std::string note = comma_read ? comma_word_note(comma) : std::string();
    if (note.empty()) {
      if (const std::string_view group = digit_group(line, values_read); !group.empty())
        note = digit_group_note(group);
    }
    if (!note.empty()) {
      std::string reason(surplus_reason);
      if (!reason.empty())
        reason.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(reason.front())));
      throw ReadError{0, {reason + ": the text " + std::string(recio::trim_right(surplus)) +
                              " from column " + std::to_string(column_of(surplus, line)) + " on",
                          std::move(note)}};
    }
  }
  // The pieces fill the values read, or one the line may leave out, whatever follows them (a
  // unit or a comment says all the more that they were one number). An integer holds no
  // decimal point, so a comma after the digits of one separates values: a warning.
  if (comma_read && !first_piece_is_integer(read, comma, targets))
    throw ReadError{0, {"A comma within the values read splits a number in two and shifts every "
                        "value after it into the next",
                        comma_word_note(comma)}};
  if (line_text_noted_ == line_counter_) return;
  std::vector<std::string> reasons;
  if (!surplus.empty()) {
    reasons.push_back("The text " + std::string(recio::trim_right(surplus)) + " from column " +
                      std::to_string(column_of(surplus, line)) + " on is not used: " +
                      std::string(surplus_reason));
  }
  if (!comma.empty()) reasons.push_back(comma_word_note(comma));
  if (reasons.empty()) return;
  line_text_noted_ = line_counter_;
  unused_value_lines_.push_back(line_counter_);
  const std::string_view title = surplus.empty() ? "Comma between two digits" : "Value not used";
  messages_.screen_first([&](int unit) {
    recio::write(unit, "(/,5X,A,/,5X,A)", warning_heading_, title);
    write_line_place(unit);
    for (const std::string& reason : reasons) recio::write(unit, "(5X,A)", reason);
    recio::write(unit, "()");
  });
}

}  // namespace reader
