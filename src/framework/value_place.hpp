#pragma once
// Where an input gives a value: its file as the input named it, its line and, where the reader
// knows it, its column. Messages that name a value or the line of a group name its place by
// text() alone, so that every message words a place the same way.
#include <string>

struct ValuePlace {
  std::string file;  // as the input gave it (trailing blanks are not part of the name)
  int line = 0;      // 0: no line of the input gives the value
  int column = 0;    // 0: not known

  bool known() const { return line > 0; }
  // "line 16 of riser.inp", "column 12 of line 16 of riser.inp" where the column is known;
  // empty for a place without a line.
  std::string text() const;

  bool operator==(const ValuePlace&) const = default;
};
