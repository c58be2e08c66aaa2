#pragma once
// LAYER_DATA: type, ring stiffness flag, geometry record and friction of every layer, and
// LAYER_TYPE_NAMES, the names of the layer type codes.
// Written by the cross-section reader: the layer groups set the type, the friction and the
// geometry fields that the input gives; "HELIX RING STIFFNESS" and "CIRCUMFERENTIAL
// FRICTION" set the ring stiffness, flag and circumferential friction of the layer they
// name; the completion after "END" derives the other geometry fields of the helix layers.
// LAYER_TYPE_NAMES is filled at the reader's entry.
// Read by the helix contact force models, the axi-symmetric analysis and its printouts, and
// the bending, stress, tabulation and fatigue analyses.
#include <string>

#include "data/model/model_limits.hpp"
#include "platform/fixed_array1.hpp"

// Fields of the layer geometry record (1-based). Fields 11 to 13 are spare.
namespace layer_geom {
inline constexpr int LAY_ANGLE = 1;     // radians, negative for a left-hand lay
inline constexpr int INNER_RADIUS = 2;
inline constexpr int CONTACT_WIDTH = 3;  // sum over the types of nht times one element's width
inline constexpr int PITCH = 4;          // length of one lay, signed as the lay angle
inline constexpr int OUTER_RADIUS = 5;   // average outer radius
inline constexpr int PITCH_RADIUS = 6;   // average pitch (centre) radius; -1.0 for "COMPUTE" until "END"
inline constexpr int ELEMENT_DIAMETER = 7;      // average element diameter (contact, ring layers)
inline constexpr int LOCKING_PITCH_RADIUS = 8;  // contact, ring layers
inline constexpr int CONTACT_DIRECTION = 9;     // contact force direction factor K (contact, ring)
inline constexpr int RING_STIFFNESS = 10;       // circumferential form: radial / (2 pi)^2
inline constexpr int SIZE = 13;
}  // namespace layer_geom

using LayerGeometry = recio::Fixed1<double, layer_geom::SIZE>;

struct LayerData {
  recio::Fixed1<int, MAX_LAYERS> type;       // layer type code (model_limits.hpp)
  recio::Fixed1<int, MAX_LAYERS> ring_flag;  // 1 when the layer carries ring stiffness
  recio::Fixed1<LayerGeometry, MAX_LAYERS> geometry;
  recio::Fixed1<double, MAX_LAYERS> inner_friction;  // helix layers: inner side
  recio::Fixed1<double, MAX_LAYERS> outer_friction;  // helix layers: outer side
  recio::Fixed1<double, MAX_LAYERS> circumferential_friction;
};

inline LayerData LAYER_DATA;

// Indexed by the layer type code; codes without a layer stay empty.
inline recio::Fixed1<std::string, layer_type::NAME_COUNT> LAYER_TYPE_NAMES;

inline void RESET_LAYER_DATA() {
  LAYER_DATA = LayerData{};
  LAYER_TYPE_NAMES = {};
}
