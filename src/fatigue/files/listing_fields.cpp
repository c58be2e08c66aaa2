/*
 * Left-pads an integer's digits to a field width, comparing lengths first because the unsigned
 * subtraction would wrap.
 */
#include "fatigue/files/listing_fields.hpp"

#include <string>

std::string full_int_text(int64_t value, int width) {
  const std::string digits = std::to_string(value);
  const size_t w = static_cast<size_t>(width);
  return digits.size() >= w ? digits : std::string(w - digits.size(), ' ') + digits;
}
