/*
 * Gathers the inputs that the setup's switches call for and compares them with the run's outputs.
 * ADD_MAIN_INPUT_FILES fills the list and asks CONDITIONS_MADE_BY_RUN whether the conditions file
 * is the run's own product. CHECK_RUN_FILES needs the list complete, outputs included, and returns
 * at the first problem, so it writes one error block at most.
 */
#include "main/run_file_check.hpp"

#include <string>
#include <vector>

#include "framework/add_folder_path.hpp"
#include "framework/sys/file_identity.hpp"
#include "platform/fixed_text.hpp"
#include "platform/os_path.hpp"
#include "platform/units.hpp"

namespace {

// A data file whose reader puts FOLDER in front of it; a blank name is the main input file,
// checked on its own.
void add_in_folder(RunFileList& files, std::string_view kind, const std::string& name) {
  if (recio::len_trim(name) == 0) return;
  // The folder goes into a copy, so that messages can still show the name as the user gave it.
  std::string opened = name;
  ADD_FOLDER_PATH(opened);
  files.add_input(kind, name, opened);
}

std::string converter_conditions_file() {
  std::string name = "fatigue_condition.inp";
  ADD_FOLDER_PATH(name);
  return recio::os_path(name);
}

}  // namespace

bool CONDITIONS_MADE_BY_RUN(const RunSetup& s) {
  if (s.histogram_switch != 1 || recio::len_trim(s.fatigue_conditions_file) == 0) return false;
  std::string opened = s.fatigue_conditions_file;
  ADD_FOLDER_PATH(opened);
  // Both names get the folder and the system's form first, so that they are compared as the paths
  // that are opened.
  return sys::same_file(recio::os_path(opened), converter_conditions_file());
}

void ADD_MAIN_INPUT_FILES(const RunSetup& s, std::string_view main_input_path, RunFileList& files) {
  files.add_input("The main input file", main_input_path);
  if (s.cross_section_switch == 1) {
    add_in_folder(files, "The cross-section data file", s.cross_section_file);
    // The thermal loads count only inside the cross-section branch; their switch alone adds no
    // file.
    if (s.thermal_loads_switch == 1)
      add_in_folder(files, "The thermal loads file", s.thermal_loads_file);
  }
  // This name is added as given, without the folder that add_in_folder puts before the others.
  if (s.ts_bending_switch == 1) files.add_input("The time series file", s.time_series_file);
  if (s.histogram_switch == 1) add_in_folder(files, "The histogram file", s.histogram_file);
  if (s.fatigue_switch == 1) {
    add_in_folder(files, "The SN curve file", s.sn_curve_file);
    add_in_folder(files, "The fatigue data file", s.fatigue_data_file);
    // A conditions file that the converter writes, if listed here, could match that output in
    // CHECK_RUN_FILES and stop the run.
    if (s.global_response_switch != 1 && !CONDITIONS_MADE_BY_RUN(s))
      add_in_folder(files, "The fatigue conditions file", s.fatigue_conditions_file);
  }
  if (s.extreme_switch == 1) add_in_folder(files, "The extreme analysis data file", s.extreme_file);
  if (s.tcp_extreme_switch == 1)
    add_in_folder(files, "The TCP extreme analysis data file", s.tcp_extreme_file);
  if (s.modal_damping_switch == 1) add_in_folder(files, "The eigenmode file", s.eigenmode_file);
}

namespace {

// A name longer than the system allows (FOLDER in front of a long name, an ending after it)
// is refused before the run writes anything, rather than failing at its open later.
bool too_long(const RunFile& file, int listing_unit) {
  const std::string problem = recio::os_path_length_problem(file.path);
  if (problem.empty()) return false;
  recio::write(listing_unit,
               "(/,5X,'** ERROR : ',A,' ',A,' has a name longer than the system allows **',"
               "/,5X,A,/,5X,'The run stops before it writes any result')",
               file.kind, file.name, problem);
  return true;
}

}  // namespace

int CHECK_RUN_FILES(const RunFileList& files, int listing_unit) {
  for (const std::vector<RunFile>* list : {&files.inputs(), &files.outputs()})
    for (const RunFile& file : *list)
      if (too_long(file, listing_unit)) return -1;
  sys::FileIndex outputs;
  // Each path is stored with its position in the outputs, which leads a match back to the output's
  // name for the message.
  for (size_t k = 0; k < files.outputs().size(); ++k) outputs.add(files.outputs()[k].path, k);
  for (const RunFile& input : files.inputs()) {
    const auto k = outputs.find(input.path);
    // This tests whether a match exists, not its value: position 0 is a match too.
    if (!k) continue;
    const RunFile& output = files.outputs()[*k];
    // An input and output that carry the same thing may share a file. Two plain files also compare
    // equal, both being Nothing, so the first test is needed to keep them refused.
    if (input.carried != Carried::Nothing && input.carried == output.carried) continue;
    recio::write(listing_unit,
                 "(/,5X,'** ERROR : ',A,' ',A,' is the file ',A,' that this run writes **',"
                 "/,5X,'Give the input file another name; the run stops before it writes any result')",
                 input.kind, input.name, output.name);
    return -1;
  }
  return 0;
}
