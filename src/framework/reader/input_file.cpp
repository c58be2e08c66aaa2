#include "framework/reader/input_file.hpp"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <system_error>
#include <type_traits>

#include "framework/analysis_failure.hpp"
#include "framework/input_line_buffer.hpp"
#include "framework/input_lines.hpp"
#include "framework/reader/named_files.hpp"
#include "framework/settings/run_settings.hpp"
#include "platform/fixed_text.hpp"
#include "platform/os_path.hpp"
#include "platform/units.hpp"
#include "platform/utf8_text.hpp"

// A reader's failure beyond a line goes the analyses' way and returns their status: the two
// sets of statuses must agree.
static_assert(ANALYSIS_OK == reader::READ_OK && ANALYSIS_FAILED == reader::READ_FAILED);

namespace reader {

void check_room(int count, int room) {
  if (count > room) throw ReadError{room, {}};
}

namespace {

template <class T>
std::string shortest_text(T value) {
  char text[64];
  std::to_chars_result r;
  if constexpr (std::is_floating_point_v<T>) {
    r = std::to_chars(text, text + sizeof text, value, std::chars_format::general);
  } else {
    r = std::to_chars(text, text + sizeof text, value);
  }
  return std::string(text, r.ptr);
}

std::string counted(size_t n, std::string_view one, std::string_view more) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : more);
}

}  // namespace

std::string value_text(int value) { return shortest_text(value); }
std::string value_text(float value) { return shortest_text(value); }
std::string value_text(double value) { return shortest_text(value); }

template <class T>
void check_bound(bool within, std::string_view what, T value, std::string_view bound) {
  if (within) return;
  throw ReadError{0, {"The " + std::string(what) + " must be " + std::string(bound) +
                      "; the line gives " + value_text(value)}};
}
template void check_bound<int>(bool, std::string_view, int, std::string_view);
template void check_bound<float>(bool, std::string_view, float, std::string_view);
template void check_bound<double>(bool, std::string_view, double, std::string_view);

void check_value_count(size_t given, size_t needed, std::string_view missing) {
  if (given >= needed) return;
  std::string text = "The line gives " + counted(given, "value", "values") + "; " +
                     counted(needed, "is", "are") + " needed";
  if (!missing.empty()) text += ": the " + std::string(missing) + " is missing";
  ReadError error{0, {std::move(text)}};
  // Values joined by a pasted no-break space or a NUL count as one: it is named where it stands.
  if (std::string note = unseen_character_note(WHOLE_INPUT_LINE()); !note.empty())
    error.detail.push_back(std::move(note));
  throw error;
}

namespace {

// A character that a pasted or saved line may hold, which an editor and the log show as a
// blank, a hyphen or not at all, and which the reads take for none of these.
struct UnseenCharacter {
  std::string_view bytes;   // its UTF-8 bytes; for a byte that is no UTF-8, that byte
  std::string_view name;    // as the note names it
  std::string_view reads;   // what the reads make of it
  std::string_view advice;  // what to type
};

constexpr std::string_view kNotAHyphen = "is not read as \"-\"";
constexpr std::string_view kTypeAHyphen = "type the ASCII hyphen-minus \"-\"";

constexpr UnseenCharacter kUnseenCharacters[] = {
    {"\xC2\xA0", "a no-break space (U+00A0)", "separates nothing", "type a blank"},
    {"\xE2\x88\x92", "a minus sign (U+2212)", kNotAHyphen, kTypeAHyphen},
    {"\xE2\x80\x93", "an en dash (U+2013)", kNotAHyphen, kTypeAHyphen},
    {"\xE2\x80\x94", "an em dash (U+2014)", kNotAHyphen, kTypeAHyphen},
    // At a file's start the record layer passes it over; anywhere else it is text.
    {"\xEF\xBB\xBF", "a byte-order mark (U+FEFF)", "is passed over only at a file's start",
     "remove it"},
    // The thousands separator of French number formats, and a space of no width.
    {"\xE2\x80\xAF", "a narrow no-break space (U+202F)", "separates nothing",
     "remove it between the digits of a number, or type a blank"},
    {"\xE2\x80\x8B", "a zero-width space (U+200B)", "separates nothing", "remove it"},
};

constexpr UnseenCharacter kNul = {std::string_view("\0", 1), "a NUL character (byte 0)",
                                  "separates nothing", "remove it, or type a blank"};

// Bytes that are no UTF-8 where a file saved as Windows-1252 holds a no-break space or a dash.
constexpr UnseenCharacter kWindows1252Characters[] = {
    {"\xA0", "a no-break space of Windows-1252 (the byte A0, no UTF-8)", "separates nothing",
     "type a blank"},
    {"\x96", "an en dash of Windows-1252 (the byte 96, no UTF-8)", kNotAHyphen, kTypeAHyphen},
    {"\x97", "an em dash of Windows-1252 (the byte 97, no UTF-8)", kNotAHyphen, kTypeAHyphen},
};

// Any other byte that is no UTF-8: a letter or sign of a file saved in another encoding, which
// the note names by its value ("the byte E9").
constexpr UnseenCharacter kOtherByte = {"", "", "is no UTF-8 (a text saved in another encoding)",
                                        "save the file as UTF-8"};

struct FoundCharacter {
  size_t at = std::string_view::npos;
  const UnseenCharacter* character = nullptr;
  unsigned char byte = 0;  // the byte, for kOtherByte
};

// The first such character of the text; with `in_names`, the first that a name may not hold,
// whose look differs from what it is (a byte of another encoding's letter is the letter that the
// name shows, and every file that names it holds). An ASCII byte costs two comparisons; a
// character of UTF-8 is compared with the table only when it has a length of theirs.
FoundCharacter first_unseen_character(std::string_view text, bool in_names = false) {
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c != 0 && c < 0x80) {
      ++i;
      continue;
    }
    if (c == 0) return {i, &kNul};
    const size_t length = recio::utf8_character_length(text.substr(i));
    if (length == 0) {
      for (const UnseenCharacter& u : kWindows1252Characters)
        if (static_cast<unsigned char>(u.bytes[0]) == c) return {i, &u};
      if (!in_names) return {i, &kOtherByte, c};
      ++i;
      continue;
    }
    if (length > 1) {
      for (const UnseenCharacter& u : kUnseenCharacters)
        if (text.substr(i, length) == u.bytes) return {i, &u};
    }
    i += length;
  }
  return {};
}

// The characters of the text before byte `at`: a UTF-8 character one, and a byte that is no
// UTF-8 one.
size_t characters_before(std::string_view text, size_t at) { return recio::utf8_characters(text.substr(0, at)); }

// The character's name: "a no-break space (U+00A0)", "the byte E9".
std::string name_of(const FoundCharacter& found) {
  if (found.character != &kOtherByte) return std::string(found.character->name);
  static constexpr char kHex[] = "0123456789ABCDEF";
  return std::string("the byte ") + kHex[found.byte >> 4] + kHex[found.byte & 0xF];
}

// "a no-break space (U+00A0), which separates nothing: type a blank". Once a byte that is no
// UTF-8 is named, the run's messages show every such byte as U+FFFD (the message of the note
// quotes the text it stands in).
std::string what_it_is(const FoundCharacter& found) {
  const UnseenCharacter& c = *found.character;
  if (&c == &kOtherByte || (c.bytes.size() == 1 && static_cast<unsigned char>(c.bytes[0]) >= 0x80))
    recio::show_non_utf8_in_messages();
  return name_of(found) + ", which " + std::string(c.reads) + ": " + std::string(c.advice);
}

// The note on the character found at byte `at` of the line.
std::string note_at(std::string_view line, size_t at, const FoundCharacter& found) {
  return "Column " + std::to_string(characters_before(line, at) + 1) + " of the line holds " + what_it_is(found);
}

// The note on the character found in the text: its place in the record of the current line
// where the text is part of it (as the line's values are) or stands in it (a word taken from
// it), else in the text.
std::string note_in_line(std::string_view text, const FoundCharacter& found) {
  std::string_view line = WHOLE_INPUT_RECORD();
  size_t from = 0;
  if (text.data() >= line.data() && text.data() + text.size() <= line.data() + line.size())
    from = static_cast<size_t>(text.data() - line.data());
  else if (const size_t at = line.find(text); at != std::string_view::npos)
    from = at;
  else
    line = text;
  return note_at(line, from + found.at, found);
}

}  // namespace

std::string unseen_character_note(std::string_view text) {
  const FoundCharacter found = first_unseen_character(text);
  if (found.character == nullptr) return {};
  return note_in_line(text, found);
}

std::string unseen_character_note(std::string_view text, std::string_view line) {
  const FoundCharacter found = first_unseen_character(text);
  if (found.character == nullptr) return {};
  return note_at(line, static_cast<size_t>(text.data() - line.data()) + found.at, found);
}

std::string file_name_unseen_note(std::string_view name) {
  const FoundCharacter found = first_unseen_character(name);
  if (found.character == nullptr) return {};
  return "Character " + std::to_string(characters_before(name, found.at) + 1) + " of the file name is " +
         what_it_is(found);
}

void check_name_characters(std::string_view name, std::string_view what) {
  const FoundCharacter found = first_unseen_character(name, true);
  if (found.character == nullptr) [[likely]]
    return;
  std::string text = std::string(what) + " cannot hold " + name_of(found);
  text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
  throw ReadError{0, {std::move(text), note_in_line(name, found)}};
}

std::string InputFile::line_unseen_note() const {
  return unseen_character_note(line_in_error());
}

namespace {

// The folder as an absolute path without "." or ".." parts (and no trailing '/').
std::filesystem::path normal_folder(const std::filesystem::path& folder, std::error_code& ec) {
  const std::filesystem::path given = folder.empty() ? std::filesystem::path(".") : folder;
  return (std::filesystem::absolute(given, ec) / "f").lexically_normal().parent_path();
}

}  // namespace

std::string folder_searched_text(int unit) {
  const std::string path = recio::open_failure_path(unit);
  if (path.empty()) return {};
  std::error_code ec;
  const std::filesystem::path folder = normal_folder(std::filesystem::path(path).parent_path(), ec);
  if (ec) return {};
  std::string text = "Folder searched: " + folder.string();
  const auto is_folder = [&](const std::filesystem::path& other) {
    std::error_code e;
    const std::filesystem::path normal = normal_folder(other, e);
    return !e && normal == folder;
  };
  const std::string_view given_folder = recio::trim_right(FOLDER_PATH);
  if (is_folder(".")) {
    text += " (the run's folder)";
  } else if (!given_folder.empty() && is_folder(recio::os_path(given_folder))) {
    text += " (FOLDER " + std::string(given_folder) + ")";
  }
  return text;
}

std::string padded_file_name(std::string_view text) {
  std::string name(recio::trim_right(text));
  if (name.size() < 200) name.resize(200, ' ');
  return name;
}

void check_file_name_length(std::string_view name, std::string_view ending) {
  const std::string given(recio::trim_right(name));
  const std::string problem = recio::os_path_length_problem(given + std::string(ending));
  if (problem.empty()) return;
  if (ending.empty()) throw ReadError{0, {"The file name " + given + " is too long: " + problem}};
  throw ReadError{0, {"The file name " + given + " is too long: with the ending " +
                      std::string(ending) + " that the run adds to it, " + problem}};
}

InputFile::InputFile(int unit, std::string_view name, MessageUnits messages, size_t kept_width)
    : unit_(unit),
      name_(name),
      messages_(messages),
      kept_(std::max<size_t>(kept_width, 1), ' ') {}

ValuePlace InputFile::place() const { return {std::string(recio::trim_right(name_)), line_number()}; }

int InputFile::open() {
  recio::OpenOptions options;
  options.status = recio::FileStatus::Old;
  options.action = recio::FileAction::Read;
  return recio::open_unit(unit_, name_, options);
}

void InputFile::close() { recio::close_unit(unit_); }

void InputFile::next() {
  if (next_status() != LINE_READ) throw ReadError{};
}

int InputFile::next_status(bool silent) {
  // A keyword line read before is the group of the lines after it.
  if (line_is_keyword_) {
    group_ = std::move(line_keyword_);
    group_line_ = line_counter_;
    line_is_keyword_ = false;
  }
  int status = 0;
  const int message_unit = silent ? -1 : messages_.listing;
  if (kept_.size() == 80) {
    RECOLIN(kept_, line_counter_, unit_, status, message_unit);
  } else {
    RECOLINE(kept_, line_counter_, unit_, status, message_unit);
  }
  if (status == LINE_READ && (is_keyword_ != nullptr || is_main_input_keyword_ != nullptr)) {
    // In the string of the line before (no allocation a line).
    const std::string_view line = whole();
    line_keyword_.resize(line.size());
    std::copy(line.begin(), line.end(), line_keyword_.begin());
    recio::upper_az(line_keyword_);
    line_is_keyword_ = (is_keyword_ != nullptr && is_keyword_(line_keyword_)) ||
                       (is_main_input_keyword_ != nullptr && is_main_input_keyword_(line_keyword_));
  }
  return status;
}

std::string InputFile::failed_line_text() {
  const std::string why = input_line_buffer::failed_read_text(input_line_buffer::failed_read_code());
  return why.empty() ? std::string("The line cannot be read") : why;
}

void InputFile::check_not_keyword(std::string_view expected) const {
  if (!line_is_keyword_) return;
  std::string text = "The line is the keyword " + line_keyword_ + ", where ";
  if (group_line_ > 0) {
    text += group_ + " (line " + std::to_string(group_line_) + ")";
  } else {
    text += "the file";
  }
  throw ReadError{0, {text + " expects " + std::string(expected)}};
}

std::string_view InputFile::whole() const { return WHOLE_INPUT_LINE(); }

std::string InputFile::upper() const { return recio::upper_az_copy(whole()); }

std::string InputFile::upper_echo() const {
  std::string text = upper();
  if (text.size() < kept_.size()) text.resize(kept_.size(), ' ');
  return text;
}

bool InputFile::is(std::string_view keyword) const { return recio::same_text(upper(), keyword); }

std::string InputFile::name_line(std::string_view ending) const {
  check_not_keyword("a file name");
  check_file_name_length(whole(), ending);
  // The system would take the name as it stands before a NUL: another file's name.
  if (whole().find('\0') != std::string_view::npos)
    throw ReadError{0, {"A file name cannot hold a NUL character", unseen_character_note(whole())}};
  NOTE_NAMED_FILE(whole(), ending, name_, line_counter_);
  // The messages that name the file (its echo, its open error) show a byte of it that is no
  // UTF-8 as the open error's note names it.
  if (!recio::is_utf8_text(whole())) [[unlikely]]
    recio::show_non_utf8_in_messages();
  return padded_file_name(whole());
}

void InputFile::check_real_range(std::span<const double> values) const {
  if (std::none_of(values.begin(), values.end(), [](double v) { return std::fabs(v) > FLT_MAX; }))
    return;
  // Read as 4-byte reals, the value that overflows is the one named.
  std::vector<float> as_real(values.size());
  const std::string_view beyond = recio::read_list(whole(), std::span<float>(as_real)).not_finite;
  if (!beyond.empty())
    throw ReadError{0, {"The value " + std::string(beyond) +
                        " is beyond the range of the 4-byte reals it is stored in"}};
}

void InputFile::check_not_blank(std::string_view what) const {
  if (whole().empty())
    throw ReadError{0, {"The line is blank; it must give the " + std::string(what)}};
}

namespace {

// The name of value k (from 0) of the targets, numbered within a span of more than one value;
// empty when the names do not reach its target.
std::string value_name(std::span<const recio::ListTarget> targets, ValueNames names, size_t k) {
  size_t first = 0;
  auto name = names.begin();
  for (const recio::ListTarget& target : targets) {
    if (name == names.end()) break;
    if (k < first + target.count()) {
      if (target.count() == 1) return std::string(*name);
      return std::string(*name) + " " + std::to_string(k - first + 1);
    }
    first += target.count();
    ++name;
  }
  return {};
}

}  // namespace

void InputFile::check_empty_word(std::string_view word, std::span<const recio::ListTarget> targets,
                                 ValueNames names) {
  if (std::string reason = empty_word_reason(word, value_name(targets, names, 0)); !reason.empty())
    throw ReadError{0, {std::move(reason)}};
}

void InputFile::check_outcome(const recio::ListReadResult& result,
                              std::span<const recio::ListTarget> targets, ValueNames names,
                              size_t required, std::string_view text, bool blank) {
  if (!result.not_finite.empty()) {
    // A literal NaN or Inf has no digit; a number with digits overflowed its type.
    const std::string value(result.not_finite);
    const bool literal = value.find_first_of("0123456789") == std::string::npos;
    throw ReadError{0, {"The value " + value +
                        (literal ? " is not a finite number"
                                 : " is beyond the range of the number it is read into")}};
  }
  if (result.outcome == recio::ListOutcome::Bad) {
    const bool integer = result.bad_kind == recio::ListTarget::Kind::Int;
    ReadError error{0, {"The value " + std::string(result.bad_value) + " cannot be read as " +
                        (integer ? "an integer" : "a number")}};
    if (std::string note = unseen_character_note(result.bad_value); !note.empty())
      error.detail.push_back(std::move(note));
    throw error;
  }
  const size_t needed = std::min(required, result.values_wanted);
  if (result.first_left_out >= needed) return;
  const std::string missing = value_name(targets, names, result.first_left_out);
  if (blank && !missing.empty())
    throw ReadError{0, {"The line is blank; it must give the " + missing}};
  // An empty cell between commas, not one after the last value (which the line passes over).
  if (std::string reason = empty_cell_reason(text, result.first_left_out, missing); !reason.empty())
    throw ReadError{0, {std::move(reason)}};
  check_value_count(result.values_given, needed, missing);
  // A null value or a slash leaves a value out of a line that gives as many as are needed.
  throw ReadError{0, {"The line leaves out value " + std::to_string(result.first_left_out + 1) +
                      (missing.empty() ? std::string() : ": the " + missing + " is missing")}};
}

std::string InputFile::expected_text(std::span<const recio::ListTarget> targets, ValueNames names) {
  if (names.size() > 0) {
    const std::string first = value_name(targets, names, 0);
    if (!first.empty()) return "the " + first;
  }
  size_t count = 0;
  for (const recio::ListTarget& t : targets) count += t.count();
  return count == 1 ? "a value" : std::to_string(count) + " values";
}

void InputFile::write_read_error(std::string_view heading, std::string_view tail,
                                 const ReadError& error) const {
  const std::vector<std::string> detail = error_detail(error);
  messages_.listing_first([&](int unit) {
    recio::write(unit, "(/,5X,A)", heading);
    recio::write(unit, "(5X,'File name.....: ',A)", name_);
    recio::write(unit, "(5X,'Read error in line ',I5,A)", line_of(error), tail);
    if (error.room > 0)
      recio::write(unit, "(5X,'The count exceeds the room for ',I5,' values')", error.room);
    for (const std::string& line : detail) recio::write(unit, "(5X,A)", line);
  });
}

void InputFile::write_file_error(std::string_view heading, const std::vector<std::string>& lines) const {
  messages_.listing_first([&](int unit) {
    recio::write(unit, "(/,5X,A)", heading);
    recio::write(unit, "(5X,'File name.....: ',A)", name_);
    for (const std::string& line : lines) recio::write(unit, "(5X,A)", line);
  });
}

void InputFile::write_open_error(std::string_view heading, int code) const {
  const std::vector<std::string> why = open_failure_detail();
  messages_.listing_first([&](int unit) {
    recio::write(unit, "(/,5X,A)", heading);
    recio::write(unit, "(5X,'File open Error')");
    recio::write(unit, "(5X,'File name.....: ',A)", name_);
    recio::write(unit, "(5X,'Error code....: ',I5)", code);
    for (const std::string& line : why) recio::write(unit, "(5X,A)", line);
  });
}

namespace {

void write_place(int unit, std::string_view file_name, int line, bool blank) {
  recio::write(unit, "(5X,'File name.....: ',A,/,5X,'Line number...: ',I5,A)",
               recio::trim_right(file_name), line, blank ? " (a blank line)" : "");
}

}  // namespace

void write_unknown_line_block(const MessageUnits& messages, std::string_view heading,
                              std::string_view identifier, std::string_view file_name, int line,
                              bool blank, std::string_view note) {
  messages.screen_first([&](int unit) {
    recio::write(unit, "(/,5X,A)", heading);
    recio::write(unit, "(5X,'Unkown data group Identifier: ',/,5X,'Specified identifier: ',A)",
                 identifier);
    write_place(unit, file_name, line, blank);
    if (!note.empty()) recio::write(unit, "(5X,A)", note);
    recio::write(unit, "()");
  });
}

void write_unused_value_block(const MessageUnits& messages, std::string_view heading,
                              std::string_view file_name, int line, std::string_view reason) {
  messages.screen_first([&](int unit) {
    recio::write(unit, "(/,5X,A,/,5X,'Value not used')", heading);
    write_place(unit, file_name, line, false);
    recio::write(unit, "(5X,A,/)", reason);
  });
}

void InputFile::write_line_place(int unit) const {
  write_place(unit, name_, line_counter_, whole().empty());
}

void InputFile::write_unknown_line_warning(std::string_view heading,
                                           std::string_view identifier) {
  unknown_lines_.push_back(line_counter_);
  write_unknown_line_block(messages_, heading, identifier, name_, line_counter_, whole().empty(),
                           unseen_character_note(whole()));
}

void InputFile::warn_unused_value(std::string_view heading, int line, std::string_view reason) {
  unused_value_lines_.push_back(line);
  write_unused_value_block(messages_, heading, name_, line, reason);
}

void InputFile::warn_unknown_group(std::string_view heading, std::string_view identifier) {
  unknown_lines_.push_back(line_counter_);
  messages_.screen_first([&](int unit) {
    recio::write(unit, "(/,5X,A,/,5X,'Unknown data group identifier : ',A)", heading, identifier);
    write_line_place(unit);
    if (const std::string note = unseen_character_note(whole()); !note.empty())
      recio::write(unit, "(5X,A)", note);
  });
}

std::string InputFile::unknown_lines_text() const {
  constexpr size_t kShown = 20;
  std::string text = "Lines with an unknown data group identifier:";
  for (size_t i = 0; i < unknown_lines_.size() && i < kShown; ++i)
    text += (i == 0 ? " " : ", ") + std::to_string(unknown_lines_[i]);
  if (unknown_lines_.size() > kShown) text += ", ...";
  return text;
}

std::string InputFile::file_name_text() const {
  return "File name.....: " + std::string(recio::trim_right(name_));
}

std::string InputFile::open_failure_text() const {
  const std::string reason = recio::open_failure_reason(unit_);
  return reason.empty() ? std::string() : "System reason.: " + reason;
}

std::vector<std::string> InputFile::open_failure_detail() const {
  std::vector<std::string> detail;
  for (std::string line : {open_failure_text(), folder_searched_text(),
                           file_name_unseen_note(recio::trim_right(name_)), NAMED_IN_TEXT(name_)})
    if (!line.empty()) detail.push_back(std::move(line));
  return detail;
}

AnalysisFailure InputFile::naming_the_file(AnalysisFailure failure) const {
  if (!failure.reported && !failure.detail.empty())
    failure.detail.insert(failure.detail.begin(), file_name_text());
  return failure;
}

}  // namespace reader
