#pragma once
// The message block of a store lookup whose identifier is not in the key list.
#include <string_view>

// Writes the block for a message unit of 0 or more; routine is the caller's name. The block
// names the file open on unit (the store's series or distribution file), not the unit.
void write_identifier_not_found(int message_unit, std::string_view routine, int unit,
                                std::string_view identifier);
