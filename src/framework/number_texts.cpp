/*
 * Forms number texts without ever cutting a digit: the left-adjusted ones share a helper that
 * lengthens a short destination, and the right-adjusted one outgrows its width.
 */
#include "framework/number_texts.hpp"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "platform/layout.hpp"

namespace {

// With -42 and a text of six characters, text becomes "-42   " and length 3. value_text must not
// point into text, whose resize may move its characters.
void put_left_adjusted(std::string_view value_text, std::string& text, int& length) {
  const size_t first = value_text.find_first_not_of(' ');
  const size_t last = value_text.find_last_not_of(' ');
  const std::string_view core =
      first == std::string_view::npos ? std::string_view() : value_text.substr(first, last - first + 1);
  if (text.size() < core.size()) text.resize(core.size(), ' ');
  std::copy(core.begin(), core.end(), text.begin());
  std::fill(text.begin() + static_cast<std::ptrdiff_t>(core.size()), text.end(), ' ');
  length = static_cast<int>(core.size());
}

}  // namespace

void INT_TO_TEXT(int value, std::string& text, int& length) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  // to_chars writes no terminating NUL, so the length comes from its end pointer.
  put_left_adjusted(std::string_view(digits, static_cast<size_t>(result.ptr - digits)), text, length);
}

void REAL_TO_TEXT(float value, std::string& text, int& length) {
  put_left_adjusted(recio::free_format_text(value), text, length);
}

// Width must not be negative, as it is converted to an unsigned size. 42 in width 5 gives "   42";
// 123456 gives all six digits.
std::string full_int_text(int64_t value, int width) {
  const std::string digits = std::to_string(value);
  const size_t w = static_cast<size_t>(width);
  return digits.size() >= w ? digits : std::string(w - digits.size(), ' ') + digits;
}
