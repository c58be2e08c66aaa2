#pragma once
// What the scans of the extreme and the composite-pipe extreme analysis data share: the files
// of the conditions.
#include "framework/run_file_list.hpp"

// Adds the global response key and series files of every condition of EXTREME_INPUT_DATA to
// the inputs, named as the capacity checks open them.
void add_condition_inputs(RunFileList& files);
