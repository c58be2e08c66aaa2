#pragma once
// The check, before the run's analyses, of what a group of the main input names (a layer, a
// component, a composite pipe) against the model read: a group that names what the model
// does not hold, or what its analysis cannot take, is a read error of the main input file.
#include <string>
#include <string_view>

#include "framework/data_reads.hpp"

// problem: why the analysis cannot take what the group names; empty when it can (nothing is
// read or noted then). Otherwise one read of reads (read_texts::kAnalysisData) that fails with
// the read-error block of the line, as the keyword loop writes it: "** Error in program
// QUELTA **", the file (main_input_name, as the run names it), the line and the problem.
// Returns 0, or the read's negative status.
int CHECK_MAIN_INPUT_GROUP(DataReads& reads, std::string_view main_input_name, int line,
                           const std::string& problem);
