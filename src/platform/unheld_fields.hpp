#pragma once
// The fields of formatted output that did not hold their values: a value that is not a finite
// number (the field shows "NaN", "Infinity" or "Inf"), or a finite value too wide for a field
// whose columns stay fixed (the field shows asterisks). The format interpreter notes every such
// field, whatever file it goes to and whether or not its writer checks the value, with the
// watch of the work that wrote it (a read, a step of the run), so that the run can make it an
// error of that read or step instead of a result passed off as good. A finite value too wide
// for a field of a listing is written in full and is no such field (OpenOptions::listing).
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

// The first field noted in a watch, with the count of fields noted there.
struct UnheldFields {
  UnheldField first;
  long long count = 0;
};

// Watches the fields noted while it lives and no watch made after it lives: each read and each
// step of a run has its own, so that what one wrote is never found by, or blamed on, another.
// Watches nest; a watch that ends with fields not taken hands them to the one it was made
// within. A field noted while no watch lives belongs to no work that could answer for it and is
// not kept.
class UnheldFieldWatch {
 public:
  UnheldFieldWatch();
  ~UnheldFieldWatch();
  UnheldFieldWatch(const UnheldFieldWatch&) = delete;
  UnheldFieldWatch& operator=(const UnheldFieldWatch&) = delete;

  // The fields noted in this watch since it began or was last taken; the watch forgets them.
  std::optional<UnheldFields> take();

 private:
  friend void note_unheld_field(UnheldField field);
  void add(UnheldField field);
  void add(UnheldFields fields);

  UnheldFieldWatch* outer_;
  std::optional<UnheldFields> fields_;
};

// Notes the field with the innermost watch (kept when it is the first one there).
void note_unheld_field(UnheldField field);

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
