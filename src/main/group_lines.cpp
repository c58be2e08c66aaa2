/*
 * Reads one group's lines from the shared main input, testing each against is_keyword_ before the
 * group takes it as data. The keyword line must be current at construction, when its text and
 * number are kept for the messages.
 */
#include "main/group_lines.hpp"

GroupLines::GroupLines(reader::InputFile& file, bool (*is_keyword)(std::string_view upper_line))
    : in(file), is_keyword_(is_keyword), group_(file.upper()), group_line_(file.line_number()) {}

void GroupLines::next(std::string_view expected) {
  in.next();
  const std::string line = in.upper();
  if (!is_keyword_(line)) return;
  throw reader::ReadError{0, {"The line is the keyword " + line + ", where " + group_ + " (line " +
                              std::to_string(group_line_) + ") expects " + std::string(expected)}};
}

// On false the keyword line stays current, ready for the next group.
bool GroupLines::next_if_data() {
  in.next();
  return !is_keyword_(in.upper());
}

void GroupLines::ends_at_zero_count(std::string_view what) {
  zero_count_note_ = "Line " + std::to_string(in.line_number()) + " gives 0 " + std::string(what) + ": " + group_ +
                     " (line " + std::to_string(group_line_) + ") reads no list of them, so this line is not read as data";
}
