// The files of the modal damping analysis for the run's list of its files.
#include "bending/bending_analyses.hpp"
#include "bending/modal_damping/modal_damping_files.hpp"
#include "bending/modal_damping/temp_modes_file.hpp"
#include "data/bending/modal_damping_input.hpp"

void MODAL_DAMPING_RUN_FILES(const ModalDampingInput& input, RunFileList& files) {
  const auto written = [](bool asked) { return asked ? OutputFate::Kept : OutputFate::Cleared; };
  files.add_output("The modal damping listing", kModalDampingListing);
  // Every mode to plot is one of the eigenmode file's (its read checks it).
  files.add_output("The modal damping plot file", kModalDampingPlotFile,
                   written(input.NPLOT_MODES > 0));
  files.add_output("The listing of the modes", kModesListing, written(input.MODES_LIST_FLAG == 1));
  const OutputFate mode_plots = written(input.MODES_PLOT_FLAG == 1);
  files.add_output("The mode shape plot file", kModeShapePlotFile, mode_plots);
  files.add_output("The mode curvature plot file", kModeCurvaturePlotFile, mode_plots);
  files.add_output("The mode slope plot file", kModeSlopePlotFile, mode_plots);
  files.add_output("The working file", TEMP_MODES_DAF, OutputFate::Working);
}

void BENDING_WORKING_FILES(RunFileList& files) {
  files.add_output("The working file", TEMP_MODES_DAF, OutputFate::Working);
}
