// The files the fatigue analysis of a run reads and writes, found before the run's first
// analysis by running the fatigue readers quietly on their files and putting back what they
// filled.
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
#include "fatigue/input/fatigue_input_untabulated.hpp"
#include "fatigue/long_term/long_term_files.hpp"
#include "fatigue/short_term/short_term_file_names.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/store/global_response_condition.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

// No reader writes a message: every unit it is handed is negative.
constexpr int kQuiet = -1;

struct Condition {
  std::string name;
  int mode;  // 1 analysed, 0 its damage read
};

// The conditions of the conditions file as its reader takes them; false when it refuses the
// file.
bool read_conditions(int flag, const std::string& file, std::vector<Condition>& conditions) {
  std::string name = file;
  int status = 0;
  READ_FATIGUE_CONDITIONS(INPUT_UNIT, kQuiet, name, flag, kQuiet, status);
  recio::close_unit(INPUT_UNIT);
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
  int status = 0;
  std::string name = sn_file;
  READ_SN_LIBRARY(INPUT_UNIT, kQuiet, sn_flag, name, 0, status);
  recio::close_unit(INPUT_UNIT);
  bool data_read = status >= 0;

  if (data_read) {
    name = data_file;
    bool tabulation = false;
    READ_FATIGUE_INPUT_UNTABULATED(INPUT_UNIT, kQuiet, data_flag, name, tabulation, status);
    recio::close_unit(INPUT_UNIT);
    data_read = status == 0;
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
  const bool conditions_read = read_conditions(conditions_flag, conditions_file, conditions);
  for (const Condition& c : conditions) add_condition_files(c, data_read, files);
  add_long_term_files(data_read, files);
  return data_read && conditions_read ? 0 : -1;
}
