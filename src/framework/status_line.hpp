#pragma once
// One line of the status file: the level label in nine characters, three blanks and the text.
#include <string>
#include <string_view>
#include <vector>

// "WARNING :" for a positive level, "NORMAL  :" for 0, "ERROR   :" for a negative one;
// the text without its trailing blanks. Writes nothing for a unit of 0 or less. The line is the
// step's last word: every other unit is first handed to the OS (the log, and what stays open
// for later steps: the plot and interface files), then the line is written and its unit handed
// on, so that a status line never stands in the file before what its step wrote, and a run
// killed at any moment leaves whole every step its status file names. The text of a positive
// level is kept (WARNING_STATUS_TEXTS), whatever the unit.
void STATUS_LINE(int level, int unit, std::string_view text);

// The texts of the status lines of a positive level since the last RESET_STATUS_LINES, in
// the order they were given, without their trailing blanks.
const std::vector<std::string>& WARNING_STATUS_TEXTS();
// Forgets the warnings kept: at the start of a run, and in reset_run_state (a run's warnings
// are its own: the line that ends the next run in the process names only that run's).
void RESET_STATUS_LINES();
