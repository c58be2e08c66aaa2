#include "main/group_lines.hpp"

GroupLines::GroupLines(reader::InputFile& file, reader::InputFile::KeywordTest is_keyword)
    : in(file), is_keyword_(is_keyword) {}

void GroupLines::next(std::string_view expected) {
  in.next();
  in.check_not_keyword(expected);
}

bool GroupLines::next_if_data() {
  in.next();
  return !is_keyword_(in.upper());
}

void GroupLines::ends_at_zero_count(std::string_view what) {
  zero_count_note_ = "Line " + std::to_string(in.line_number()) + " gives 0 " + std::string(what) + ": " + in.group() +
                     " (line " + std::to_string(in.group_line()) + ") reads no list of them, so this line is not read as data";
}
