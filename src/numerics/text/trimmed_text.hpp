#pragma once
// A blank-padded text without its trailing blanks.
#include <string_view>

inline std::string_view trimmed_text(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}
