#pragma once
// Integer fields of the fatigue listings that never overflow into asterisks: a count or a
// number (case, condition, bin) is printed in full even where its field is too narrow.
#include <cstdint>
#include <string>

// The decimal digits of the value right-adjusted in width characters, as an Iw field writes
// them, or the digits alone when they need more room; written through an A edit descriptor.
std::string full_int_text(int64_t value, int width);
