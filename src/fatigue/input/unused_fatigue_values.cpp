#include "fatigue/input/unused_fatigue_values.hpp"

#include <string>

#include "framework/reader/value_uses.hpp"

namespace {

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
  if (r.helix_model_line <= 0 || r.helix_model_force == 0.0f) return 0;
  const std::string why =
      reader::WHY_NOT_USED(reader::GivenValue::HelixModelForce, {}, given_force_not_read(r));
  if (why.empty()) return 0;
  r.in.warn_unused_value(kUnusedFatigueValueHeading, r.helix_model_line,
                         reader::UNUSED_VALUE_TEXT(reader::GivenValue::HelixModelForce,
                                                   reader::value_text(r.helix_model_force), "",
                                                   why));
  return 1;
}
