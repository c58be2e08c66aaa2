// The files of the modal damping analysis for the run's list of its files.
#include "bending/bending_analyses.hpp"
#include "bending/modal_damping/modal_damping_files.hpp"
#include "bending/modal_damping/temp_modes_file.hpp"
#include "data/bending/modal_damping_input.hpp"

void MODAL_DAMPING_RUN_FILES(RunFileList& files) {
  const ModalDampingInput& in = MODAL_DAMPING_INPUT;
  files.add_output("The modal damping listing", kModalDampingListing);
  // Written when a mode to plot is one the eigenmode file has; asked for, it is counted.
  if (in.NPLOT_MODES > 0) files.add_output("The modal damping plot file", kModalDampingPlotFile);
  if (in.MODES_LIST_FLAG == 1) files.add_output("The listing of the modes", kModesListing);
  if (in.MODES_PLOT_FLAG == 1) {
    files.add_output("The mode shape plot file", kModeShapePlotFile);
    files.add_output("The mode curvature plot file", kModeCurvaturePlotFile);
    files.add_output("The mode slope plot file", kModeSlopePlotFile);
  }
  files.add_output("The working file", TEMP_MODES_DAF, OutputFate::Working);
}

void BENDING_WORKING_FILES(RunFileList& files) {
  files.add_output("The working file", TEMP_MODES_DAF, OutputFate::Working);
}
