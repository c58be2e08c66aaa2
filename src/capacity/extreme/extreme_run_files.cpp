// EXTREME_RUN_FILES: the files of the extreme analysis named in its data file, as the step's
// read kept them.
#include <string>

#include "capacity/capacity_analyses.hpp"
#include "capacity/extreme/extreme_analysis_input.hpp"
#include "capacity/extreme/extreme_capacity_check.hpp"
#include "capacity/extreme/extreme_data_scan.hpp"
#include "capacity/extreme/extreme_load_combination.hpp"
#include "framework/reader/input_file.hpp"

void EXTREME_RUN_FILES(const ExtremeRead* read, RunFileList& files) {
  // Data not read may ask for cases to output.
  if (read == nullptr) {
    files.add_output("The extreme loading plot file", kExtremeLoadingPlotFile);
    return;
  }
  const ExtremeRead& r = *read;
  if (r.outcome.curve_file_given)
    files.add_carried_input(Carried::CapacityCurve, "The cross-section capacity curve file",
                            r.outcome.curve_file, extreme_capacity_curve_file(r.outcome.curve_file));
  add_condition_inputs(r.data, files);
  // What the data do not ask for is an earlier run's file, which no result of this run may
  // stand beside: one to clear.
  const auto written = [](bool asked) { return asked ? OutputFate::Kept : OutputFate::Cleared; };
  files.add_output("The extreme loading plot file", kExtremeLoadingPlotFile,
                   written(r.status != reader::READ_OK || r.parameters.EXTREME_CASE_OUTPUT_COUNT > 0));
  // The driver exports each condition under its generic name.
  const OutputFate exports = written(r.parameters.UTILISATION_EXPORT == 1);
  for (const std::string& name : r.data.CONDITION_FILES) {
    const std::string kind =
        "The export of condition " + name + " (\"UTILISATION TIMESERIES EXPORT\")";
    const UtilisationExportFiles exported = utilisation_export_files(name);
    files.add_output(kind, exported.series, exports);
    files.add_output(kind, exported.key, exports);
  }
}
