// The files of the helix bending analyses for the run's list of its files.
#include "axisym/axsyresp_records.hpp"
#include "bending/bending_analyses.hpp"
#include "bending/helix_bending/helix_bending_files.hpp"

// Uses the same name constants with which the analysis opens its plot files, so a renamed file
// stays right in the list.
void HELIX_BENDING_RUN_FILES(RunFileList& files) {
  files.add_output("The hysteresis plot file", kHysteresisPlotFile);
  files.add_output("The bending stress plot file", kBendingStressPlotFile);
  files.add_output("The friction stress plot file", kMaxFrictionPlotFile);
  files.add_output("The working file", AXSYRESP_DAF, OutputFate::Working);
}

// Shares the working file AXSYRESP_DAF with the analysis above, but has a plot file and a table of
// its own.
void HELIX_TS_BENDING_RUN_FILES(RunFileList& files) {
  files.add_output("The time series bending stress plot file", kTsBendingPlotFile);
  files.add_output("The time series bending stress table", kTsBendingTableFile);
  files.add_output("The working file", AXSYRESP_DAF, OutputFate::Working);
}
