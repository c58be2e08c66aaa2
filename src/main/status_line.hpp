#pragma once
// One line of the status file: the level label in nine characters, three blanks and the text.
#include <string_view>

// "WARNING :" for a positive level, "NORMAL  :" for 0, "ERROR   :" for a negative one;
// the text without its trailing blanks. Writes nothing for a unit of 0 or less. Every unit
// is then put on disk (the status file, the log, and what stays open for later steps: the
// plot and interface files), so that a run killed later leaves whole every step it had ended.
void STATUS_LINE(int level, int unit, std::string_view text);
