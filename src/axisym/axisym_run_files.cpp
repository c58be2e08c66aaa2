// The files of the axi-symmetric analyses for the run's list of its files.
#include "axisym/axisym_analyses.hpp"
#include "axisym/axsyresp_records.hpp"

void ARETAB_RUN_FILES(RunFileList& files) {
  files.add_output("The response tabulation plot file", kResponseTabulationPlotFile);
}

void AXISYM_WORKING_FILES(RunFileList& files) {
  files.add_output("The working file", AXSYRESP_DAF, OutputFate::Working);
}
