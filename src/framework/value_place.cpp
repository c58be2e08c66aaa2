/*
 * Words an input place for messages, putting the column in front only when it is known.
 */
#include "framework/value_place.hpp"

#include "platform/fixed_text.hpp"

std::string ValuePlace::text() const {
  if (!known()) return {};
  std::string text = "line " + std::to_string(line) + " of " + std::string(recio::trim_right(file));
  if (column > 0) text.insert(0, "column " + std::to_string(column) + " of ");
  return text;
}
