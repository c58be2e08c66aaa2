// EXTREME_RUN_FILES: the files of the extreme analysis named in its data file, found by the
// reader's own data-file read with its messages off and its data areas saved and put back.
#include <string>

#include "capacity/capacity_analyses.hpp"
#include "capacity/curves/capacity_curve_file.hpp"
#include "capacity/extreme/extreme_analysis_input.hpp"
#include "capacity/extreme/extreme_capacity_check.hpp"
#include "capacity/extreme/extreme_data_scan.hpp"
#include "capacity/extreme/extreme_load_combination.hpp"
#include "data/capacity/capacity_curve_data.hpp"
#include "data/capacity/extreme_input_data.hpp"
#include "data/saved_area.hpp"
#include "framework/add_folder_path.hpp"
#include "framework/read_status_texts.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/store/global_response_condition.hpp"
#include "platform/fixed_text.hpp"

namespace {

// The reader again, its messages on listing_unit, its data areas put back: the error block of
// the check of the data file that failed.
int reread_extreme_data(int flag, const std::string& data_file, int listing_unit) {
  const SavedArea<ExtremeInputData> data(EXTREME_INPUT_DATA);
  const SavedArea<ExtremeParameters> parameters(EXTREME_PARAMETERS);
  const SavedArea<CapacityCurveData> curve(CC_CAPACITY_CURVE_DATA);
  std::string name = data_file;
  int status = 0;
  READ_EXTREME_ANALYSIS_INPUT(INPUT_UNIT, listing_unit, flag, name, listing_unit, status);
  return status;
}

// The check of the capacity curve file that the data name, as the reader reads it.
int check_capacity_curve(const std::string& curve_file, int listing_unit) {
  const SavedArea<CapacityCurveData> curve(CC_CAPACITY_CURVE_DATA);
  int status = 0;
  READ_CC_CAPACITY_CURVE_DATAFILE(curve_file, 0, listing_unit, status);
  if (status != 0) EXTREME_INPUT_ERROR_HEADING(listing_unit);
  return status;
}

}  // namespace

int EXTREME_RUN_FILES(int flag, const std::string& data_file, RunFileList& files) {
  if (recio::len_trim(data_file) == 0) return 0;
  const SavedArea<ExtremeInputData> data(EXTREME_INPUT_DATA);
  const SavedArea<ExtremeParameters> parameters(EXTREME_PARAMETERS);
  ExtremeDataOutcome outcome;
  const int status = read_extreme_data(INPUT_UNIT, -1, flag, data_file, outcome);
  files.add_check(read_texts::kExtremeData, DATA_FILE_PATH(flag, data_file),
                  [flag, data_file](int unit) { return reread_extreme_data(flag, data_file, unit); },
                  status);

  if (outcome.curve_file_given) {
    const std::string curve_file = extreme_capacity_curve_file(outcome.curve_file);
    files.add_carried_input(Carried::CapacityCurve, "The cross-section capacity curve file",
                            outcome.curve_file, curve_file);
    // A curve that the run's stress tabulation makes is read when it is made.
    files.add_check(read_texts::kExtremeData, curve_file, [curve_file](int unit) {
      return check_capacity_curve(curve_file, unit);
    });
  }
  add_condition_inputs(files);
  ADD_KEY_FILE_CHECKS(files, EXTREME_INPUT_DATA.CONDITION_FILES, kExtremeAnalysisHeading);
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
