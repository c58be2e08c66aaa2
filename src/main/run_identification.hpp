#pragma once
// What the log says of the run under its title banner: the program's build, the main input
// file, and the data files that the main input names for the run to read, so that a log tells
// which files made its results.
#include <span>
#include <string_view>

#include "framework/run_file_list.hpp"

// "Build" (as quelta -v shows it) and "Main input file": the main input file as the run
// opened it, or as it was given where it could not be opened.
void write_run_identification(int listing_unit, std::string_view main_input);

// A line "Data file" for each of data_files (the data files that the main input names, as
// RUN_DATA_FILES gives them): its name as the run opens it (FOLDER in front where its reader
// puts it) and what it is ("(the cross-section data file)"); then the empty line that ends the
// identification.
void write_data_file_lines(int listing_unit, std::span<const RunFile> data_files);
