/*
 * Builds a value copy of what the analyses need to know about one helix element. A shared helper
 * fills in everything but the centre radius; each public builder picks where lay angle and inner
 * radius come from and then adds that radius. None of them checks its indices.
 */
#include "model/helix/helix_element_view.hpp"

#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"

namespace {

// The view with the type's own lay angle and inner radius when own_geometry, else the
// layer's; rc left for the builder.
HelixElementView element_view(int ilay, int iht, bool own_geometry) {
  const HelixLayerData& hl = HELIX_LAYER_DATA;
  HelixElementView v;
  v.ilay = ilay;
  v.iht = iht;
  v.layer_type = LAYER_DATA.type(ilay);
  v.component = hl.component(iht, ilay);
  v.element_type = HELIX_COMPONENT_DATA.element_type(v.component);
  v.nht = hl.nht(iht, ilay);
  if (own_geometry) {
    v.alpha = hl.lay_angle(iht, ilay);
    v.r_in = hl.inner_radius(iht, ilay);
  } else {
    v.alpha = LAYER_DATA.geometry(ilay)(layer_geom::LAY_ANGLE);
    v.r_in = LAYER_DATA.geometry(ilay)(layer_geom::INNER_RADIUS);
  }
  const ComponentRecord& c = HELIX_COMPONENT_DATA.record(v.component);
  v.d = c(component_field::RADIAL_SIZE);
  v.width = c(component_field::WIDTH);
  v.e = c(component_field::MODULUS);
  v.area = c(component_field::AREA);
  return v;
}

// Must run after r_in and d are set, since a blank view would give an rc of 0.
HelixElementView with_centre_radius(HelixElementView v) {
  v.rc = (2.0 * v.r_in + v.d) / 2.0;
  return v;
}

bool pitch_layer(int ilay) { return LAYER_DATA.type(ilay) == layer_type::HELIX_PITCH; }

}  // namespace

HelixElementView helix_view_with_layer_geometry(int ilay, int iht) {
  return with_centre_radius(element_view(ilay, iht, false));
}

HelixElementView helix_view_with_pitch_layer_element_geometry(int ilay, int iht) {
  return with_centre_radius(element_view(ilay, iht, pitch_layer(ilay)));
}

HelixElementView helix_view_with_element_geometry(int ilay, int iht) {
  // The comparison relies on the order of the type codes: pitch, contact and ring layers are 3, 4
  // and 5, and tendon and beam layers lie below.
  return with_centre_radius(
      element_view(ilay, iht, LAYER_DATA.type(ilay) >= layer_type::HELIX_PITCH));
}

HelixElementView helix_stiffness_view_with_pitch_layer_element_geometry(int ilay, int iht) {
  HelixElementView v = element_view(ilay, iht, pitch_layer(ilay));
  // Kept apart from with_centre_radius because doubling r_in and adding r_in twice round at
  // different steps.
  v.rc = (v.r_in + (v.r_in + v.d)) * 0.5;
  return v;
}
