#pragma once
// Decimal texts of numbers, left-adjusted in a fixed-length text.
#include <string>

// The decimal text of value ("-" for negatives, no "+", no leading blanks), blank-padded to
// the text's length; length is its number of characters. A text too short for the digits is
// lengthened to hold them, so no digit is ever cut.
void INT_TO_TEXT(int value, std::string& text, int& length);

// The free-format text of a REAL value (9 significant digits, as free-format output writes
// it), left-adjusted in the text like INT_TO_TEXT.
void REAL_TO_TEXT(float value, std::string& text, int& length);
