#pragma once
// Puts the run's FOLDER_PATH in front of a data file name, with exactly one backslash
// between the two.
#include <string>

// Unchanged when FOLDER_PATH or the name is blank. The name keeps at least its length
// (blank-padded); a longer result is kept whole, never cut.
void ADD_FOLDER_PATH(std::string& name);
