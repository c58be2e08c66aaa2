#pragma once
// Fixed sizes of the cross-section model and the codes that the model data hold.
// The reader refuses input beyond a size with a read error, so no area is written past its
// end.

inline constexpr int MAX_LAYERS = 200;
inline constexpr int MAX_HELIX_COMPONENTS = 100;
inline constexpr int MAX_COMPONENT_TYPES = 50;      // component types of one helix layer
inline constexpr int MAX_RADIAL_CONSTRAINTS = 100;  // over the whole model
inline constexpr int MAX_COMPOSITE_PIPES = 8;
inline constexpr int MAX_HOTSPOTS = 50;             // hot-spots of one helix component
inline constexpr int MAX_FORCE_LEVELS = 101;        // levels of one layer's radial force curve
inline constexpr int MODEL_TEXT_LENGTH = 200;       // identifiers and file names

// Layer type codes. Codes 1 to 5 are helix layers, codes above 5 cylinder layers.
namespace layer_type {
inline constexpr int HELIX_TENDON = 1;
inline constexpr int HELIX_BEAM = 2;
inline constexpr int HELIX_PITCH = 3;
inline constexpr int HELIX_CONTACT = 4;
inline constexpr int HELIX_RING = 5;  // helix ring stiffness layer
inline constexpr int THIN_CYLINDER = 11;
inline constexpr int THICK_CYLINDER = 12;
inline constexpr int THIN_CYLINDER_BEAM = 13;
inline constexpr int ORTHOTROPIC = 14;  // orthotropic 4-dof cylinder, or ply of a composite pipe
inline constexpr int GENERAL_3DOF = 21;
inline constexpr int GENERAL_4DOF = 22;
inline constexpr int NAME_COUNT = 30;  // entries of LAYER_TYPE_NAMES

inline constexpr bool is_helix(int code) { return code >= HELIX_TENDON && code <= HELIX_RING; }
inline constexpr bool is_cylinder(int code) { return code > HELIX_RING; }
// Cylinder layers as the model-level counts and blocks count them (codes 10 and above).
inline constexpr bool counts_as_cylinder(int code) { return code >= 10; }
// The kind of layer a code is, for messages ("helix tendon": "a helix tendon layer").
inline constexpr const char* kind_name(int code) {
  switch (code) {
    case HELIX_TENDON: return "helix tendon";
    case HELIX_BEAM: return "helix beam";
    case HELIX_PITCH: return "helix pitch";
    case HELIX_CONTACT: return "helix contact";
    case HELIX_RING: return "helix ring stiffness";
    default: return "cylinder";
  }
}
}  // namespace layer_type

// Element type codes of the helix components.
namespace element_type {
inline constexpr int CIRCULAR = 1;  // solid circular
inline constexpr int PIPE = 2;      // "PIPE", "METALLIC-PIPE", "POISSON-PIPE"
inline constexpr int RECTANGULAR = 3;
inline constexpr int GENERAL = 4;
inline constexpr int RESULTING = 5;  // given by its stiffnesses
}  // namespace element_type
