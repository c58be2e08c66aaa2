#include "platform/utf8_text.hpp"

#include <algorithm>

namespace recio {

namespace {

inline bool continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

size_t utf8_character_length(std::string_view text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return 1;
  // The continuation bytes a lead byte takes, and the range of the first of them that keeps
  // the form shortest and the code point within U+10FFFF and outside the surrogates.
  size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  const auto second = static_cast<unsigned char>(text[1]);
  if (second < low || second > high) return 0;
  for (size_t k = 2; k < length; ++k)
    if (!continuation(static_cast<unsigned char>(text[k]))) return 0;
  return length;
}

size_t utf8_characters(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++count) i += std::max<size_t>(utf8_character_length(text.substr(i)), 1);
  return count;
}

bool is_utf8_text(std::string_view text) {
  // ASCII, most of every text, a byte at a time without a call.
  for (size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const size_t length = utf8_character_length(text.substr(i));
    if (length == 0) return false;
    i += length;
  }
  return true;
}

void replace_non_utf8_bytes(std::string& text) {
  if (is_utf8_text(text)) return;
  std::string shown;
  shown.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size();) {
    const size_t length = utf8_character_length(std::string_view(text).substr(i));
    if (length == 0) {
      shown += "\xEF\xBF\xBD";
      ++i;
    } else {
      shown.append(text, i, length);
      i += length;
    }
  }
  text.swap(shown);
}

}  // namespace recio
