#pragma once
// Case files for the differential test of the format interpreter and the free-format writer
// against gfortran. A case file holds, line by line:
//   # a comment, or an empty line
//   set NAME v1 v2 ...          a named list of values, used as $NAME on value lines
//   layout (edit list)          starts a case written through the edit list
//   free                        starts a case written free-format
//   i|r|d v1 v2 ...             INTEGER, REAL or DOUBLE values (inf, -inf, nan, -0 allowed)
//   t |text|                    one text item: everything between the first and last '|'
// The values of a case are its items, in order.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/item.hpp"

namespace layout_cases {

struct Value {
  char type;  // 'i', 'r', 'd' or 't'
  int32_t i = 0;
  float r = 0;
  double d = 0;
  std::string t;
};

struct Case {
  int line = 0;            // line of the case in its file
  bool free = false;       // free-format instead of an edit list
  std::string edit_list;
  std::vector<Value> values;
};

// Reads a case file; on a malformed line sets error to "file:line: what" and returns what
// was read so far.
std::vector<Case> read_case_file(const std::string& path, std::string& error);

// The records this layer writes for a case.
std::vector<std::string> our_records(const Case& c);

// A Fortran program that writes every case to the file out_name, each case followed by a
// record holding kCaseEnd. REAL and DOUBLE values are handed over as exact bit patterns.
std::string fortran_program(const std::vector<Case>& cases, const std::string& out_name);

inline const char* const kCaseEnd = "@@@ end of case @@@";

}  // namespace layout_cases
