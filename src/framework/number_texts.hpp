#pragma once
// Decimal texts of numbers: left-adjusted in a fixed-length text, or right-adjusted in a field
// that never overflows into asterisks.
#include <cstdint>
#include <string>

// The decimal text of value ("-" for negatives, no "+", no leading blanks), blank-padded to
// the text's length; length is its number of characters. A text too short for the digits is
// lengthened to hold them, so no digit is ever cut.
void INT_TO_TEXT(int value, std::string& text, int& length);

// The free-format text of a REAL value (9 significant digits, as free-format output writes
// it), left-adjusted in the text like INT_TO_TEXT.
void REAL_TO_TEXT(float value, std::string& text, int& length);

// The decimal digits of the value right-adjusted in width characters, as an Iw field writes
// them, or the digits alone when they need more room (a count or a number printed in full
// where its field is too narrow); written through an A edit descriptor.
std::string full_int_text(int64_t value, int width);
