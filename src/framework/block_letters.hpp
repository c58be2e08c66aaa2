#pragma once
// Texts drawn in large letters, seven rows high, from a built-in font of the letters A-Z,
// the digits, "." and blank.
#include <string>
#include <string_view>

// Draws TEXT into the 7 ROWS (all of one length) with MARK's first character; glyphs stand
// two columns apart. WIDTH is the number of columns used. A character outside the font is
// skipped; the drawing stops at the first glyph that does not fit.
void BLOCK_LETTERS(std::string_view text, std::string_view mark, std::string* rows, int& width);
// OUT becomes the first character of IN, a-z made upper case.
void UPPER_CHAR(char& out, std::string_view in);
