#pragma once
// Every file of the run, known before its first analysis: the main input and the data files
// it names, the names those hold, and every output of the analyses, per condition and per
// class included (framework/run_file_list.hpp).
#include <string>

#include "framework/run_file_list.hpp"
#include "main/analysis_services.hpp"
#include "main/run_setup.hpp"

// Adds to files the main input file (the path it was opened with) and the data files, the
// analyses' outputs of fixed names that a run with these switches writes, and what the
// analyses' scanners find in their data files. A data file that cannot be read adds what
// was found; its reader reports it in its turn.
void GATHER_RUN_FILES(const RunSetup& s, const std::string& main_input_path,
                      const AnalysisServices& a, RunFileList& files);

// Removes what an earlier run left under the names of the outputs of files
// (recio::clear_earlier_output), so that a run that stops leaves no result but its own.
void REMOVE_EARLIER_OUTPUTS(const RunFileList& files);
