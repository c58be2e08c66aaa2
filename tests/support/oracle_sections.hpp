#pragma once
// Reference files written by the gfortran oracle programs: a title line, then lines of
// hexadecimal words (8 digits for a 4-byte value, 16 for an 8-byte one) up to the next title.
#include <cstdint>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "file_text.hpp"

inline bool is_hex_word(const std::string& w) {
  return (w.size() == 8 || w.size() == 16) &&
         w.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

// Section title -> the hexadecimal words that follow it.
inline std::map<std::string, std::vector<std::string>> read_hex_sections(const std::string& path) {
  std::map<std::string, std::vector<std::string>> out;
  std::string section;
  for (const std::string& line : file_lines(path)) {
    std::istringstream words(line);
    std::string w;
    if (!(words >> w)) continue;
    if (!is_hex_word(w)) {
      section = line;
      continue;
    }
    do out[section].push_back(w);
    while (words >> w);
  }
  return out;
}

inline float float_of_hex(const std::string& hex) {
  const uint32_t u = static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}

inline double double_of_hex(const std::string& hex) {
  const uint64_t u = std::stoull(hex, nullptr, 16);
  double d;
  std::memcpy(&d, &u, 8);
  return d;
}

inline int int_of_hex(const std::string& hex) {
  return static_cast<int>(static_cast<uint32_t>(std::stoul(hex, nullptr, 16)));
}
