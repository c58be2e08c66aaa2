// The reads and files of the run's fatigue steps before its first analysis: each step's lister
// reads its data file through the run's reads, once, into the data area its analysis reads
// (SN_CURVE_DATA, FATIGUE_INPUT_DATA, FATIGUE_CONDITION_DATA), in the steps' order, and lists
// the files that the data name and ask for.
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

// What FATIGUE_ANALYSIS reads and writes for one condition.
void add_condition_files(std::string_view name, int mode, RunFileList& files) {
  if (mode == 1) {
    files.add_output("The condition's listing", CONDITION_LISTING_FILE_NAME(name));
    files.add_output("The condition's trace", CONDITION_TRACE_FILE_NAME(name));
    HELIX_FATIGUE_RUN_FILES(name, name, files);
    return;
  }
  // A condition taken from an earlier run: its trace, its damage file, and the distribution
  // file that the long-term distributions accumulate.
  files.add_input("The condition's trace", CONDITION_TRACE_FILE_NAME(name));
  files.add_input("The short-term damage file", SHORT_TERM_DAMAGE_FILE_NAME(name));
  if (FATIGUE_INPUT_DATA.CYCLE_DISTRIBUTION == 1)
    files.add_input("The cycle distribution file", CYCLE_DISTRIBUTION_FILE_NAME(name));
}

// Whether FATIGUE_INPUT_DATA holds fatigue data read whole: their reader sizes the result
// tables only then.
bool fatigue_data_read() { return !FATIGUE_INPUT_DATA.DAMAGE_TABLE.empty(); }

// The files of the long-term processing after the conditions, and its working files; where
// the fatigue data could not be read, those their switches may ask for.
void add_long_term_files(RunFileList& files) {
  const auto add = [&](std::string_view kind, std::string_view name) {
    files.add_output(kind, FATIGUE_OUTPUT_FILE_NAME(name, ""), OutputFate::Kept);
  };
  add("The fatigue results listing", kFatigueResultsListing);
  add("The accumulated damage file", kAccumulatedDamageFile);
  if (!fatigue_data_read() || FATIGUE_INPUT_DATA.CYCLE_DISTRIBUTION == 1) {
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

int READ_SN_LIBRARY_FILE(const DataFile& library, DataReads& reads) {
  return read_on_input_unit(reads, read_texts::kSnLibrary, [&](int listing_unit, int& status) {
    std::string name = library.name;
    READ_SN_LIBRARY(INPUT_UNIT, listing_unit, library.flag, name, 0, status);
  });
}

int FATIGUE_DATA_RUN_FILES(const DataFile& data, DataReads& reads, KeptRead& kept,
                           RunFileList& files) {
  const int status =
      read_on_input_unit(reads, read_texts::kFatigueData, [&](int listing_unit, int& st) {
        std::string name = data.name;
        READ_FATIGUE_DATA(INPUT_UNIT, listing_unit, data.flag, name, kept, st);
      });
  // The tabulation runs when the data are taken.
  if (const FatigueDataRead* read = kept.get<FatigueDataRead>(); read != nullptr && read->tabulation_requested)
    files.add_output("The fatigue data's response tabulation plot file", kResponseTabulationPlotFile);
  return status;
}

void GLOBAL_RESPONSE_FATIGUE_RUN_FILES(const std::string& global_response_file, RunFileList& files) {
  HELIX_FATIGUE_RUN_FILES(global_response_file, global_response_file, files);
}

int FATIGUE_CONDITIONS_RUN_FILES(const DataFile& conditions,
                                 const std::vector<std::string>* made_conditions, int screen_unit,
                                 DataReads& reads, RunFileList& files) {
  int status = 0;
  if (made_conditions != nullptr) {
    // The run's converter writes these conditions' series, which the analysis reads back:
    // they are outputs of the run, not inputs.
    RunFileList made;
    for (const std::string& c : *made_conditions) add_condition_files(c, 1, made);
    for (const RunFile& output : made.outputs()) files.add_output(output.kind, output.name, output.fate);
  } else {
    status = read_on_input_unit(reads, read_texts::kFatigueConditions, [&](int listing_unit, int& st) {
      std::string name = conditions.name;
      READ_FATIGUE_CONDITIONS(INPUT_UNIT, listing_unit, name, conditions.flag, screen_unit, st);
    });
    const FatigueConditionData& c = FATIGUE_CONDITION_DATA;
    if (status >= 0)
      for (size_t i = 0; i < static_cast<size_t>(c.NCOND); ++i)
        add_condition_files(c.CONDITION_NAME[i], c.CONDITION_MODE[i], files);
  }
  add_long_term_files(files);
  return status;
}
