// How a line's text becomes words and values, and what of it a read leaves is named: the
// words split at blanks, tabs and commas, the text beyond what a reader took warned of with its
// column, and a comma between two digits warned of as a likely decimal comma; values read that
// a number's separators or a leading empty cell moved are refused; the notes of the line's
// separators in an error of it.
#include <algorithm>
#include <cctype>
#include <functional>

#include "framework/input_line_buffer.hpp"
#include "framework/input_lines.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/reader/split_numbers.hpp"
#include "platform/file_record.hpp"
#include "platform/fixed_text.hpp"
#include "platform/io_status.hpp"
#include "platform/units.hpp"

namespace reader {

namespace {

inline bool blank_or_tab(char c) { return c == ' ' || c == '\t'; }
inline bool only_blanks_and_commas(std::string_view text) {
  return text.find_first_not_of(" \t,") == std::string_view::npos;
}

}  // namespace

std::string_view take_word(std::string_view& text) {
  // Empty cells after the last word are no part of the rest (sought from the text's end, so
  // that a walk over many words and cells stays linear); a text of them alone holds no word,
  // as walk_words finds none in it: an empty word past its end, which stands at no comma.
  const size_t last = text.find_last_not_of(" \t,");
  if (last == std::string_view::npos) {
    text.remove_prefix(text.size());
    return text;
  }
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
  if (last < rest) rest = text.size();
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
  return split_number_note({SplitNumber::By::DecimalComma, comma_numbers(line, false).decimal});
}

std::string_view InputFile::line_in_error() const {
  // The line that whole() holds is this file's, not that of a reader that read after it.
  const std::string_view line = whole();
  if (!line.starts_with(recio::trim_right(kept_))) return {};
  return line;
}

std::string InputFile::line_comma_note() const { return line_split_note(line_in_error()); }

std::vector<std::string> InputFile::error_detail(const ReadError& error) const {
  std::vector<std::string> detail = error.detail;
  if (detail.empty() && error.room == 0) return detail;
  const auto add = [&detail](std::string note) {
    if (!note.empty() && std::find(detail.begin(), detail.end(), note) == detail.end())
      detail.push_back(std::move(note));
  };
  // An error found at an earlier line names the number split there, which the line's values
  // held when they were read: the line as the file holds it, read again (nothing where it cannot
  // be). The other notes are of characters that the reads of the line read last met.
  if (line_of(error) != line_counter_) {
    std::string record;
    if (recio::read_file_record(name_, line_of(error), record) == recio::kOk)
      add(line_split_note(input_line_buffer::whole_line_of(std::move(record))));
    return detail;
  }
  add(line_comma_note());
  add(semicolon_note(line_in_error()));
  add(line_unseen_note());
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
  // An empty cell stands at a comma: a line without one, as most are, has none to walk for.
  if (line.find(',') == std::string_view::npos) return;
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
                 line, {}, may_hold_digit_group(line));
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
  // Digits grouped by blanks among the values read, or going on into the text beyond them.
  const bool grouped = result.grouped_digits || (!rest.empty() && digit_group_goes_on(text, rest));
  // Nothing to name, as on most lines: no text left, no comma for a decimal comma note and no
  // group of digits.
  if (rest.empty() && !grouped && whole().find(',') == std::string_view::npos) return;
  std::string reason = "the line gives more than the " + std::to_string(result.values_wanted) +
                       (result.values_wanted == 1 ? " value" : " values") + " read";
  if (result.repeats_left > 0) {
    reason = "its repeat gives " + std::to_string(result.repeats_left) + " more " +
             (result.repeats_left == 1 ? "value" : "values") + " than are read";
  } else if (result.end > 0 && result.end <= text.size() && text[result.end - 1] == '/') {
    reason = "a slash ends the line's values before it";
  }
  warn_line_text(rest, reason, text, targets, grouped);
}

namespace {

// The reasons of a refusal of values that a number's separators split within them.
constexpr std::string_view kCommaWithinValues =
    "A comma within the values read splits a number in two and shifts every value after it into the next";
constexpr std::string_view kCommasWithinValues =
    "Commas within the values read split a number into its digit groups and shift every value after "
    "it into the next";
constexpr std::string_view kBlanksWithinValues =
    "Blanks within the values read split a number into its digit groups and shift every value after "
    "it into the next";

std::string_view within_values_reason(SplitNumber::By by) {
  switch (by) {
    case SplitNumber::By::ThousandsCommas: return kCommasWithinValues;
    case SplitNumber::By::Blanks: return kBlanksWithinValues;
    default: return kCommaWithinValues;
  }
}

// Refuses the values read from a line where they are not the values written: where a number
// that its separators split, or a leading empty cell, moved them. line: the current line;
// values_read: the text of the values read, a part of it; surplus: the text beyond them (empty:
// none); read: the text read, with `targets`; `grouped`: the values read may begin a group of
// digits (grouped_digits of their read, digit_group_goes_on). Most lines hold no comma and no
// group: a search of the line, and nothing more. Returns the number that a comma of
// the line splits, which a warning of the line names (none: nothing to name).
SplitNumber refuse_moved_values(std::string_view line, std::string_view values_read, std::string_view surplus,
                                std::string_view surplus_reason, std::string_view read,
                                std::span<const recio::ListTarget> targets, bool grouped) {
  const CommaNumbers commas = comma_numbers(line, !surplus.empty());
  const bool comma = commas.split.found() || !commas.decimal.empty();
  if (!comma && !grouped && !line.starts_with(',')) return {};
  const auto among_values = [&](std::string_view part) {
    return !part.empty() && part.data() + part.size() > values_read.data() &&
           part.data() < values_read.data() + values_read.size();
  };
  // Numbers beyond the values read: the last value written was pushed out of the line. Looked
  // for once, where a cause of such a push stands.
  int beyond = -1;
  const auto numbers_beyond = [&] {
    if (beyond < 0) beyond = !surplus.empty() && holds_a_number(surplus) ? 1 : 0;
    return beyond == 1;
  };
  const auto left_text = [&] {
    std::string reason(surplus_reason);
    if (!reason.empty())
      reason.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(reason.front())));
    return reason + ": the text " + std::string(recio::trim_right(surplus)) + " from column " +
           std::to_string(column_of(surplus, line)) + " on";
  };
  // A number written with separators whose first piece is read as a value is refused wherever
  // its other pieces fall: among the values read or in the text beyond them.
  const auto refuse_split = [&](const SplitNumber& number) {
    throw ReadError{0, {numbers_beyond() ? left_text() : std::string(within_values_reason(number.by)),
                        split_number_note(number)}};
  };
  if (among_values(commas.split.text)) refuse_split(commas.split);
  if (grouped) {
    if (const std::string_view group = digit_group(line, values_read, true); !group.empty())
      refuse_split({SplitNumber::By::Blanks, group});
  }
  // A comma between digits among the values read, where the line's other values stand between
  // blanks. Its word may begin in a word the reader took before them (a radius before a pitch),
  // whose second piece the values read then begin with.
  const SplitNumber decimal{SplitNumber::By::DecimalComma, commas.decimal};
  if (among_values(decimal.text)) {
    if (numbers_beyond()) throw ReadError{0, {left_text(), split_number_note(decimal)}};
    // The pieces fill the values read, or one the line may leave out, whatever follows them (a
    // unit or a comment says all the more that they were one number). An integer holds no
    // decimal point, so a comma after the digits of one separates values: a warning.
    if (!first_piece_is_integer(read, decimal.text, targets))
      throw ReadError{0, {std::string(kCommaWithinValues), split_number_note(decimal)}};
  }
  // Digits grouped by blanks that push numbers beyond the values read, though no group is
  // written with a zero first ("1 200 300 0.0" on a line of two values).
  if (grouped && numbers_beyond()) {
    if (const std::string_view group = digit_group(line, values_read, false); !group.empty())
      throw ReadError{0, {left_text(), split_number_note({SplitNumber::By::Blanks, group})}};
  }
  // A leading empty cell, a spreadsheet's column A beside keywords, that pushes a number beyond
  // the values read: every value stands one cell after its own.
  if (line.starts_with(',') && values_read.data() == line.data() && numbers_beyond())
    throw ReadError{0, {left_text(), "The cell at column " + std::to_string(column_of(line.substr(0, 1), line)) +
                                         " is empty and moves every value of the line one cell on: remove it"}};
  return commas.split.found() ? commas.split : decimal;
}

}  // namespace

void InputFile::warn_line_text(std::string_view surplus, std::string_view surplus_reason,
                               std::string_view read, std::span<const recio::ListTarget> targets,
                               bool grouped) {
  const std::string_view line = whole();
  // The text of the values read: the text read up to what it leaves.
  const std::string_view values_read =
      surplus.empty() ? read : read.substr(0, static_cast<size_t>(surplus.data() - read.data()));
  const SplitNumber comma = refuse_moved_values(line, values_read, surplus, surplus_reason, read, targets, grouped);
  if (line_text_noted_ == line_counter_) return;
  std::vector<std::string> reasons;
  if (!surplus.empty()) {
    reasons.push_back("The text " + std::string(recio::trim_right(surplus)) + " from column " +
                      std::to_string(column_of(surplus, line)) + " on is not used: " +
                      std::string(surplus_reason));
  }
  // A comma in the text beyond the values read, or after the digits of an integer: named.
  if (!comma.text.empty()) reasons.push_back(split_number_note(comma));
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
