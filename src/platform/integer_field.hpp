#pragma once
// Formatted input of one integer field (an Iw edit): blanks count for nothing, an all-blank
// field reads as 0, an optional sign may stand before the digits.
#include <optional>
#include <string_view>

namespace recio {

// The field's value; nothing when it holds anything else or does not fit an INTEGER.
std::optional<int> read_integer_field(std::string_view field);

}  // namespace recio
