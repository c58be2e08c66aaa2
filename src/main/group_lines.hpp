#pragma once
// The lines of one group of the main input, read from its keyword line on. A data line that
// the group reads is taken only when it is no keyword of the main input, so that a keyword is
// never read as a value: a group whose data line was left out, or a count that asks for more
// lines than the group gives, is a read error at the keyword's line that names the group, the
// keyword and what the group expected there; a group whose data line may be left out takes the
// keyword as the next group's.
#include <string>
#include <string_view>

#include "framework/reader/input_file.hpp"

class GroupLines {
 public:
  // in: the main input, its current line the group's keyword line; is_keyword: whether a line,
  // upper-cased without trailing blanks (InputFile::upper), is a keyword of the main input.
  GroupLines(reader::InputFile& in, bool (*is_keyword)(std::string_view upper_line));

  // The main input, its current line the last line the group read.
  reader::InputFile& in;

  // Reads the group's next data line, which gives `expected` ("the number of modes"). A line
  // that is a keyword of the main input throws reader::ReadError at that line: "The line is the
  // keyword END, where MODAL DAMPING PLOT (line 27) expects the number of modes".
  void next(std::string_view expected);
  // Reads the next line of a group whose one data line may be left out; false when that line
  // is a keyword (the group's values keep their defaults, and the line begins the next group).
  bool next_if_data();

  // The group ends at a count of 0 in its current line (what: the list it counts, "usage
  // factors"), so that it reads no list line. The line after the group, which begins the next
  // group, is read as no data of this one: where it is a line of values (a list left after its
  // count was set to 0), its warning says so with list_after_zero_count_note.
  void ends_at_zero_count(std::string_view what);
  // For a line of values after the group: "Line 31 gives 0 usage factors: STRESS TABULATION
  // (line 27) reads no list of them, so this line is not read as data"; empty unless the group
  // ended at a count of 0.
  const std::string& list_after_zero_count_note() const { return zero_count_note_; }

 private:
  bool (*is_keyword_)(std::string_view upper_line);
  std::string group_;  // the group's keyword line, upper-cased
  int group_line_;
  std::string zero_count_note_;
};
