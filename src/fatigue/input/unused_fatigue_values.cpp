#include "fatigue/input/unused_fatigue_values.hpp"

#include <string>

#include "framework/reader/value_uses.hpp"
#include "numerics/store/series_by_identifier.hpp"
#include "platform/fixed_text.hpp"

namespace {

using reader::GivenValue;

constexpr std::string_view kUnusedFatigueValueHeading = "** Warning in READ_FATIGUE_INPUT **";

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
  r.values_not_used = {};
  int warnings = 0;
  // A value that the run does not use is noted whatever it is; one given (other than 0) is
  // warned of at its line.
  const auto judge = [&](GivenValue value, bool given, int line, const std::string& value_text,
                         const std::string& of, const std::string& model_reason) {
    const std::string why = reader::WHY_NOT_USED(value, run, model_reason);
    if (why.empty()) return;
    r.values_not_used.insert(value);
    if (!given || line <= 0) return;
    r.in.warn_unused_value(kUnusedFatigueValueHeading, line,
                           reader::UNUSED_VALUE_TEXT(value, value_text, of, why));
    ++warnings;
  };
  judge(GivenValue::HelixModelForce, r.helix_model_force != 0.0f, r.helix_model_line,
        reader::value_text(r.helix_model_force), "", given_force_not_read(r));
  if (r.tabulation_requested)
    judge(GivenValue::FatigueResponseTabulationTensions, true, r.tabulation_line,
          reader::value_text(r.tabulation_first_tension) + " to " +
              reader::value_text(r.tabulation_last_tension),
          "", "");
  // The tension series of the cases, said once at the line of the first case whose series is
  // not "ZERO" (a series of zeros is a tension of 0). Under contact pressure loading the series
  // are the element's own (a local helix response), not the cross section's.
  if (f.CONTACT_PRESSURE_LOADING != 1 && !f.TENSION_ID.empty()) {
    size_t first = f.TENSION_ID.size(), others = 0;
    for (size_t c = 0; c < f.TENSION_ID.size(); ++c) {
      if (IS_ZERO_IDENTIFIER(f.TENSION_ID[c])) continue;
      if (first == f.TENSION_ID.size()) first = c; else ++others;
    }
    const bool given = first < f.TENSION_ID.size() && first < r.case_lines.size();
    const std::string of =
        " of load case " + std::to_string(first + 1) +
        (others == 1   ? std::string(" (and that of the other load case)")
         : others > 1 ? " (and those of the " + std::to_string(others) + " other load cases)"
                      : std::string());
    judge(GivenValue::FatigueTensionSeries, given, given ? r.case_lines[first][2] : 0,
          given ? std::string(recio::trim_right(f.TENSION_ID[first])) : std::string(), of, "");
  }
  return warnings;
}
