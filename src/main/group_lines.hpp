#pragma once
// The lines of one group of the main input, read from its keyword line on. The main input's
// InputFile knows its keywords (InputFile::set_keywords) and notes each keyword line as the
// group of the lines after it, so that a keyword is never read as a value or a name: a group
// whose data line was left out, or a count that asks for more lines than the group gives, is a
// read error at the keyword's line that names the group, the keyword and what the group
// expected there; a group whose data line may be left out takes the keyword as the next group's.
#include <string_view>

#include "framework/reader/input_file.hpp"

class GroupLines {
 public:
  // in: the main input, its current line the group's keyword line, its keywords set;
  // is_keyword: the same keyword test, for the lines a group may leave out.
  GroupLines(reader::InputFile& in, reader::InputFile::KeywordTest is_keyword);

  // The main input, its current line the last line the group read.
  reader::InputFile& in;

  // Reads the group's next data line, which gives `expected` ("the number of modes"). A line
  // that is a keyword of the main input throws reader::ReadError at that line: "The line is the
  // keyword END, where MODAL DAMPING PLOT (line 27) expects the number of modes".
  void next(std::string_view expected);
  // Reads the next line of a group whose one data line may be left out; false when that line
  // is a keyword (the group's values keep their defaults, and the line begins the next group).
  bool next_if_data();

 private:
  reader::InputFile::KeywordTest is_keyword_;
};
