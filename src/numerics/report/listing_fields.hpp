#pragma once
// Integer fields of the listings that never overflow into asterisks: a count or a number
// (case, condition, bin) is printed in full even where its field is too narrow.
#include <cstdint>
#include <string>

// The decimal digits of the value right-adjusted in width characters, as an Iw field writes
// them, or the digits alone when they need more room; written through an A edit descriptor.
std::string full_int_text(int64_t value, int width);

// The column label of a load case as ('case',I4,2X) writes it, 10 characters; a case number
// of five digits or more is written in full, the label then at least 10 characters long.
std::string case_label(int64_t icase);
