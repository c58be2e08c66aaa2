/*
 * Screens the values gathered during reading and warns of each non-zero one that the run has no
 * use for. The per-layer lists come first, then the single values, which are looked at only when
 * their line number was recorded. A local check asks for the reason, and an empty reason means the
 * value is used. The end-cap force is the one value that may also be changed here.
 */
#include "model/cross_section/unused_values.hpp"

#include <string>

#include "data/model/model_scalars.hpp"
#include "model/cross_section/model_value_uses.hpp"

namespace {

using reader::GivenValue;

constexpr std::string_view kUnusedValueHeading = "** Warning in routine READ_CROSS_SECTION **";

}  // namespace

int WARN_OF_UNUSED_VALUES(CrossSectionReading& r) {
  int warnings = 0;
  // Warns of the value when the run does not use it.
  const auto check = [&](GivenValue value, int line, int layer, const std::string& value_text) {
    // The reason doubles as the test: the same text that decides whether to warn is printed in the
    // warning.
    const std::string why = WHY_MODEL_VALUE_NOT_USED(value, layer, r.run_uses);
    if (why.empty()) return;
    r.in.warn_unused_value(kUnusedValueHeading, line,
                           reader::UNUSED_VALUE_TEXT(value, value_text, "", why));
    ++warnings;
  };
  for (const LayerValues& p : r.cylinder_contact_pressures)
    if (p.first != 0.0 || p.second != 0.0)
      check(GivenValue::CylinderContactPressures, p.line, p.layer,
            reader::value_text(p.first) + " and " + reader::value_text(p.second));
  // Only f.first is tested and shown, since a friction entry has one coefficient, unlike the
  // pressure pairs above.
  for (const LayerValues& f : r.circumferential_frictions)
    if (f.first != 0.0)
      check(GivenValue::CircumferentialFriction, f.line, f.layer, reader::value_text(f.first));
  // Layer 0 is passed because this value belongs to the whole cross section.
  if (r.helix_contact_pressure_line > 0 && MODEL_SCALARS.initial_helix_contact_pressure != 0.0)
    check(GivenValue::HelixContactPressure, r.helix_contact_pressure_line, 0,
          reader::value_text(MODEL_SCALARS.initial_helix_contact_pressure));
  if (r.endcap_force_line > 0 && MODEL_SCALARS.additional_endcap_force != 0.0)
    check(GivenValue::AdditionalEndcapForce, r.endcap_force_line, 0,
          reader::value_text(MODEL_SCALARS.additional_endcap_force));
  // The loads of the cross section that a held end takes as 0: the end-cap force alone.
  static_assert(reader::HELD_END_LOADS_ARE(reader::ValueFile::CrossSection,
                                           {GivenValue::AdditionalEndcapForce}),
                "a load of the cross section on an end: set it to 0 here on a held end");
  // This must stay after the check above: with the scalar already 0, the != 0.0 test would fail
  // and the warning would be lost.
  if (reader::TAKEN_AS_ZERO(GivenValue::AdditionalEndcapForce, r.run_uses))
    MODEL_SCALARS.additional_endcap_force = 0.0;
  if (r.bending_model_line > 0 && r.bending_model_given >= 2)
    check(GivenValue::CompositeBendingModel, r.bending_model_line, 0,
          std::to_string(r.bending_model_given));
  return warnings;
}
