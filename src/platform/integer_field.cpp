/*
 * Gathers sign and digits in a single pass over the field, so "- 1 2" gives -12.
 */
#include "platform/integer_field.hpp"

#include <cstdint>
#include <limits>

namespace recio {

std::optional<int> read_integer_field(std::string_view field) {
  int64_t value = 0;
  int sign = 1;
  bool sign_allowed = true;
  for (char c : field) {
    if (c == ' ') continue;
    if ((c == '-' || c == '+') && sign_allowed) {
      sign = c == '-' ? -1 : 1;
    } else if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      // Lets 2147483648 through, since a minus sign makes it valid, and stops long digit strings
      // before `value` can overflow.
      if (value > int64_t{std::numeric_limits<int>::max()} + 1) return std::nullopt;
    } else {
      return std::nullopt;
    }
    sign_allowed = false;
  }
  value *= sign;
  // Catches 2147483648 without a minus.
  if (value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace recio
