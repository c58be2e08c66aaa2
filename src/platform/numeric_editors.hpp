#pragma once
// The numeric and text edits of the format interpreter and of free-format output. Each
// appends one field to a record. Digits come from the exact binary value, rounded to
// nearest with ties to even. A numeric edit returns false when its field does not hold the
// value as a number: asterisks (too wide), or the text of an Infinity or a NaN.
#include <cstdint>
#include <string>
#include <string_view>

namespace recio::detail {

// Iw (w = 0: as few characters as the value needs). Asterisks when w is too narrow.
bool edit_integer(std::string& out, int32_t v, int w);
// Fw.d and Ew.d of a REAL or DOUBLE value (a REAL widens to double exactly), after `lead`
// blanks (the nX edits before the field), which go into the record with the field at once.
bool edit_fixed(std::string& out, double x, int w, int d, int lead = 0);
bool edit_exponent(std::string& out, double x, int w, int d, int lead = 0);
// Gw.d, after `lead` blanks. The choice between fixed and exponent form is made as gfortran
// makes it, with boundaries computed in the value's own precision, so REAL and DOUBLE differ
// here.
bool edit_general(std::string& out, float x, int w, int d, int lead = 0);
bool edit_general(std::string& out, double x, int w, int d, int lead = 0);
// A (w = 0: the whole text) and Aw: a longer text is cut, a shorter one right-justified.
void edit_text(std::string& out, std::string_view s, int w);

// Free-format fields, each without the separator blank in front: INTEGER as I11, REAL in
// 16 and DOUBLE in 25 characters with 9 and 17 significant digits (false: an Infinity or a
// NaN).
void free_integer(std::string& out, int32_t v);
bool free_real(std::string& out, float x);
bool free_double(std::string& out, double x);

}  // namespace recio::detail
