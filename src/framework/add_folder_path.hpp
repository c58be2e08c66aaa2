#pragma once
// Puts the run's FOLDER_PATH in front of a data file name, with exactly one backslash
// between the two.
#include <string>

// Unchanged when FOLDER_PATH or the name is blank. The name keeps at least its length
// (blank-padded); a longer result is kept whole, never cut.
void ADD_FOLDER_PATH(std::string& name);

// The name a data reader opens, given its file flag and name: a file of its own (flag 1) with
// FOLDER_PATH in front, the main input file (flag 0, name the path it was opened with) as it
// stands.
std::string DATA_FILE_PATH(int file_flag, const std::string& name);
