#include "fatigue/input/unused_fatigue_values.hpp"

#include <string>

#include "framework/reader/value_uses.hpp"
#include "platform/fixed_text.hpp"

namespace {

using reader::GivenValue;

// Why the stress model in force reads no given axial force; empty when it reads it (helix
// model 4, taken as the stress model).
std::string given_force_not_read(const FatigueInputReading& r) {
  const FatigueInputData& f = r.data;
  if (f.CYLINDER_SWITCH == 1)
    return "the element is a cylinder layer (FATIGUE ANALYSIS CYLINDER), whose stress has no "
           "friction stress";
  if (f.STRESS_METHOD != 1)
    return "a tube model, given after HELIX MODEL, is the stress model in force";
  if (f.CONTACT_PRESSURE_LOADING == 1)
    return "under contact pressure loading the friction stress follows the instantaneous axial "
           "force (helix model 2)";
  if (f.CONTACT_FORCE_OPTION != 1)
    return "helix model " + std::to_string(r.helix_model_number) +
           " reads no axial force; only helix model 4 takes the force given after it";
  return {};
}

}  // namespace

int WARN_OF_UNUSED_FATIGUE_VALUES(FatigueInputReading& r) {
  const FatigueInputData& f = r.data;
  // The tensions load the model's axial end only where the analysis solves the model (the
  // table that the data may ask for is made by solving it); a table given in the data takes
  // them whatever the ends.
  reader::RunValueUses run = r.run.uses;
  if (f.AXISYM_RESPONSE_MODE != 1 && !r.tabulation_requested) run = reader::RunValueUses{};
  int warnings = 0;
  const auto check = [&](GivenValue value, int line, const std::string& value_text,
                         const std::string& of, const std::string& model_reason) {
    const std::string why = reader::WHY_NOT_USED(value, run, model_reason);
    if (line <= 0 || why.empty()) return;
    r.in.warn_unused_value(kFatigueInputWarningHeading, line,
                           reader::UNUSED_VALUE_TEXT(value, value_text, of, why));
    ++warnings;
  };
  if (r.helix_model_force != 0.0f)
    check(GivenValue::HelixModelForce, r.helix_model_line, reader::value_text(r.helix_model_force),
          "", given_force_not_read(r));
  if (r.tabulation_requested)
    check(GivenValue::FatigueResponseTabulationTensions, r.tabulation_line,
          reader::value_text(r.tabulation_first_tension) + " to " +
              reader::value_text(r.tabulation_last_tension),
          "", "");
  // The tension series of the cases, said once at the first case's tension line. Under
  // contact pressure loading the series are the element's own (a local helix response), not
  // the cross section's.
  if (f.CONTACT_PRESSURE_LOADING != 1 && !r.case_lines.empty() && !f.TENSION_ID.empty()) {
    const size_t others = r.case_lines.size() - 1;
    const std::string of =
        " of load case 1" +
        (others == 1   ? std::string(" (and that of the other load case)")
         : others > 1 ? " (and those of the " + std::to_string(others) + " other load cases)"
                      : std::string());
    check(GivenValue::FatigueTensionSeries, r.case_lines[0][2],
          std::string(recio::trim_right(f.TENSION_ID[0])), of, "");
  }
  return warnings;
}
