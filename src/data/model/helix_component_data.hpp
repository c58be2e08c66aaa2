#pragma once
// HELIX_COMPONENT_DATA: the helix components, one per "HELIX COMPONENT" group in the order
// of the groups: section and material record, element type, flags, identifier and
// capacity-curve file name.
// Written by the "HELIX COMPONENT" group of the cross-section reader.
// Read by the completion after "END" (identifier lookup and layer geometry), the hot-spot
// table, the thermal loads reader, the helix pipe stress, the axi-symmetric analysis and its
// printouts, and the helix bending, stress, tabulation, capacity and fatigue analyses.
#include <string>

#include "data/model/model_limits.hpp"
#include "platform/fixed_array1.hpp"

// Fields of the component record (1-based). A resulting element holds its stiffnesses in
// the places of A, I2, I3 and It with E = G = 1.0. Fields 20 to 25 are spare.
namespace component_field {
// Radial size: diameter (circular), outer diameter (pipe), thickness (rectangular, general,
// resulting).
inline constexpr int RADIAL_SIZE = 1;
// Tangential size: diameter (circular), outer diameter (pipe), width (the others).
inline constexpr int WIDTH = 2;
inline constexpr int AREA = 3;
inline constexpr int I2 = 4;  // second moment about the bi-normal (tangential) axis
inline constexpr int I3 = 5;  // second moment about the normal axis
inline constexpr int TORSION_CONSTANT = 6;
inline constexpr int MODULUS = 7;        // E
inline constexpr int SHEAR_MODULUS = 8;  // G
inline constexpr int OUTER_DIAMETER = 9;   // as used by the pipe formulas; equals field 1
inline constexpr int WALL_THICKNESS = 10;  // pipe: wall; circular: 0.0; others: the width
inline constexpr int INNER_PRESSURE = 11;  // pipes only
inline constexpr int OUTER_PRESSURE = 12;  // pipes only
inline constexpr int STRESS_CAPACITY = 13;  // -1.0 when not given, 1.0 with a capacity curve
inline constexpr int EA = 14;
inline constexpr int EI2 = 15;
inline constexpr int EI3 = 16;
inline constexpr int GIT = 17;
inline constexpr int PERIMETER = 18;  // external surface area per unit length
inline constexpr int POISSON_RATIO = 19;  // metallic and Poisson pipes
inline constexpr int SIZE = 25;
}  // namespace component_field

using ComponentRecord = recio::Fixed1<double, component_field::SIZE>;

struct HelixComponentData {
  recio::Fixed1<ComponentRecord, MAX_HELIX_COMPONENTS> record;
  recio::Fixed1<int, MAX_HELIX_COMPONENTS> element_type;  // element_type:: codes
  recio::Fixed1<int, MAX_HELIX_COMPONENTS> capacity_curve_flag;  // 1 with a capacity-curve file
  recio::Fixed1<int, MAX_HELIX_COMPONENTS> poisson_flag;  // 1 for metallic and Poisson pipes
  // The identifier line as read (letter case kept), and the capacity-curve file name as
  // given (no folder in front); both without trailing blanks, at most MODEL_TEXT_LENGTH
  // characters.
  recio::Fixed1<std::string, MAX_HELIX_COMPONENTS> identifier;
  recio::Fixed1<std::string, MAX_HELIX_COMPONENTS> capacity_curve_file;
};

inline HelixComponentData HELIX_COMPONENT_DATA;

inline void RESET_HELIX_COMPONENT_DATA() { HELIX_COMPONENT_DATA = HelixComponentData{}; }
