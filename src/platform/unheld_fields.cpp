/*
 * Links the live watches into a chain through outer_ and hands each noted field to the innermost,
 * which keeps the first and counts them all.
 */
#include "platform/unheld_fields.hpp"

#include <utility>

namespace recio {
namespace {

UnheldFieldWatch* innermost_watch = nullptr;
int asterisks_kept = 0;

}  // namespace

UnheldFieldWatch::UnheldFieldWatch() : outer_(std::exchange(innermost_watch, this)) {}

UnheldFieldWatch::~UnheldFieldWatch() {
  // Watches must end in the reverse order of their making, or this would restore a pointer to a
  // dead one.
  innermost_watch = outer_;
  if (fields_ && outer_ != nullptr) outer_->add(std::move(*fields_));
}

std::optional<UnheldFields> UnheldFieldWatch::take() { return std::exchange(fields_, std::nullopt); }

void UnheldFieldWatch::add(UnheldField field) {
  if (!fields_) fields_ = UnheldFields{std::move(field), 0};
  ++fields_->count;
}

void UnheldFieldWatch::add(UnheldFields fields) {
  const long long count = fields.count;
  // A first field already kept here stays: 2 counted here and 3 handed over give 5.
  if (!fields_) fields_ = UnheldFields{std::move(fields.first), 0};
  fields_->count += count;
}

void note_unheld_field(UnheldField field) {
  if (innermost_watch != nullptr) innermost_watch->add(std::move(field));
}

IntegerAsterisksKept::IntegerAsterisksKept() { ++asterisks_kept; }
IntegerAsterisksKept::~IntegerAsterisksKept() { --asterisks_kept; }

bool integer_asterisks_kept() { return asterisks_kept > 0; }

}  // namespace recio
