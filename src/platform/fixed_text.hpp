#pragma once
// Fixed-length, blank-padded texts: a CHARACTER*n is a std::string of exactly n characters.
// Comparisons ignore trailing blanks; only the letters a-z change case.
#include <string>
#include <string_view>

namespace recio {

// The text cut or blank-padded to n characters.
std::string fixed(std::string_view text, size_t n);
// Assigns into a fixed-length text, keeping its length.
void assign_fixed(std::string& dest, std::string_view text);
// The text without trailing blanks.
std::string_view trim_right(std::string_view text);
// The length without trailing blanks (0 for an all-blank text).
size_t len_trim(std::string_view text);
// Upper-cases the letters a-z in place; nothing else changes.
void upper_az(std::string& text);
std::string upper_az_copy(std::string_view text);
// Equal as blank-padded texts (trailing blanks never matter).
bool same_text(std::string_view a, std::string_view b);

}  // namespace recio
