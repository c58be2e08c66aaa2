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
