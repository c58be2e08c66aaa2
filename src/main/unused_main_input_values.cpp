/*
 * Compares the values noted while the main input was read with what the run does, and warns of
 * those that have no effect. Each candidate goes through one lambda, which drops a value that was
 * not given or that is used and collects the others as text with their line. The collected
 * warnings are then put in line order and written through the input file. The setup is only read
 * here, so the analyses see the same values afterwards.
 */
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
  // With a count of 1 the last level is left out of the text, whatever it holds.
  return count > 1 ? reader::value_text(first) + " to " + reader::value_text(last)
                   : reader::value_text(first);
}

}  // namespace

int WARN_OF_UNUSED_MAIN_INPUT_VALUES(reader::InputFile& in, const RunSetup& s) {
  const reader::RunValueUses run = RUN_VALUE_USES(s);
  // The warnings with their lines, written in the order of the lines.
  std::vector<std::pair<int, std::string>> warnings;
  // A value given (its line above 0, and given: other than 0) that the run does not use.
  const auto check = [&](GivenValue value, int line, bool given, const std::string& value_text,
                         const std::string& of = {}) {
    if (line <= 0 || !given) return;
    // An empty reason means that the run uses the value.
    const std::string why = reader::WHY_NOT_USED(value, run);
    if (why.empty()) return;
    warnings.emplace_back(line, reader::UNUSED_VALUE_TEXT(value, value_text, of, why));
  };
  check(GivenValue::LoadsAxialForce, s.axial_force.place.line, s.axial_force.value != 0.0,
        reader::value_text(s.axial_force.value));
  check(GivenValue::LoadsTorsionalMoment, s.torsional_moment.place.line, s.torsional_moment.value != 0.0,
        reader::value_text(s.torsional_moment.value));
  // A model other than the default changes the solved cross section.
  check(GivenValue::LocalBendingModel, s.local_bending_model.place.line,
        s.local_bending_model.value != kDefaultLocalBendingModel, std::to_string(s.local_bending_model.value));
  check(GivenValue::ContactForceModel, s.contact_force_model.place.line,
        s.contact_force_model.value != kDefaultContactForceModel, std::to_string(s.contact_force_model.value));
  // The switch decides here, so a file name alone raises no warning.
  check(GivenValue::ThermalLoads, s.thermal_loads_file.place.line, s.thermal_loads_switch == 1,
        std::string(recio::trim_right(s.thermal_loads_file.value)));
  const double first_tension = s.response_first_tension.value, last_tension = s.response_last_tension.value;
  // One end other than 0 is enough to count as given. The fixed count of 2 shows both ends even
  // when they are equal.
  check(GivenValue::ResponseTabulationTensions, s.response_first_tension.place.line,
        first_tension != 0.0 || last_tension != 0.0, levels_text(2, first_tension, last_tension));
  const auto [first_level, last_level] = s.tension_level_ends.value;
  check(GivenValue::StressTabulationTensionLevels, s.tension_level_ends.place.line,
        first_level != 0.0 || last_level != 0.0,
        levels_text(s.tension_level_count, first_level, last_level));
  check(GivenValue::TabulationTorsionalMoment, s.tabulation_torsional_moment.place.line,
        s.tabulation_torsional_moment.value != 0.0, reader::value_text(s.tabulation_torsional_moment.value));
  // Both loads of a case share its line, so one case can give two warnings with the same line
  // number.
  for (int i = 0; i < s.cylinder_load_case_count; ++i) {
    const std::string of = " of load case " + std::to_string(i + 1);
    const Placed<std::array<double, 4>>& c = s.CYLINDER_LOAD_CASES[static_cast<size_t>(i)];
    check(GivenValue::CylinderCaseTension, c.place.line, c.value[0] != 0.0, reader::value_text(c.value[0]),
          of);
    check(GivenValue::CylinderCaseTorsionalMoment, c.place.line, c.value[1] != 0.0,
          reader::value_text(c.value[1]), of);
  }
  check(GivenValue::ModesToPlot, s.modal_damping.plot_place.line, s.modal_damping.NPLOT_MODES > 0, "");
  // The checks above run by kind of value, not by line. The stable sort keeps their order within a
  // line, so a case's tension stays ahead of its torsional moment.
  std::stable_sort(warnings.begin(), warnings.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [line, text] : warnings)
    in.warn_unused_value(reader::kMainInputWarningHeading, line, text);
  return static_cast<int>(warnings.size());
}
