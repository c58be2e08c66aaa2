#include "main/input_name_check.hpp"

#include <string>
#include <vector>

#include "framework/add_folder_path.hpp"
#include "main/run_output_files.hpp"
#include "platform/fixed_text.hpp"
#include "platform/os_path.hpp"
#include "platform/units.hpp"

namespace {

// An input file of the run: what it is, its name as given and as its reader opens it, and
// a fixed file of the run that it is meant to read back (not counted against it).
struct RunInput {
  std::string_view kind;
  std::string given;
  std::string opened;
  std::string_view made_by_run;
};

class RunInputs {
 public:
  // A data file whose reader puts FOLDER in front of it; a blank name is the main input
  // file, checked on its own.
  void in_folder(std::string_view kind, const std::string& name, std::string_view made_by_run = {}) {
    if (recio::len_trim(name) == 0) return;
    std::string opened = name;
    ADD_FOLDER_PATH(opened);
    add(kind, name, opened, made_by_run);
  }
  // A file opened as its name stands.
  void as_given(std::string_view kind, const std::string& name) {
    if (recio::len_trim(name) != 0) add(kind, name, name, {});
  }
  const std::vector<RunInput>& all() const { return inputs_; }

 private:
  void add(std::string_view kind, const std::string& given, const std::string& opened,
           std::string_view made_by_run) {
    inputs_.push_back({kind, std::string(recio::trim_right(given)), recio::os_path(opened),
                       made_by_run});
  }
  std::vector<RunInput> inputs_;
};

RunInputs inputs_of(const RunSetup& s, std::string_view main_input_path) {
  RunInputs in;
  in.as_given("The main input file", std::string(main_input_path));
  if (s.cross_section_switch == 1) {
    in.in_folder("The cross-section data file", s.cross_section_file);
    if (s.thermal_loads_switch == 1) in.in_folder("The thermal loads file", s.thermal_loads_file);
  }
  if (s.ts_bending_switch == 1) in.as_given("The time series file", s.time_series_file);
  if (s.histogram_switch == 1) in.in_folder("The histogram file", s.histogram_file);
  if (s.fatigue_switch == 1) {
    in.in_folder("The SN curve file", s.sn_curve_file);
    in.in_folder("The fatigue data file", s.fatigue_data_file);
    // The conditions file may be the one the histogram converter writes for it.
    if (s.global_response_switch != 1)
      in.in_folder("The fatigue conditions file", s.fatigue_conditions_file,
                   "fatigue_condition.inp");
  }
  if (s.extreme_switch == 1) in.in_folder("The extreme analysis data file", s.extreme_file);
  if (s.tcp_extreme_switch == 1)
    in.in_folder("The TCP extreme analysis data file", s.tcp_extreme_file);
  if (s.modal_damping_switch == 1) in.in_folder("The eigenmode file", s.eigenmode_file);
  return in;
}

}  // namespace

int CHECK_INPUT_FILE_NAMES(const RunSetup& s, std::string_view main_input_path, int listing_unit) {
  const RunInputs inputs = inputs_of(s, main_input_path);
  for (const RunInput& input : inputs.all()) {
    const std::string output = run_output_named(input.opened, s, input.made_by_run);
    if (output.empty()) continue;
    recio::write(listing_unit,
                 "(/,5X,'** ERROR : ',A,' ',A,' is the file ',A,' that this run writes **',"
                 "/,5X,'Give the input file another name; the run stops before it writes any result')",
                 input.kind, input.given, output);
    return -1;
  }
  return 0;
}
