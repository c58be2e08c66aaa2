#include "main/run_file_plan.hpp"

#include <set>
#include <utility>

#include "framework/add_folder_path.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/sys/file_identity.hpp"
#include "main/run_files/held_run_files.hpp"
#include "main/run_files/output_folder_locks.hpp"
#include "main/run_files/run_file_check.hpp"
#include "main/startup_files.hpp"
#include "platform/fixed_text.hpp"
#include "platform/os_path.hpp"
#include "platform/units.hpp"

namespace {

std::function<void(const RunFilePlan&)>& plan_observer() {
  static std::function<void(const RunFilePlan&)> observer;
  return observer;
}

// A data file as its reader gets it: a blank name stands for the main input file, which the
// reader then opens by the path it was opened with (flag 0); any other name with flag 1.
struct ReaderFile {
  std::string name;
  int flag;
};

ReaderFile reader_file(const std::string& name, const std::string& main_input_path) {
  if (recio::len_trim(name) != 0) return {name, 1};
  return {main_input_path, 0};
}

// A data file whose reader puts FOLDER in front of it; a blank name is the main input file,
// which is an input of its own.
void add_in_folder(RunFileList& files, std::string_view kind, const std::string& name) {
  if (recio::len_trim(name) == 0) return;
  std::string opened = name;
  ADD_FOLDER_PATH(opened);
  files.add_input(kind, name, opened);
}

// Whether the conditions file of the fatigue analysis is the one the run's histogram
// converter writes, which the analysis reads back.
bool conditions_made_by_run(const RunSetup& s, const AnalysisServices& a) {
  if (s.histogram_switch != 1 || recio::len_trim(s.fatigue_conditions_file) == 0 ||
      !a.CONVERTER_CONDITIONS_FILE)
    return false;
  std::string opened = s.fatigue_conditions_file;
  ADD_FOLDER_PATH(opened);
  return sys::same_file(recio::os_path(opened), recio::os_path(a.CONVERTER_CONDITIONS_FILE()));
}

// The main input file and the data files it names, each as its reader will open it.
void add_main_input_files(const RunSetup& s, const std::string& main_input_path, bool made_conditions,
                          RunFileList& files) {
  files.add_input("The main input file", main_input_path);
  if (s.cross_section_switch == 1) {
    add_in_folder(files, "The cross-section data file", s.cross_section_file);
    if (s.thermal_loads_switch == 1)
      add_in_folder(files, "The thermal loads file", s.thermal_loads_file);
  }
  if (s.ts_bending_switch == 1) files.add_input("The time series file", s.time_series_file);
  if (s.histogram_switch == 1) add_in_folder(files, "The histogram file", s.histogram_file);
  if (s.fatigue_switch == 1) {
    add_in_folder(files, "The SN curve file", s.sn_curve_file);
    add_in_folder(files, "The fatigue data file", s.fatigue_data_file);
    if (s.global_response_switch != 1 && !made_conditions)
      add_in_folder(files, "The fatigue conditions file", s.fatigue_conditions_file);
  }
  if (s.extreme_switch == 1) add_in_folder(files, "The extreme analysis data file", s.extreme_file);
  if (s.tcp_extreme_switch == 1)
    add_in_folder(files, "The TCP extreme analysis data file", s.tcp_extreme_file);
  if (s.modal_damping_switch == 1) add_in_folder(files, "The eigenmode file", s.eigenmode_file);
}

// A step's lister, called when the run takes the step and the lister is there.
template <class Lister, class... Arguments>
void list_step(int step_switch, const Lister& lister, Arguments&&... arguments) {
  if (step_switch == 1 && lister) lister(std::forward<Arguments>(arguments)...);
}

}  // namespace

RunFilePlan::RunFilePlan(const RunSetup& setup, std::string main_input_path,
                         const AnalysisServices& services)
    : s_(setup), main_input_path_(std::move(main_input_path)), a_(services) {}

void RunFilePlan::note_main_input() {
  RunFileList named;
  add_main_input_files(s_, main_input_path_, conditions_made_by_run(s_, a_), named);
  NOTE_RUN_INPUTS(named);
}

// Every file of the run as far as the listers find them now.
void RunFilePlan::gather() {
  startup_ = RunFileList{};
  ADD_STARTUP_FILES(MANAGER_INTERFACE_UNIT > 0 || s_.data_check_switch == 1, startup_);
  reserved_ = RunFileList{};
  if (a_.WORKING_FILES) a_.WORKING_FILES(reserved_);

  const RunSetup& s = s_;
  const AnalysisServices& a = a_;
  const bool made_conditions = conditions_made_by_run(s, a);
  RunFileList& files = steps_ = RunFileList{};
  add_main_input_files(s, main_input_path_, made_conditions, files);
  list_step(s.response_tabulation_switch, a.ARETAB_RUN_FILES, files);
  list_step(s.stress_tabulation_switch, a.STRESS_TABULATION_RUN_FILES, s.usage_factor_count,
            s.test_print3, files);
  list_step(s.helix_bending_switch, a.HELIX_BENDING_RUN_FILES, files);
  list_step(s.ts_bending_switch, a.HELIX_TS_BENDING_RUN_FILES, files);
  list_step(s.bitumen_switch, a.HELIX_BITUMEN_BENDING_RUN_FILES, files);
  std::vector<std::string> converted_conditions;
  list_step(s.histogram_switch, a.HISTOGRAM_RUN_FILES, s.histogram_file, files, converted_conditions);
  if (s.fatigue_switch == 1 && a.FATIGUE_RUN_FILES) {
    const ReaderFile sn = reader_file(s.sn_curve_file, main_input_path_);
    const ReaderFile data = reader_file(s.fatigue_data_file, main_input_path_);
    const bool global_response = s.global_response_switch == 1;
    const ReaderFile conditions = global_response ? ReaderFile{std::string(), 1}
                                                  : reader_file(s.fatigue_conditions_file, main_input_path_);
    a.FATIGUE_RUN_FILES(sn.flag, sn.name, data.flag, data.name, conditions.flag, conditions.name,
                        !global_response && made_conditions ? &converted_conditions : nullptr,
                        global_response ? s.global_response_file : std::string(), files);
  }
  if (s.extreme_switch == 1 && a.EXTREME_RUN_FILES) {
    const ReaderFile data = reader_file(s.extreme_file, main_input_path_);
    a.EXTREME_RUN_FILES(data.flag, data.name, files);
  }
  if (s.tcp_extreme_switch == 1 && a.TCP_EXTREME_RUN_FILES) {
    const ReaderFile data = reader_file(s.tcp_extreme_file, main_input_path_);
    a.TCP_EXTREME_RUN_FILES(data.flag, data.name, files);
  }
  list_step(s.modal_damping_switch, a.MODAL_DAMPING_RUN_FILES, files);
}

RunFileList RunFilePlan::files() const {
  RunFileList all = startup_;
  all.add_files(steps_);
  return all;
}

bool RunFilePlan::checked(int listing_unit) {
  const RunFileList all = files();
  NOTE_RUN_INPUTS(all);
  return CHECK_RUN_FILES(all, reserved_, listing_unit, notice_) == 0 &&
         LOCK_OUTPUT_FOLDERS(all, listing_unit) == 0;
}

bool RunFilePlan::check_before_reading(int listing_unit) {
  gather();
  return checked(listing_unit);
}

bool RunFilePlan::complete(int listing_unit) {
  gather();
  if (!checked(listing_unit)) return false;
  if (plan_observer()) plan_observer()(*this);
  return true;
}

bool RunFilePlan::replace_record() {
  RELEASE_RUN_FILES(HeldResults::Written);
  return RUN_FILES_RELEASE_FAILURE().empty();
}

void RunFilePlan::clear_earlier_results() {
  std::set<std::string> done;
  for (const RunFile& output : steps_.outputs())
    if (done.insert(output.path).second) recio::clear_earlier_output(output.path);
  NOTE_EARLIER_RESULTS_CLEARED();
}

std::vector<std::string> RunFilePlan::files_left() const {
  std::vector<std::string> left;
  for (const RunFileList* list : {&startup_, &steps_}) {
    if (list == &steps_ && s_.data_check_switch == 1) break;
    for (const RunFile& output : list->outputs())
      if (output.fate == OutputFate::Kept) left.push_back(output.path);
  }
  return left;
}

void observe_run_file_plans(std::function<void(const RunFilePlan&)> observer) {
  plan_observer() = std::move(observer);
}
