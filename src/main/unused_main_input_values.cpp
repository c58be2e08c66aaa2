#include "main/unused_main_input_values.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "framework/reader/main_input_lines.hpp"
#include "framework/settings/run_settings.hpp"
#include "main/run_value_uses.hpp"
#include "platform/fixed_text.hpp"

namespace {

using reader::GivenValue;

// A range of levels as the warnings show it: "0 to 2e+06", or the one level.
std::string levels_text(int count, double first, double last) {
  return count > 1 ? reader::value_text(first) + " to " + reader::value_text(last)
                   : reader::value_text(first);
}

}  // namespace

int WARN_OF_UNUSED_MAIN_INPUT_VALUES(reader::InputFile& in, const RunSetup& s) {
  const reader::RunValueUses run = RUN_VALUE_USES(s);
  // The warnings with their lines, written in the order of the lines.
  std::vector<std::pair<int, std::string>> warnings;
  // A value given (line above 0, and given: other than 0) that the run does not use.
  const auto check = [&](GivenValue value, int line, bool given, const std::string& value_text,
                         const std::string& of = {}) {
    if (line <= 0 || !given) return;
    const std::string why = reader::WHY_NOT_USED(value, run);
    if (why.empty()) return;
    warnings.emplace_back(line, reader::UNUSED_VALUE_TEXT(value, value_text, of, why));
  };
  check(GivenValue::LoadsAxialForce, s.loads_line, s.axial_force != 0.0,
        reader::value_text(s.axial_force));
  check(GivenValue::LoadsTorsionalMoment, s.loads_line, s.torsional_moment != 0.0,
        reader::value_text(s.torsional_moment));
  // A model other than the default changes the solved cross section.
  check(GivenValue::LocalBendingModel, s.local_bending_model_line,
        LOCAL_BENDING_MODEL != kDefaultLocalBendingModel, std::to_string(LOCAL_BENDING_MODEL));
  check(GivenValue::ContactForceModel, s.contact_force_model_line,
        CONTACT_FORCE_MODEL != kDefaultContactForceModel, std::to_string(CONTACT_FORCE_MODEL));
  check(GivenValue::ThermalLoads, s.thermal_loads_line, s.thermal_loads_switch == 1,
        std::string(recio::trim_right(s.thermal_loads_file)));
  check(GivenValue::ResponseTabulationTensions, s.response_tensions_line,
        s.response_first_tension != 0.0 || s.response_last_tension != 0.0,
        levels_text(2, s.response_first_tension, s.response_last_tension));
  const auto [first_level, last_level] = s.tension_level_ends;
  check(GivenValue::StressTabulationTensionLevels, s.tension_levels_line,
        first_level != 0.0 || last_level != 0.0,
        levels_text(s.tension_level_count, first_level, last_level));
  check(GivenValue::TabulationTorsionalMoment, s.tabulation_torsion_line,
        s.tabulation_torsional_moment != 0.0, reader::value_text(s.tabulation_torsional_moment));
  for (int i = 0; i < s.cylinder_load_case_count; ++i) {
    const std::string of = " of load case " + std::to_string(i + 1);
    const std::array<double, 4>& c = s.CYLINDER_LOAD_CASES[static_cast<size_t>(i)];
    check(GivenValue::CylinderCaseTension, s.cylinder_case_lines[static_cast<size_t>(i)],
          c[0] != 0.0, reader::value_text(c[0]), of);
    check(GivenValue::CylinderCaseTorsionalMoment, s.cylinder_case_lines[static_cast<size_t>(i)],
          c[1] != 0.0, reader::value_text(c[1]), of);
  }
  check(GivenValue::ModesToPlot, s.modal_damping.PLOT_LINE, s.modal_damping.NPLOT_MODES > 0, "");
  std::stable_sort(warnings.begin(), warnings.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [line, text] : warnings)
    in.warn_unused_value(reader::kMainInputWarningHeading, line, text);
  return static_cast<int>(warnings.size());
}
