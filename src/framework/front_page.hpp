#pragma once
// The front page at the head of the message log: the family banner, the program name in
// block letters inside a box of asterisks, the title and the run's identification block.
#include <string_view>

// Composes the page for PAGEFORMAT ("NONE", "SHORT", "SHORT/SMALL", "NARROW",
// "NARROW/SMALL", "LONG", "WIDE"; anything else the long page in a batch run and the short
// one otherwise) and writes it to UNIT.
void WRITE_FRONT_PAGE(int unit, std::string_view name, std::string_view title,
                      std::string_view version, std::string_view implupd, std::string_view notes,
                      std::string_view reldate, std::string_view pageformat);
