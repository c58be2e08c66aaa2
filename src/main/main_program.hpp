#pragma once
// The main program: start-up, the keyword loop over the main input file, the readers and
// analyses in their fixed order with a status line after each, and the status summary.
#include "main/analysis_services.hpp"

// Runs the program once and returns its exit status: 0 when the run ends normally (normal or
// warning levels, "DATA CHECK" included), 1 when it ends through the error exit or the
// read-error exit of the keyword loop, or when a write or close of one of its files failed
// (then with one line on standard error that names the log, or the file that failed), and at
// once, with one line on standard error and no file touched, when another run works in the
// folder or a batch run's main input file is one of the run files.
// Every file of the run is closed on return; the standard streams stay connected.
int QUELTA_MAIN(const AnalysisServices& services);
