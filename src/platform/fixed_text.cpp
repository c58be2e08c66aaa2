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
  // Eight bytes at a time (every input line's keyword test comes here): in each byte whose
  // high bit is clear, the low seven bits plus 0x1F set the high bit from 'a' on and plus 0x05
  // from '{' on, with no carry into the next byte; the letters a-z lose their 0x20.
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHigh = 0x80 * kOnes;
  char* c = text.data();
  const size_t n = text.size();
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, c + i, 8);
    const std::uint64_t low = w & ~kHigh;
    const std::uint64_t from_a = low + (0x80 - 'a') * kOnes;
    const std::uint64_t after_z = low + (0x80 - 'z' - 1) * kOnes;
    const std::uint64_t letters = from_a & ~after_z & ~w & kHigh;
    w ^= letters >> 2;
    std::memcpy(c + i, &w, 8);
  }
  for (; i < n; ++i)
    if (c[i] >= 'a' && c[i] <= 'z') c[i] = static_cast<char>(c[i] - 'a' + 'A');
}

std::string upper_az_copy(std::string_view text) {
  std::string s(text);
  upper_az(s);
  return s;
}

bool same_text(std::string_view a, std::string_view b) { return trim_right(a) == trim_right(b); }

}  // namespace recio
