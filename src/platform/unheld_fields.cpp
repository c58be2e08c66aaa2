#include "platform/unheld_fields.hpp"

#include <utility>

namespace recio {
namespace {

std::optional<UnheldFields> noted_fields;
int asterisks_kept = 0;

}  // namespace

void note_unheld_field(UnheldField field) {
  if (!noted_fields) noted_fields = UnheldFields{std::move(field), 0};
  ++noted_fields->count;
}

std::optional<UnheldFields> take_unheld_fields() { return std::exchange(noted_fields, std::nullopt); }

void reset_unheld_fields() { noted_fields.reset(); }

IntegerAsterisksKept::IntegerAsterisksKept() { ++asterisks_kept; }
IntegerAsterisksKept::~IntegerAsterisksKept() { --asterisks_kept; }

bool integer_asterisks_kept() { return asterisks_kept > 0; }

}  // namespace recio
