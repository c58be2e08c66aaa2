#pragma once
// Assignment into a fixed-length text: the text cut to the destination's length, the rest
// of the destination blanked.
#include <algorithm>
#include <string>
#include <string_view>

inline void copy_padded(std::string& dest, std::string_view text) {
  const size_t n = std::min(text.size(), dest.size());
  std::copy_n(text.data(), n, dest.begin());
  std::fill(dest.begin() + static_cast<std::ptrdiff_t>(n), dest.end(), ' ');
}
