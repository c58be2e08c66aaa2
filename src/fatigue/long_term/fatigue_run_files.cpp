// The reads, takes and files of the run's fatigue steps: each step's read reads its data file
// through the run's reads, once, into what it keeps; its take puts that into the data area its
// analysis reads (SN_CURVE_DATA, FATIGUE_CONDITION_DATA); its lister lists the files that the
// data kept name and ask for, opening none.
#include <string>
#include <string_view>
#include <vector>

#include "axisym/axisym_analyses.hpp"
#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/files/damage_contributions_file.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/input/fatigue_data_read.hpp"
#include "fatigue/long_term/long_term_files.hpp"
#include "fatigue/short_term/short_term_file_names.hpp"
#include "framework/read_status_texts.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/units.hpp"

namespace {

// A reader's read of a data file on INPUT_UNIT, closed again after it; its status.
template <class Reader>
int read_on_input_unit(DataReads& reads, std::string_view status_text, Reader&& reader) {
  return reads.read(status_text, [&](int listing_unit) {
    int status = 0;
    reader(listing_unit, status);
    recio::close_unit(INPUT_UNIT);
    return status;
  });
}

// The error block of a take given no read, and its status.
void not_read(int listing_unit, std::string_view heading, std::string_view what, int& status) {
  if (listing_unit >= 0) recio::write(listing_unit, R"f((/,5X,A,/,5X,A))f", heading, what);
  status = -1;
}

// What FATIGUE_ANALYSIS reads and writes for one condition under the fatigue data f.
void add_condition_files(const FatigueInputData& f, std::string_view name, int mode,
                         RunFileList& files) {
  if (mode == 1) {
    files.add_output("The condition's listing", CONDITION_LISTING_FILE_NAME(name));
    files.add_output("The condition's trace", CONDITION_TRACE_FILE_NAME(name));
    HELIX_FATIGUE_RUN_FILES(f, name, name, files);
    return;
  }
  // A condition taken from an earlier run: its trace, its damage file, and the distribution
  // file that the long-term distributions accumulate.
  files.add_input("The condition's trace", CONDITION_TRACE_FILE_NAME(name));
  files.add_input("The short-term damage file", SHORT_TERM_DAMAGE_FILE_NAME(name));
  if (f.CYCLE_DISTRIBUTION == 1)
    files.add_input("The cycle distribution file", CYCLE_DISTRIBUTION_FILE_NAME(name));
}

// The files of the long-term processing after the conditions, and its working files; where
// the fatigue data were not read whole, those their switches may ask for.
void add_long_term_files(const FatigueDataRead* data, RunFileList& files) {
  const auto add = [&](std::string_view kind, std::string_view name) {
    files.add_output(kind, FATIGUE_OUTPUT_FILE_NAME(name, ""), OutputFate::Kept);
  };
  add("The fatigue results listing", kFatigueResultsListing);
  add("The accumulated damage file", kAccumulatedDamageFile);
  if (data == nullptr || !data->complete() || data->data.CYCLE_DISTRIBUTION == 1) {
    add("The accumulated cycle distribution file", kAccumulatedDistributionsFile);
    add("The fatigue histogram plot file", kFatigueHistogramPlotFile);
  }
  FATIGUE_WORKING_FILES(files);
}

}  // namespace

void FATIGUE_WORKING_FILES(RunFileList& files) {
  for (const std::string_view name : {kContributionsFileName, kUncertaintyFileName})
    files.add_output("The working file", FATIGUE_OUTPUT_FILE_NAME(name, ""), OutputFate::Working);
}

int READ_SN_LIBRARY_FILE(const DataFile& library, DataReads& reads, Kept<SnCurveData>& kept) {
  SnCurveData& curves = kept.make();
  return read_on_input_unit(reads, read_texts::kSnLibrary, [&](int listing_unit, int& status) {
    std::string name = library.name;
    READ_SN_LIBRARY(INPUT_UNIT, listing_unit, library.flag, name, curves, status);
  });
}

void TAKE_SN_CURVES(const SnCurveData* curves, int listing_unit, int& status) {
  status = 0;
  if (curves == nullptr)
    return not_read(listing_unit, "** Error in READ_SN_LIBRARY **",
                    "The SN library file has not been read", status);
  SN_CURVE_DATA = *curves;
}

int READ_FATIGUE_DATA_FILE(const DataFile& data, const SnCurveData* sn_curves, DataReads& reads,
                           Kept<FatigueDataRead>& kept) {
  static const SnCurveData kNoCurves;
  FatigueDataRead& read = kept.make();
  return read_on_input_unit(reads, read_texts::kFatigueData, [&](int listing_unit, int& st) {
    std::string name = data.name;
    READ_FATIGUE_DATA(INPUT_UNIT, listing_unit, data.flag, name,
                      sn_curves != nullptr ? *sn_curves : kNoCurves, read, st);
  });
}

void FATIGUE_DATA_RUN_FILES(const FatigueDataRead* data, RunFileList& files) {
  // The tabulation runs when the data are taken.
  if (data != nullptr && data->tabulation_requested)
    files.add_output("The fatigue data's response tabulation plot file", kResponseTabulationPlotFile);
}

void GLOBAL_RESPONSE_FATIGUE_RUN_FILES(const std::string& global_response_file,
                                       const FatigueDataRead* data, RunFileList& files) {
  static const FatigueInputData kNoData;
  HELIX_FATIGUE_RUN_FILES(data != nullptr ? data->data : kNoData, global_response_file,
                          global_response_file, files);
}

int READ_FATIGUE_CONDITIONS_FILE(const DataFile& conditions, const FatigueDataRead* data,
                                 int screen_unit, DataReads& reads,
                                 Kept<FatigueConditionData>& kept) {
  static const FatigueInputData kNoData;
  FatigueConditionData& read = kept.make();
  return read_on_input_unit(reads, read_texts::kFatigueConditions, [&](int listing_unit, int& st) {
    std::string name = conditions.name;
    READ_FATIGUE_CONDITIONS(INPUT_UNIT, listing_unit, name, conditions.flag, screen_unit,
                            data != nullptr ? data->data : kNoData, read, st);
  });
}

void TAKE_FATIGUE_CONDITIONS(const FatigueConditionData* conditions, int listing_unit,
                             int& status) {
  status = 0;
  if (conditions == nullptr)
    return not_read(listing_unit, "** Error in routine READ_FATIGUE_CONDITIONS **",
                    "The fatigue conditions file has not been read", status);
  FATIGUE_CONDITION_DATA = *conditions;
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
    for (const RunFile& output : made.outputs()) files.add_output(output.kind, output.name, output.fate);
  } else if (conditions != nullptr) {
    for (size_t i = 0; i < static_cast<size_t>(conditions->NCOND); ++i)
      add_condition_files(f, conditions->CONDITION_NAME[i], conditions->CONDITION_MODE[i], files);
  }
  add_long_term_files(data, files);
}
