#pragma once
// RUN_SETUP: everything the main input file asks of a run, with the defaults a run starts
// from. The main program's own record: its values reach the readers and analyses only as
// call arguments. A value that a message names (a check of the group against the model, a
// warning of a value the run does not use, the value behind an analysis's error) is a Placed
// value: its place in the main input file comes with it (none: not given).
#include <array>
#include <string>

#include "data/bending/modal_damping_input.hpp"
#include "data/capacity/tabulation_levels.hpp"
#include "framework/settings/run_settings.hpp"
#include "framework/value_place.hpp"

inline constexpr int MAX_CYLINDER_LOAD_CASES = 20;
inline constexpr int MAX_USAGE_FACTORS = 10;
inline constexpr int MAX_HELIX_POSITIONS = 100;  // of the helix bending analyses' tables

// The bending cycle of a helix element bending analysis ("HELIX ELEMENT BENDING ANALYSIS",
// "HELIX ELEMENT BITUMEN BENDING ANALYSIS"): the positions spread over a range around the
// element, the curvature's axis and amplitude, and the point of the section whose stresses are
// reported.
struct BendingCycle {
  double position_range = 0.0;  // radians
  int position_count = 0;
  double axis_angle = 0.0;  // radians, of the curvature axis
  double curvature = 0.0;   // amplitude, 1/m
  double x2 = 0.0, x3 = 0.0;  // the reported point of the section
};

// The layer and the helix component of it that a group names for an analysis.
struct LayerAndComponent {
  int layer = 0;
  int component = 0;
};

struct RunSetup {
  int warnings_switch = 1;
  int WARNING_COUNT = 0;
  // Placed at "NONE" under "CROSS SECTION DATA", and at the last "NO AXI-SYMMETRICAL ANALYSIS"
  // that stands: the switches that turn off what steps need, which the status line of the
  // steps not taken names.
  Placed<int> cross_section_switch = {1};
  Placed<int> axisym_switch = {1};
  Placed<int> axial_bc;      // 0 free, 1 constrained
  Placed<int> torsional_bc;  // 0 free, 1 constrained
  int loads_given = 0;
  Placed<double> axial_force;
  Placed<double> torsional_moment;
  int bending_switch = 0;                                // cross-section bending
  Placed<double> bending_value = {0.0010000000474974513};  // 0.001 in single precision, widened
  // 1 cylinder, 2 composite pipe; placed at the group's keyword, where its check against the
  // model refuses it.
  Placed<int> cylinder_kind;
  int cylinder_load_case_count = 0;
  // Load case i: axial force, torsional moment, curvature, angle (radians).
  std::array<Placed<std::array<double, 4>>, MAX_CYLINDER_LOAD_CASES> CYLINDER_LOAD_CASES{};
  int helix_bending_switch = 0;
  int bending_method = 2;  // 1 curvature method, 2 force method
  int bundle_stress_switch = 0;
  Placed<double> bundle_value1;
  Placed<double> bundle_value2;
  Placed<LayerAndComponent> helix_part;
  Placed<BendingCycle> helix_bending_cycle;
  int ts_bending_switch = 0;
  int ts_bending_method = 2;
  Placed<LayerAndComponent> ts_part;
  Placed<double> ts_position_angle;  // radians
  Placed<double> ts_x2, ts_x3;       // the reported point of the section
  int bitumen_switch = 0;
  Placed<LayerAndComponent> bitumen_part;
  Placed<BendingCycle> bitumen_cycle;
  Placed<double> bitumen_period;  // s
  int bitumen_steps_per_period = 0, bitumen_period_count = 0;
  Placed<double> bitumen_stiffness, bitumen_viscosity;  // of the interlayer, per length
  int stress_tabulation_switch = 0;
  int tension_level_count = 0;
  std::array<double, MAX_TABULATION_LEVELS> TENSION_LEVELS{};
  int curvature_level_count = 0;
  std::array<double, MAX_TABULATION_LEVELS> CURVATURE_LEVELS{};
  // The first and the last level as their lines give them (a single level: the first twice),
  // which messages name; the grids' inner levels and last level are worked out from them.
  Placed<std::array<double, 2>> tension_level_ends;
  Placed<std::array<double, 2>> curvature_level_ends;
  int helix_position_count = 0;  // positions around each helix element
  int usage_factor_count = 0;
  std::array<double, MAX_USAGE_FACTORS> USAGE_FACTORS{};
  Placed<double> tabulation_torsional_moment;
  int modal_damping_switch = 0;
  // "MODAL DAMPING", "MODAL DAMPING PLOT" and "PRINT MODES", which the modal damping's read,
  // lister and analysis take.
  ModalDampingInput modal_damping;
  int response_tabulation_switch = 0;
  Placed<LayerAndComponent> response_part;
  int response_points = 0;
  Placed<double> response_first_tension;
  Placed<double> response_last_tension;
  int fatigue_switch = 0;
  int global_response_switch = 0;
  int histogram_switch = 0;
  int extreme_switch = 0;
  Placed<int> tcp_extreme_switch;  // placed at the group's keyword
  int test_print1 = 0;  // axi-symmetric analysis
  int test_print2 = 0;  // cross-section bending
  int test_print3 = 0;  // stress tabulation
  int print_layer_stiffness = 0;
  int allow_contact_layer_bending = 0;
  int thermal_loads_switch = 0;
  int data_check_switch = 0;
  // The local bending and contact force models as the main input gives them, which the
  // run-wide LOCAL_BENDING_MODEL and CONTACT_FORCE_MODEL hold for the analyses.
  Placed<int> local_bending_model = {kDefaultLocalBendingModel};
  Placed<int> contact_force_model = {kDefaultContactForceModel};
  // File names: blank-padded to 200 characters, a longer name kept whole.
  std::string cross_section_file = std::string(200, ' ');
  Placed<std::string> thermal_loads_file = {std::string(200, ' ')};
  std::string fatigue_data_file = std::string(200, ' ');
  std::string sn_curve_file = std::string(200, ' ');
  std::string fatigue_conditions_file = std::string(200, ' ');
  std::string global_response_file = std::string(200, ' ');
  std::string histogram_file = std::string(200, ' ');
  std::string extreme_file = std::string(200, ' ');
  std::string tcp_extreme_file = std::string(200, ' ');
  std::string time_series_file = std::string(200, ' ');
  std::string eigenmode_file = std::string(200, ' ');
};
