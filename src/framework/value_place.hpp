#pragma once
// Where an input gives a value: its file as the input named it, its line and, where the reader
// knows it, its column. Messages that name a value or the line of a group name its place by
// text() alone, so that every message words a place the same way.
#include <string>

struct ValuePlace {
  std::string file;  // as the input gave it (trailing blanks are not part of the name); empty:
                     // the file that the message names already
  int line = 0;      // 0: no line of the input gives the value
  int column = 0;    // 0: not known

  bool known() const { return line > 0; }
  // "line 16 of riser.inp", "column 12 of line 16 of riser.inp" where the column is known,
  // "line 16" without a file; empty for a place without a line.
  std::string text() const;

  bool operator==(const ValuePlace&) const = default;
};

// A value with the place the input gives it (none: a default, or a value of no line), so that
// a message that names the value names its place from the value itself. The reader toolkit
// reads one as a target of a line's values (reader::InputFile::values), its place that line;
// a value that an error may name is added as one such field.
template <class T>
struct Placed {
  T value{};
  ValuePlace place = {};
};
