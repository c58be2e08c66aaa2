#pragma once
// The fields of formatted output that did not hold their values: a value that is not a finite
// number (the field shows "NaN", "Infinity" or "Inf"), or a finite value too wide for a field
// whose columns stay fixed (the field shows asterisks). The format interpreter notes every such
// field here, whatever file it goes to and whether or not its writer checks the value, so that
// the run can make it an error of the step that wrote it instead of a result passed off as
// good. A finite value too wide for a field of a listing is written in full and is no such
// field (OpenOptions::listing).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace recio {

enum class UnheldValue { NotFinite, TooWide };

struct UnheldField {
  UnheldValue value = UnheldValue::NotFinite;
  std::string file;    // the file as the program named it; empty: a text formatted in memory
  std::string record;  // the record as far as the field, the field included
  size_t column = 0;   // the field's first column (from 1)
  std::string edit;    // its edit descriptor ("F8.3"), or "list-directed"
};

// Keeps the field when it is the first one since the last take.
void note_unheld_field(UnheldField field);
// The first field noted since the start, the last take or the last reset, which it forgets,
// with the count of fields noted in that time.
struct UnheldFields {
  UnheldField first;
  long long count = 0;
};
std::optional<UnheldFields> take_unheld_fields();
// Forgets every noted field (tests, and reset_units).
void reset_unheld_fields();

// While an object lives, an integer too wide for its Iw field is written as asterisks in every
// file and is not noted: the two-column layer and component numbers of the tables that show
// a number above 99 as "**" by design. Objects nest.
class IntegerAsterisksKept {
 public:
  IntegerAsterisksKept();
  ~IntegerAsterisksKept();
  IntegerAsterisksKept(const IntegerAsterisksKept&) = delete;
  IntegerAsterisksKept& operator=(const IntegerAsterisksKept&) = delete;
};
// Whether such an object lives.
bool integer_asterisks_kept();

}  // namespace recio
