#pragma once
// LAYER_SECTION_DATA: the section record of every layer, the stiffness matrix of general
// cylinders, pressures, the cylinder identifiers and the composite pipes.
// Written by the cross-section reader: the cylinder, orthotropic and composite-pipe groups
// fill the records, pressures and identifiers of their layers (the helix layer groups write
// zero pressures); "INITIAL CYLINDER CONTACT PRESSURE" the initial contact pressures; the
// completion after "END" the inner and outer radius of the helix layers; the thermal loads
// reader fields 12 and 13 of the cylinder layers.
// Read by the axi-symmetric analysis and its printouts, the cylinder stress formulas, the
// composite-pipe laminate set-up and the bending and composite-pipe analyses.
#include <string>

#include "data/model/model_limits.hpp"
#include "platform/fixed_array1.hpp"

// Fields of the section record (1-based). Fields 1 and 2 hold for every layer; the others
// depend on the layer's kind and stay 0.0 where a kind does not name them. 16 to 19 are spare.
namespace layer_section {
inline constexpr int INNER_RADIUS = 1;
inline constexpr int OUTER_RADIUS = 2;  // helix layers: average outer radius
// Isotropic cylinders (11, 12, 13).
inline constexpr int MODULUS = 3;
inline constexpr int POISSON_RATIO = 4;
inline constexpr int STRESS_CAPACITY = 5;  // -1.0 when not given
// Orthotropic layers and plies (14).
inline constexpr int REFERENCE_DIRECTION = 3;  // radians; for a ply its angle
inline constexpr int E11 = 4;
inline constexpr int E22 = 5;
inline constexpr int E33 = 6;
inline constexpr int G23 = 7;
inline constexpr int P12 = 8;
inline constexpr int P13 = 9;
inline constexpr int P23 = 10;
inline constexpr int PLY_STRESS_CAPACITY = 11;  // always -1.0
inline constexpr int G12 = 14;
inline constexpr int G13 = 15;
inline constexpr int FIBRE_TENSILE_CAPACITY = 20;
inline constexpr int FIBRE_COMPRESSION_CAPACITY = 21;
inline constexpr int MATRIX_SHEAR_CAPACITY = 22;
inline constexpr int DELAMINATION_SHEAR_CAPACITY = 23;
inline constexpr int DELAMINATION_TENSILE_CAPACITY = 24;
// Every cylinder kind, from the thermal loads.
inline constexpr int TEMPERATURE_CHANGE = 12;
inline constexpr int THERMAL_EXPANSION = 13;
inline constexpr int SIZE = 24;
inline constexpr int GENERAL_STIFFNESS_SIZE = 20;  // room for the 4 by 4 matrix
}  // namespace layer_section

using SectionRecord = recio::Fixed1<double, layer_section::SIZE>;
// n by n matrix of a general cylinder (n = 3 for code 21, 4 for 22) in its first n*n
// places, first index fastest.
using GeneralStiffness = recio::Fixed1<double, layer_section::GENERAL_STIFFNESS_SIZE>;

struct LayerSectionData {
  recio::Fixed1<SectionRecord, MAX_LAYERS> section;
  recio::Fixed1<GeneralStiffness, MAX_LAYERS> general_stiffness;
  recio::Fixed1<double, MAX_LAYERS> inner_pressure;  // hydrostatic; 0.0 for helix layers
  recio::Fixed1<double, MAX_LAYERS> outer_pressure;
  recio::Fixed1<double, MAX_LAYERS> initial_inner_contact_pressure;
  recio::Fixed1<double, MAX_LAYERS> initial_outer_contact_pressure;
  recio::Fixed1<int, MAX_LAYERS> initial_contact_flag;  // 1 when the pair was given
  // Cylinder, general and orthotropic layers: the identifier line as read; plies: the name
  // built for them. Held without trailing blanks, at most MODEL_TEXT_LENGTH characters.
  recio::Fixed1<std::string, MAX_LAYERS> identifier;
  recio::Fixed1<int, MAX_LAYERS> composite_pipe;  // pipe number of a ply layer, else 0
  recio::Fixed1<int, MAX_COMPOSITE_PIPES> pipe_first_layer;
  recio::Fixed1<int, MAX_COMPOSITE_PIPES> pipe_last_layer;
};

inline LayerSectionData LAYER_SECTION_DATA;

inline void RESET_LAYER_SECTION_DATA() { LAYER_SECTION_DATA = LayerSectionData{}; }
