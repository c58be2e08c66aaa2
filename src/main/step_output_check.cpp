#include "main/step_output_check.hpp"

#include <string>

#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

// The status of a step or read whose output holds a field that does not hold its value.
constexpr int kUnheldField = -1;
// The longest part of the field's line that the block shows (the end of it, with the field).
constexpr size_t kShownLine = 160;

std::string place(std::string_view label, std::string_view value) {
  std::string line(label);
  line.resize(20, '.');
  return line + ": " + std::string(value);
}

}  // namespace

void StepOutputCheck::check(int listing_unit, int& status) {
  const auto fields = watch_.take();
  if (!fields || status < 0) return;
  status = kUnheldField;
  if (listing_unit < 0) return;
  const recio::UnheldField& f = fields->first;
  std::string line(recio::trim_right(f.record));
  if (line.size() > kShownLine) line = "..." + line.substr(line.size() - kShownLine);
  const int u = listing_unit;
  recio::write(u, "(/,5X,A)", "** Error: a value that its file cannot hold **");
  recio::write(u, "(5X,A)",
               f.value == recio::UnheldValue::NotFinite
                   ? "A value written is not a finite number"
                   : "A value written is too wide for its field, whose columns a later program reads");
  recio::write(u, "(5X,A)", place("File", f.file.empty() ? "(a text formatted by the program)" : f.file));
  recio::write(u, "(5X,A)", place("Field", f.edit + " from column " + std::to_string(f.column)));
  recio::write(u, "(5X,A)", place("Line", line));
  if (fields->count > 1)
    recio::write(u, "(5X,A)", place("Such fields", std::to_string(fields->count)));
}
