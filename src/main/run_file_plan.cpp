#include "main/run_file_plan.hpp"

#include <set>
#include <vector>

#include "main/run_file_check.hpp"
#include "main/run_output_files.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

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

}  // namespace

void GATHER_RUN_FILES(const RunSetup& s, const std::string& main_input_path,
                      const AnalysisServices& a, RunFileList& files) {
  ADD_MAIN_INPUT_FILES(s, main_input_path, files);
  ADD_FIXED_OUTPUT_FILES(s, files);
  if (s.stress_tabulation_switch == 1 && a.STRESS_TABULATION_RUN_FILES) a.STRESS_TABULATION_RUN_FILES(files);
  std::vector<std::string> converted_conditions;
  if (s.histogram_switch == 1 && a.HISTOGRAM_RUN_FILES)
    a.HISTOGRAM_RUN_FILES(s.histogram_file, files, converted_conditions);
  if (s.fatigue_switch == 1 && a.FATIGUE_RUN_FILES) {
    const ReaderFile sn = reader_file(s.sn_curve_file, main_input_path);
    const ReaderFile data = reader_file(s.fatigue_data_file, main_input_path);
    const bool global_response = s.global_response_switch == 1;
    const ReaderFile conditions = global_response ? ReaderFile{std::string(), 1}
                                                  : reader_file(s.fatigue_conditions_file, main_input_path);
    const bool made = !global_response && CONDITIONS_MADE_BY_RUN(s);
    a.FATIGUE_RUN_FILES(sn.flag, sn.name, data.flag, data.name, conditions.flag, conditions.name,
                        made ? &converted_conditions : nullptr,
                        global_response ? s.global_response_file : std::string(), files);
  }
  if (s.extreme_switch == 1 && a.EXTREME_RUN_FILES) {
    const ReaderFile data = reader_file(s.extreme_file, main_input_path);
    a.EXTREME_RUN_FILES(data.flag, data.name, files);
  }
  if (s.tcp_extreme_switch == 1 && a.TCP_EXTREME_RUN_FILES) {
    const ReaderFile data = reader_file(s.tcp_extreme_file, main_input_path);
    a.TCP_EXTREME_RUN_FILES(data.flag, data.name, files);
  }
}

void REMOVE_EARLIER_OUTPUTS(const RunFileList& files) {
  std::set<std::string> done;
  for (const RunFile& output : files.outputs())
    if (done.insert(output.path).second) recio::clear_earlier_output(output.path);
}
