#include "platform/fixed_text.hpp"

#include <cstdint>
#include <cstring>

namespace recio {

std::string fixed(std::string_view text, size_t n) {
  std::string s(text.substr(0, n));
  s.resize(n, ' ');
  return s;
}

void assign_fixed(std::string& dest, std::string_view text) {
  const size_t n = dest.size();
  const size_t k = text.size() < n ? text.size() : n;
  // Copy first: text may view dest itself.
  std::string s(text.substr(0, k));
  s.resize(n, ' ');
  dest.swap(s);
}

std::string_view trim_right(std::string_view text) { return text.substr(0, len_trim(text)); }

size_t len_trim(std::string_view text) {
  // Fixed-length texts are mostly trailing blanks: step over them eight at a time.
  constexpr uint64_t kEightBlanks = 0x2020202020202020ull;
  size_t n = text.size();
  while (n >= 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + n - 8, 8);
    if (word != kEightBlanks) break;
    n -= 8;
  }
  while (n > 0 && text[n - 1] == ' ') --n;
  return n;
}

void upper_az(std::string& text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

std::string upper_az_copy(std::string_view text) {
  std::string s(text);
  upper_az(s);
  return s;
}

bool same_text(std::string_view a, std::string_view b) { return trim_right(a) == trim_right(b); }

}  // namespace recio
