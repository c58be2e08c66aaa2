#pragma once
// A data file that a group of the main input names, as its reader gets it: the one place of
// the rule that a blank name stands for the main input file. The reader then gets the path
// that file was opened with and file flag 0, and opens it as it stands; any other name comes
// with flag 1, and the reader puts FOLDER in front of it.
#include <string>

struct DataFile {
  std::string name;  // as the reader is handed it: the main input's path for flag 0
  int flag = 1;      // 1: a file of its own; 0: the main input file
  // The file as the reader opens it: FOLDER in front for flag 1, the name as it stands for 0.
  std::string path() const;
};

// given: the name as the group gave it; main_input_path: the path the main input file was
// opened with.
DataFile DATA_FILE(const std::string& given, const std::string& main_input_path);
