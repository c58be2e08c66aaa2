/*
 * Checks that a component type exists and gathers its element's geometry, section and modulus in
 * one value from the layer and component tables. The gathering step does no range check, so the
 * existence test has to hold before it is called.
 */
#include "model/helix/helix_element_section.hpp"

#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"

bool HELIX_COMPONENT_EXISTS(int ilay, int iht, int max_type) {
  if (ilay < 1 || ilay > MODEL_SCALARS.nlay) return false;
  const int type = LAYER_DATA.type(ilay);
  return type >= layer_type::HELIX_TENDON && type <= max_type && iht >= 1 &&
         iht <= HELIX_LAYER_DATA.type_count(ilay);
}

HelixElementSection HELIX_ELEMENT_SECTION(int ilay, int iht, OwnElementGeometry own) {
  HelixElementSection s;
  const int type = LAYER_DATA.type(ilay);
  // A pitch layer's elements use their own values under either rule; the argument own only decides
  // for the type codes above it.
  const bool own_geometry =
      type == layer_type::HELIX_PITCH ||
      (own == OwnElementGeometry::PitchContactRingLayers && type >= layer_type::HELIX_PITCH);
  if (own_geometry) {
    s.lay_angle = HELIX_LAYER_DATA.lay_angle(iht, ilay);
    s.inner_radius = HELIX_LAYER_DATA.inner_radius(iht, ilay);
  } else {
    s.lay_angle = LAYER_DATA.geometry(ilay)(layer_geom::LAY_ANGLE);
    s.inner_radius = LAYER_DATA.geometry(ilay)(layer_geom::INNER_RADIUS);
  }
  s.component = HELIX_LAYER_DATA.component(iht, ilay);
  const ComponentRecord& r = HELIX_COMPONENT_DATA.record(s.component);
  s.size = r(component_field::RADIAL_SIZE);
  s.area = r(component_field::AREA);
  s.modulus = r(component_field::MODULUS);
  // Inner radius 50 and size 6 give (100 + 6) * 0.5 = 53, the centre of the element.
  s.pitch_radius = (2.0 * s.inner_radius + s.size) * 0.5;
  return s;
}

bool FRICTION_CAPPED(int ilay) { return ilay == 1 && MODEL_SCALARS.FRICTION_CAP_FLAG == 1; }
