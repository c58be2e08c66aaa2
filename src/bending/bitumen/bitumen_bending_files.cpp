// The files of the bitumen bending analysis for the run's list of its files.
#include "axisym/axsyresp_records.hpp"
#include "bending/bending_analyses.hpp"
#include "bending/bitumen/bitumen_bending_files.hpp"

void HELIX_BITUMEN_BENDING_RUN_FILES(RunFileList& files) {
  files.add_output("The bitumen hysteresis plot file", kBitumenHysteresisPlotFile);
  files.add_output("The bitumen bending stress plot file", kBitumenStressPlotFile);
  files.add_output("The bitumen comparison plot file", kBitumenComparisonPlotFile);
  files.add_output("The working file", AXSYRESP_DAF, OutputFate::Working);
}
