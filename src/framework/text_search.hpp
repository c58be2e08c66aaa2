#pragma once
// Searching fixed-length texts. Texts are equal when they are equal after the shorter is
// padded with blanks; letter case counts.
#include <string>
#include <string_view>

// Position (1-based) of the first of list[0..n-1] that equals text, 0 when none does.
void FIND_IN_LIST(const std::string* list, int n, std::string_view text, int& index);

// First and last (1-based) non-blank positions of a text; both 0 for a blank text.
void NONBLANK_EXTENT(std::string_view text, int& first, int& last);

// Position (1-based) in text of the pattern's core (from its first to its last non-blank
// character, inner blanks kept), 0 when absent. A blank pattern gives 1 for a blank text
// and 0 otherwise.
int INDEX_TRIMMED(std::string_view text, std::string_view pattern);
