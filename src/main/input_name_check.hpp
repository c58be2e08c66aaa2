#pragma once
// The check, before a run writes anything after its main input, that no input file it will
// read is a file it writes: the main input file and the data files it names, each taken as
// its reader will open it.
#include <string_view>

#include "main/run_setup.hpp"

// 0 when every input file is clear of the run's output and working files. Otherwise -1,
// with the input file (its kind and its name as given) and the output file named in listing_unit;
// nothing else is written or touched. main_input_path is the path the main input file was
// opened with.
int CHECK_INPUT_FILE_NAMES(const RunSetup& s, std::string_view main_input_path, int listing_unit);
