#pragma once
// The section, material and helix geometry of one element of a helix component type, as the
// helix stress routines take them from the model data (MODEL_SCALARS, LAYER_DATA,
// HELIX_LAYER_DATA, HELIX_COMPONENT_DATA). Reads the model data only; no message.

// Whether ilay is a layer of the model of type code 1..max_type and iht one of its component
// types.
bool HELIX_COMPONENT_EXISTS(int ilay, int iht, int max_type);

// Which layers give their elements a lay angle and inner radius of their own instead of the
// layer's geometry fields 1 and 2.
enum class OwnElementGeometry {
  PitchLayers,              // type 3 only
  PitchContactRingLayers,   // types 3, 4 and 5
};

struct HelixElementSection {
  int component = 0;          // HELIX_COMPONENT_DATA index
  double lay_angle = 0.0;     // radians
  double inner_radius = 0.0;
  double size = 0.0;          // component field 1: diameter or radial size
  double area = 0.0;          // field 3
  double modulus = 0.0;       // field 7
  double pitch_radius = 0.0;  // (2 inner radius + size) / 2
};

// The element of type iht of layer ilay, which must exist (HELIX_COMPONENT_EXISTS).
HelixElementSection HELIX_ELEMENT_SECTION(int ilay, int iht, OwnElementGeometry own);

// Whether the friction capacity of layer ilay stops growing beyond pi/3 from the neutral
// point: layer 1 when the model's FRICTION_CAP_FLAG is 1 (an inner contact layer of three
// elements).
bool FRICTION_CAPPED(int ilay);
