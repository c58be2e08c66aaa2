// The files of the run's fatigue steps: each step's lister lists the files that the data its
// read kept name and ask for, opening none.
#include <string>
#include <string_view>
#include <vector>

#include "axisym/axisym_analyses.hpp"
#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/files/damage_contributions_file.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/input/fatigue_data_read.hpp"
#include "fatigue/long_term/long_term_files.hpp"
#include "fatigue/short_term/short_term_file_names.hpp"
#include "numerics/store/global_response_condition.hpp"

namespace {

// What FATIGUE_ANALYSIS reads and writes for one condition under the fatigue data f.
void add_condition_files(const FatigueInputData& f, std::string_view name, int mode,
                         RunFileList& files) {
  if (mode == 1) {
    files.add_error_listing("The condition's listing", CONDITION_LISTING_FILE_NAME(name));
    HELIX_FATIGUE_RUN_FILES(f, name, name, files);
    return;
  }
  // A condition taken from an earlier run: its trace, its damage file, and the distribution
  // file that the long-term distributions accumulate; under an analysis time window, its series
  // where it is at hand, on which the window is judged where the trace does not name the
  // series' span (a series of the run's converter is read back).
  files.add_input("The condition's trace", CONDITION_TRACE_FILE_NAME(name));
  files.add_input("The short-term damage file", SHORT_TERM_DAMAGE_FILE_NAME(name));
  if (f.CYCLE_DISTRIBUTION == 1)
    files.add_input("The cycle distribution file", CYCLE_DISTRIBUTION_FILE_NAME(name));
  if (f.TIME_WINDOW_FLAG == 1)
    files.add_carried_input(Carried::Series, "The global response series file",
                            GlobalResponseCondition::series_file_name(name));
}

// The files of the long-term processing after the conditions, and its working files; where
// the fatigue data were not read whole, those their switches may ask for.
void add_long_term_files(const FatigueDataRead* data, RunFileList& files) {
  const auto add = [&](std::string_view kind, std::string_view name, OutputFate fate) {
    files.add_output(kind, FATIGUE_OUTPUT_FILE_NAME(name, ""), fate);
  };
  add("The fatigue results listing", kFatigueResultsListing, OutputFate::Kept);
  add("The accumulated damage file", kAccumulatedDamageFile, OutputFate::Kept);
  // Without the distributions, an earlier run's do not stay beside the new damage.
  const OutputFate distributions =
      data == nullptr || !data->complete() || data->data.CYCLE_DISTRIBUTION == 1
          ? OutputFate::Kept
          : OutputFate::Cleared;
  add("The accumulated cycle distribution file", kAccumulatedDistributionsFile, distributions);
  add("The fatigue histogram plot file", kFatigueHistogramPlotFile, distributions);
  FATIGUE_WORKING_FILES(files);
}

}  // namespace

void FATIGUE_WORKING_FILES(RunFileList& files) {
  for (const std::string_view name : {kContributionsFileName, kUncertaintyFileName})
    files.add_output("The working file", FATIGUE_OUTPUT_FILE_NAME(name, ""), OutputFate::Working);
}

void FATIGUE_DATA_RUN_FILES(const FatigueDataRead* data, RunFileList& files) {
  // The tabulation runs when the data are taken; data that do not ask for it leave no earlier
  // run's plot of it beside the new results.
  if (data != nullptr)
    files.add_output("The fatigue data's response tabulation plot file", kResponseTabulationPlotFile,
                     data->tabulation_requested ? OutputFate::Kept : OutputFate::Cleared);
}

void GLOBAL_RESPONSE_FATIGUE_RUN_FILES(const std::string& global_response_file,
                                       const FatigueDataRead* data, RunFileList& files) {
  static const FatigueInputData kNoData;
  HELIX_FATIGUE_RUN_FILES(data != nullptr ? data->data : kNoData, global_response_file,
                          global_response_file, files);
}

void FATIGUE_CONDITIONS_RUN_FILES(const FatigueDataRead* data,
                                  const FatigueConditionData* conditions,
                                  const HistogramRead* made_by_converter, RunFileList& files) {
  static const FatigueInputData kNoData;
  const FatigueInputData& f = data != nullptr ? data->data : kNoData;
  if (made_by_converter != nullptr) {
    // The run's converter writes these conditions' series, which the analysis reads back:
    // they are outputs of the run, not inputs.
    RunFileList made;
    for (const std::string& c : HISTOGRAM_CONDITIONS(made_by_converter)) add_condition_files(f, c, 1, made);
    for (const RunFile& output : made.outputs()) {
      if (output.holds_step_error)
        files.add_error_listing(output.kind, output.name);
      else
        files.add_output(output.kind, output.name, output.fate);
    }
  } else if (conditions != nullptr) {
    for (size_t i = 0; i < static_cast<size_t>(conditions->NCOND); ++i) {
      const size_t first = files.outputs().size();
      add_condition_files(f, conditions->CONDITION_NAME[i], conditions->CONDITION_MODE[i], files);
      files.note_named_in(first, CONDITION_PLACE(*conditions, i));
    }
  }
  add_long_term_files(data, files);
}
