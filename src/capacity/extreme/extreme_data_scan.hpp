#pragma once
// What the listers of the extreme and the composite-pipe extreme analysis data share: the files
// of the conditions.
#include "data/capacity/extreme_input_data.hpp"
#include "framework/run_file_list.hpp"

// Adds the global response key and series files of every condition of the data to the inputs,
// named as the capacity checks open them.
void add_condition_inputs(const ExtremeInputData& data, RunFileList& files);
