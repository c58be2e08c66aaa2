#pragma once
// The check, before the first analysis, that no file the run reads is a file it writes.
#include <string_view>

#include "framework/run_file_list.hpp"
#include "main/run_setup.hpp"

// Adds the main input file and the data files it names, each as its reader will open it. A
// conditions file that the histogram converter of this run writes is no input.
void ADD_MAIN_INPUT_FILES(const RunSetup& s, std::string_view main_input_path, RunFileList& files);

// Whether the conditions file of the fatigue analysis is the one the run's histogram
// converter writes.
bool CONDITIONS_MADE_BY_RUN(const RunSetup& s);

// 0 when every name of `files` is within the system's limits and no input is one of the
// outputs (by name, or the same file through a link or another spelling), an output that an
// earlier step writes for it to read back aside. Otherwise -1, with the first name too long
// (its kind, name and reason), or the first such input (its kind and its name as given) and
// the output, named in listing_unit; nothing else is written or touched.
int CHECK_RUN_FILES(const RunFileList& files, int listing_unit);
