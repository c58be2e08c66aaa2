// Groups that give a value to a layer named by its number, and the scalar loads of the
// initial state.
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "model/cross_section/cross_section_groups.hpp"

namespace {

// A layer number must name one of the table's layers now and one of the model's layers
// after "END" (the layer may come later in the file).
void note_layer(CrossSectionReading& r, int ilay) {
  // The bound is tested before the number serves as an index, so the groups below call this ahead
  // of their writes into the layer tables.
  reader::check_bound(ilay >= 1 && ilay <= MAX_LAYERS, "layer number", ilay,
                      "from 1 to " + std::to_string(MAX_LAYERS));
  // COMPLETE_CROSS_SECTION compares the entry with the final nlay and fails at the stored line, so
  // a value for layer 7 in a model of 5 layers is reported where it was given.
  r.layer_references.push_back({r.in.line_number(), ilay});
}

}  // namespace

void READ_RING_STIFFNESS_GROUP(CrossSectionReading& r, std::string_view) {
  r.in.next();
  int ilay = 0;
  double stiffness = 0.0, friction = 0.0;
  read_values(r.in, {"layer number", "ring stiffness", "circumferential friction coefficient"},
              ilay, stiffness, friction);
  note_layer(r, ilay);
  require_not_negative(friction, "circumferential friction coefficient");
  r.circumferential_frictions.push_back({r.in.line_number(), ilay, friction});
  // derive_contact_layer searches for this exact name through line_given when it refuses a ring
  // stiffness on a contact layer, so the two texts must stay the same.
  r.give_layer(ilay, "ring stiffness", stiffness);
  r.give_layer(ilay, "circumferential friction coefficient", friction);
  LAYER_DATA.geometry(ilay)(layer_geom::RING_STIFFNESS) = stiffness;
  LAYER_DATA.circumferential_friction(ilay) = friction;
  // The flag makes a helix layer count in RING_LAYER_COUNT; on a cylinder layer it becomes an
  // error after "END".
  LAYER_DATA.ring_flag(ilay) = 1;
}

// Takes the friction alone and leaves ring_flag as it is, so this group does not turn the layer
// into a ring stiffness layer.
void READ_RING_FRICTION_GROUP(CrossSectionReading& r, std::string_view) {
  r.in.next();
  int ilay = 0;
  double friction = 0.0;
  read_values(r.in, {"layer number", "circumferential friction coefficient"}, ilay, friction);
  note_layer(r, ilay);
  require_not_negative(friction, "circumferential friction coefficient");
  r.circumferential_frictions.push_back({r.in.line_number(), ilay, friction});
  r.give_layer(ilay, "circumferential friction coefficient", friction);
  LAYER_DATA.circumferential_friction(ilay) = friction;
}

void READ_INITIAL_CONTACT_PRESSURE_GROUP(CrossSectionReading& r, std::string_view) {
  r.in.next();
  // The value goes straight into the model scalars; if the group comes again, the later value and
  // its line replace the earlier ones.
  read_values(r.in, {"initial contact pressure"}, MODEL_SCALARS.initial_helix_contact_pressure);
  r.helix_contact_pressure_line = r.in.line_number();
}

void READ_CYLINDER_CONTACT_PRESSURE_GROUP(CrossSectionReading& r, std::string_view) {
  r.in.next();
  int ilay = 0;
  double inner = 0.0, outer = 0.0;
  read_values(r.in, {"layer number", "inner contact pressure", "outer contact pressure"}, ilay,
              inner, outer);
  note_layer(r, ilay);
  r.cylinder_contact_pressures.push_back({r.in.line_number(), ilay, inner, outer});
  r.give_layer(ilay, "inner contact pressure", inner);
  r.give_layer(ilay, "outer contact pressure", outer);
  LAYER_SECTION_DATA.initial_inner_contact_pressure(ilay) = inner;
  LAYER_SECTION_DATA.initial_outer_contact_pressure(ilay) = outer;
  // The flag is set whatever the two pressures are, so a layer given 0 and 0 is still marked.
  LAYER_SECTION_DATA.initial_contact_flag(ilay) = 1;
}

void READ_ENDCAP_FORCE_GROUP(CrossSectionReading& r, std::string_view) {
  r.in.next();
  read_values(r.in, {"endcap force"}, MODEL_SCALARS.additional_endcap_force);
  r.endcap_force_line = r.in.line_number();
}
