// The files the fatigue analysis of a run reads and writes, found before the run's first
// analysis by running the fatigue readers quietly on their files and putting back what they
// filled.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "axisym/axisym_analyses.hpp"
#include "data/axisym/aretab_table.hpp"
#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "data/saved_area.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/files/damage_contributions_file.hpp"
#include "fatigue/long_term/damage_read_back.hpp"
#include "fatigue/long_term/distribution_accumulation.hpp"
#include "fatigue/long_term/long_term_files.hpp"
#include "fatigue/short_term/short_term_file_names.hpp"
#include "framework/add_folder_path.hpp"
#include "framework/data_file.hpp"
#include "framework/read_status_texts.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/store/global_response_condition.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

// No reader writes a message: every unit it is handed is negative.
constexpr int kQuiet = -1;
// The error heading of the short-term analysis, which reads the conditions' key files.
constexpr std::string_view kHelixFatigueHeading = "** Error in routine HELIX_FATIGUE**";

struct Condition {
  std::string name;
  int mode;  // 1 analysed, 0 its damage read
};

// The conditions file read as the run reads it; its status.
int read_conditions(int flag, const std::string& file, int listing_unit) {
  std::string name = file;
  int status = 0;
  READ_FATIGUE_CONDITIONS(INPUT_UNIT, listing_unit, name, flag, kQuiet, status);
  recio::close_unit(INPUT_UNIT);
  return status;
}

// The SN library and the fatigue data read as the run reads them; their status.
int read_sn_library(int flag, const std::string& file, int listing_unit) {
  std::string name = file;
  int status = 0;
  READ_SN_LIBRARY(INPUT_UNIT, listing_unit, flag, name, 0, status);
  recio::close_unit(INPUT_UNIT);
  return status;
}
int read_fatigue_data(int flag, const std::string& file, int listing_unit, bool& tabulation) {
  std::string name = file;
  int status = 0;
  FatigueDataRead read;
  READ_FATIGUE_DATA(INPUT_UNIT, listing_unit, flag, name, read, status);
  tabulation = read.tabulation_requested;
  recio::close_unit(INPUT_UNIT);
  return status;
}

// The reads again, their messages on listing_unit, the data areas they fill put back: the
// error blocks of the check that failed.
int reread_sn_library(int flag, const std::string& file, int listing_unit) {
  const SavedArea<SnCurveData> sn_curves(SN_CURVE_DATA);
  return read_sn_library(flag, file, listing_unit);
}
int reread_fatigue_data(int sn_flag, const std::string& sn_file, int flag, const std::string& file,
                        int listing_unit) {
  const SavedArea<SnCurveData> sn_curves(SN_CURVE_DATA);
  const SavedArea<FatigueInputData> input(FATIGUE_INPUT_DATA);
  // The data are checked against the curves of the library.
  read_sn_library(sn_flag, sn_file, kQuiet);
  bool tabulation = false;
  return read_fatigue_data(flag, file, listing_unit, tabulation);
}
int reread_conditions(int flag, const std::string& file, int listing_unit) {
  const SavedArea<FatigueConditionData> conditions(FATIGUE_CONDITION_DATA);
  return read_conditions(flag, file, listing_unit);
}

// The conditions of the conditions file as its reader takes them; false when it refuses the
// file.
bool conditions_read(int status, std::vector<Condition>& conditions) {
  if (status < 0) return false;  // a warning (lines passed over) still reads the file
  const FatigueConditionData& c = FATIGUE_CONDITION_DATA;
  for (int i = 0; i < c.NCOND; ++i)
    conditions.push_back({c.CONDITION_NAME[static_cast<size_t>(i)],
                          c.CONDITION_MODE[static_cast<size_t>(i)]});
  return true;
}

// The files of one HELIX_FATIGUE whatever the fatigue data ask for: its series (inputs), its
// damage file and its life tables. Where the fatigue data could not be read, these are still
// known, so that an earlier run's results of them do not outlive a run that stops.
void add_certain_short_term_files(const std::string& generic_name, RunFileList& files) {
  files.add_carried_input(Carried::Series, "The global response key file",
                          GlobalResponseCondition::key_file_name(generic_name));
  files.add_carried_input(Carried::Series, "The global response series file",
                          GlobalResponseCondition::series_file_name(generic_name));
  const ShortTermFileNames names = SHORT_TERM_FILE_NAMES(generic_name);
  files.add_output("The short-term damage file", names.damage);
  files.add_output("The fatigue life tables", names.life_tables);
}

// What FATIGUE_ANALYSIS reads and writes for one condition; data_read: the fatigue data were
// read, so the files their switches ask for are known too.
void add_condition_files(const Condition& c, bool data_read, RunFileList& files) {
  if (c.mode == 1) {
    files.add_output("The condition's listing", CONDITION_LISTING_FILE_NAME(c.name));
    if (data_read) {
      HELIX_FATIGUE_RUN_FILES(c.name, c.name, files);
    } else {
      add_certain_short_term_files(c.name, files);
    }
    return;
  }
  if (!data_read) {
    files.add_input("The short-term damage file", SHORT_TERM_DAMAGE_FILE_NAME(c.name));
    return;
  }
  // A condition taken from an earlier run: its damage file, and the distribution file that
  // the long-term distributions accumulate.
  files.add_input("The short-term damage file", SHORT_TERM_DAMAGE_FILE_NAME(c.name));
  if (FATIGUE_INPUT_DATA.CYCLE_DISTRIBUTION == 1)
    files.add_input("The cycle distribution file", CYCLE_DISTRIBUTION_FILE_NAME(c.name));
}

// The files of the long-term processing after the conditions; where the fatigue data could not
// be read, those that their switches may ask for are counted too.
void add_long_term_files(bool data_read, RunFileList& files) {
  const auto add = [&](std::string_view kind, std::string_view name, OutputFate fate) {
    files.add_output(kind, FATIGUE_OUTPUT_FILE_NAME(name, ""), fate);
  };
  add("The fatigue results listing", kFatigueResultsListing, OutputFate::Kept);
  add("The accumulated damage file", kAccumulatedDamageFile, OutputFate::Kept);
  if (!data_read || FATIGUE_INPUT_DATA.CYCLE_DISTRIBUTION == 1) {
    add("The accumulated cycle distribution file", kAccumulatedDistributionsFile, OutputFate::Kept);
    add("The fatigue histogram plot file", kFatigueHistogramPlotFile, OutputFate::Kept);
  }
  FATIGUE_WORKING_FILES(files);
}

}  // namespace

void FATIGUE_WORKING_FILES(RunFileList& files) {
  for (const std::string_view name : {kContributionsFileName, kUncertaintyFileName})
    files.add_output("The working file", FATIGUE_OUTPUT_FILE_NAME(name, ""), OutputFate::Working);
}

int FATIGUE_RUN_FILES(int sn_flag, const std::string& sn_file, int data_flag,
                      const std::string& data_file, int conditions_flag,
                      const std::string& conditions_file,
                      const std::vector<std::string>* made_conditions,
                      const std::string& global_response_file, RunFileList& files) {
  // The areas the fatigue readers fill, put back as they were when the scan ends.
  const SavedArea<SnCurveData> sn_curves(SN_CURVE_DATA);
  const SavedArea<FatigueInputData> input(FATIGUE_INPUT_DATA);
  const SavedArea<FatigueConditionData> conditions_data(FATIGUE_CONDITION_DATA);
  const SavedArea<AretabTable> table(ARETAB_TABLE);
  // Each read is the check of its file; a positive (warning) status passes.
  int status = read_sn_library(sn_flag, sn_file, kQuiet);
  files.add_check(read_texts::kSnLibrary, DataFile{sn_file, sn_flag}.path(),
                  [sn_flag, sn_file](int unit) { return reread_sn_library(sn_flag, sn_file, unit); },
                  status);
  bool data_read = status >= 0;

  if (data_read) {
    bool tabulation = false;
    status = read_fatigue_data(data_flag, data_file, kQuiet, tabulation);
    files.add_check(read_texts::kFatigueData, DataFile{data_file, data_flag}.path(),
                    [=](int unit) {
                      return reread_fatigue_data(sn_flag, sn_file, data_flag, data_file, unit);
                    },
                    status);
    data_read = status >= 0;
    // The tabulation runs when the read has passed every check before it.
    if (tabulation)
      files.add_output("The fatigue data's response tabulation plot file", kResponseTabulationPlotFile);
  }

  if (recio::len_trim(global_response_file) != 0) {
    // The short-term analysis of the global response, its outputs named after it.
    if (data_read) {
      HELIX_FATIGUE_RUN_FILES(global_response_file, global_response_file, files);
    } else {
      add_certain_short_term_files(global_response_file, files);
    }
    ADD_KEY_FILE_CHECKS(files, {std::string(recio::trim_right(global_response_file))},
                        kHelixFatigueHeading);
    return data_read ? 0 : -1;
  }
  if (made_conditions != nullptr) {
    // The run's converter writes these conditions' series, which the analysis reads back:
    // they are outputs of the run, not inputs.
    RunFileList made;
    for (const std::string& c : *made_conditions) add_condition_files({c, 1}, data_read, made);
    for (const RunFile& output : made.outputs()) files.add_output(output.kind, output.name, output.fate);
    add_long_term_files(data_read, files);
    return data_read ? 0 : -1;
  }
  std::vector<Condition> conditions;
  status = read_conditions(conditions_flag, conditions_file, kQuiet);
  files.add_check(read_texts::kFatigueConditions, DataFile{conditions_file, conditions_flag}.path(),
                  [conditions_flag, conditions_file](int unit) {
                    return reread_conditions(conditions_flag, conditions_file, unit);
                  },
                  status);
  const bool read = conditions_read(status, conditions);
  std::vector<std::string> analysed;
  for (const Condition& c : conditions) {
    add_condition_files(c, data_read, files);
    if (c.mode == 1) analysed.push_back(c.name);
  }
  ADD_KEY_FILE_CHECKS(files, analysed, kHelixFatigueHeading);
  add_long_term_files(data_read, files);
  return data_read && read ? 0 : -1;
}
