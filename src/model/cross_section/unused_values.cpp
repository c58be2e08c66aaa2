#include "model/cross_section/unused_values.hpp"

#include <string>

#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"

namespace {

constexpr std::string_view kUnusedValueHeading = "** Warning in routine READ_CROSS_SECTION **";

std::string layer_is(int ilay) {
  return "Layer " + std::to_string(ilay) + " is a " + layer_type::kind_name(LAYER_DATA.type(ilay)) +
         " layer";
}

// Only the elements of a ring (contact and ring stiffness layers) press on their neighbours.
bool rubs_on_neighbours(int ilay) {
  const int type = LAYER_DATA.type(ilay);
  return type == layer_type::HELIX_CONTACT || type == layer_type::HELIX_RING;
}

}  // namespace

int WARN_OF_UNUSED_VALUES(CrossSectionReading& r) {
  int warnings = 0;
  const auto warn = [&](int line, const std::string& reason) {
    r.in.warn_unused_value(kUnusedValueHeading, line, reason);
    ++warnings;
  };
  for (const LayerValues& p : r.cylinder_contact_pressures)
    if ((p.first != 0.0 || p.second != 0.0) && layer_type::is_helix(LAYER_DATA.type(p.layer)))
      warn(p.line, layer_is(p.layer) + ": the initial contact pressures of a cylinder layer, " +
                       reader::value_text(p.first) + " and " + reader::value_text(p.second) +
                       ", are not used");
  for (const LayerValues& f : r.circumferential_frictions)
    if (f.first != 0.0 && !rubs_on_neighbours(f.layer))
      warn(f.line, layer_is(f.layer) +
                       ", without contact forces between neighbouring elements: the "
                       "circumferential friction coefficient " +
                       reader::value_text(f.first) + " is not used");
  if (r.helix_contact_pressure_line > 0 && MODEL_SCALARS.initial_helix_contact_pressure != 0.0 &&
      MODEL_SCALARS.nhlay == 0)
    warn(r.helix_contact_pressure_line,
         "The model has no helix layer: the initial contact pressure " +
             reader::value_text(MODEL_SCALARS.initial_helix_contact_pressure) +
             " between helix layers is not used");
  if (r.bending_model_line > 0 && r.bending_model_given >= 2 &&
      MODEL_SCALARS.composite_pipe_count == 0)
    warn(r.bending_model_line, "The model has no composite pipe: the composite pipe bending model " +
                                   std::to_string(r.bending_model_given) + " is not used");
  return warnings;
}
