#pragma once
// RUN_SETUP: everything the main input file asks of a run, with the defaults a run starts
// from. The main program's own record: its values reach the readers and analyses only as
// call arguments.
#include <array>
#include <string>

#include "data/bending/modal_damping_input.hpp"
#include "data/capacity/tabulation_levels.hpp"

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

struct RunSetup {
  int warnings_switch = 1;
  int WARNING_COUNT = 0;
  int cross_section_switch = 1;
  int axisym_switch = 1;
  int axial_bc = 0;      // 0 free, 1 constrained
  int torsional_bc = 0;  // 0 free, 1 constrained
  int loads_given = 0;
  double axial_force = 0.0;
  double torsional_moment = 0.0;
  int bending_switch = 0;                        // cross-section bending
  double bending_value = 0.0010000000474974513;  // 0.001 in single precision, widened
  int cylinder_kind = 0;                         // 1 cylinder, 2 composite pipe
  int cylinder_load_case_count = 0;
  // Load case i in column i: axial force, torsional moment, curvature, angle (radians).
  std::array<std::array<double, 4>, MAX_CYLINDER_LOAD_CASES> CYLINDER_LOAD_CASES{};
  int helix_bending_switch = 0;
  int bending_method = 2;  // 1 curvature method, 2 force method
  int bundle_stress_switch = 0;
  double bundle_value1 = 0.0;
  double bundle_value2 = 0.0;
  int helix_layer = 0;
  int helix_component = 0;
  BendingCycle helix_bending_cycle;
  int ts_bending_switch = 0;
  int ts_bending_method = 2;
  int ts_layer = 0;
  int ts_component = 0;
  double ts_position_angle = 0.0;  // radians
  double ts_x2 = 0.0, ts_x3 = 0.0;  // the reported point of the section
  int bitumen_switch = 0;
  int bitumen_layer = 0;
  int bitumen_component = 0;
  BendingCycle bitumen_cycle;
  double bitumen_period = 0.0;                // s
  int bitumen_steps_per_period = 0, bitumen_period_count = 0;
  double bitumen_stiffness = 0.0, bitumen_viscosity = 0.0;  // of the interlayer, per length
  int stress_tabulation_switch = 0;
  int tension_level_count = 0;
  std::array<double, MAX_TABULATION_LEVELS> TENSION_LEVELS{};
  int curvature_level_count = 0;
  std::array<double, MAX_TABULATION_LEVELS> CURVATURE_LEVELS{};
  // The first and the last level as their lines give them (a single level: the first twice),
  // which messages name; the grids' inner levels and last level are worked out from them.
  std::array<double, 2> tension_level_ends{};
  std::array<double, 2> curvature_level_ends{};
  int helix_position_count = 0;  // positions around each helix element
  int usage_factor_count = 0;
  std::array<double, MAX_USAGE_FACTORS> USAGE_FACTORS{};
  double tabulation_torsional_moment = 0.0;
  int modal_damping_switch = 0;
  // "MODAL DAMPING", "MODAL DAMPING PLOT" and "PRINT MODES", which the modal damping's read,
  // lister and analysis take.
  ModalDampingInput modal_damping;
  int response_tabulation_switch = 0;
  int response_layer = 0;
  int response_component = 0;
  int response_points = 0;
  double response_first_tension = 0.0;
  double response_last_tension = 0.0;
  int fatigue_switch = 0;
  int global_response_switch = 0;
  int histogram_switch = 0;
  int extreme_switch = 0;
  int tcp_extreme_switch = 0;
  int test_print1 = 0;  // axi-symmetric analysis
  int test_print2 = 0;  // cross-section bending
  int test_print3 = 0;  // stress tabulation
  int print_layer_stiffness = 0;
  int allow_contact_layer_bending = 0;
  int thermal_loads_switch = 0;
  int data_check_switch = 0;
  // The lines of the main input file that name a layer and a component for an analysis (0:
  // no such group), for the messages of their checks against the model.
  int response_component_line = 0;
  int helix_component_line = 0;
  int ts_component_line = 0;
  int bitumen_component_line = 0;
  // The lines of the groups that ask for cylinder or composite-pipe stress components and for
  // the composite-pipe extreme analysis (their keywords).
  int cylinder_group_line = 0;
  int tcp_extreme_line = 0;
  // The lines of the switches that turn off what steps need, for the status line that names
  // the steps not taken (0: not given): "NONE" under "CROSS SECTION DATA", and the last
  // "NO AXI-SYMMETRICAL ANALYSIS" that stands.
  int cross_section_none_line = 0;
  int no_axisym_line = 0;
  // The data lines of the boundary conditions, the loads, the local bending and contact force
  // models, the stress tabulation's torsional
  // moment (0: not given, or left out), the response tabulation's tensions, the stress
  // tabulation's tension levels, each cylinder load case and the thermal loads' file name, for
  // the warnings of values the run does not use (unused_main_input_values.hpp).
  int boundary_conditions_line = 0;
  int loads_line = 0;
  int local_bending_model_line = 0;
  int contact_force_model_line = 0;
  int tabulation_torsion_line = 0;
  int response_tensions_line = 0;
  int tension_levels_line = 0;
  // The stress tabulation's curvature levels, which the tabulation's error names where equal
  // stresses at two of them leave an allowable curvature undefined.
  int curvature_levels_line = 0;
  // The lines of values that an analysis's error names as the value behind a result beyond
  // the range of the numbers: the cross-section bending's curvature, the bending cycles of the
  // helix element bending analyses and the bundle stress factors, the time-series bending's
  // point of the section, the bitumen's period, stiffness and viscosity.
  int bending_line = 0;
  int helix_cycle_line = 0;
  int bundle_line = 0;
  int ts_point_line = 0;
  int bitumen_cycle_line = 0;
  int bitumen_period_line = 0;
  std::array<int, MAX_CYLINDER_LOAD_CASES> cylinder_case_lines{};
  int thermal_loads_line = 0;
  // File names: blank-padded to 200 characters, a longer name kept whole.
  std::string cross_section_file = std::string(200, ' ');
  std::string thermal_loads_file = std::string(200, ' ');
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
