// EXTREME_RUN_FILES: the files of the extreme analysis named in its data file, found by the
// reader's own data-file read with its messages off and its data areas saved and put back.
#include <string>

#include "capacity/capacity_analyses.hpp"
#include "capacity/extreme/extreme_analysis_input.hpp"
#include "capacity/extreme/extreme_capacity_check.hpp"
#include "capacity/extreme/extreme_data_scan.hpp"
#include "capacity/extreme/extreme_load_combination.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "data/saved_area.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/fixed_text.hpp"

int EXTREME_RUN_FILES(int flag, const std::string& data_file, RunFileList& files) {
  if (recio::len_trim(data_file) == 0) return 0;
  const SavedArea<ExtremeInputData> data(EXTREME_INPUT_DATA);
  const SavedArea<ExtremeParameters> parameters(EXTREME_PARAMETERS);
  ExtremeDataOutcome outcome;
  const int status = read_extreme_data(INPUT_UNIT, -1, flag, data_file, outcome);

  if (outcome.curve_file_given)
    files.add_carried_input(Carried::CapacityCurve, "The cross-section capacity curve file",
                            outcome.curve_file, extreme_capacity_curve_file(outcome.curve_file));
  add_condition_inputs(files);
  if (status != reader::READ_OK || EXTREME_PARAMETERS.EXTREME_CASE_OUTPUT_COUNT > 0)
    files.add_output("The extreme loading plot file", kExtremeLoadingPlotFile);
  // The driver exports each condition under its generic name.
  if (EXTREME_PARAMETERS.UTILISATION_EXPORT == 1) {
    for (const std::string& name : EXTREME_INPUT_DATA.CONDITION_FILES) {
      const std::string kind =
          "The export of condition " + name + " (\"UTILISATION TIMESERIES EXPORT\")";
      const UtilisationExportFiles exported = utilisation_export_files(name);
      files.add_output(kind, exported.series);
      files.add_output(kind, exported.key);
    }
  }
  return status == reader::READ_OK ? 0 : -1;
}
