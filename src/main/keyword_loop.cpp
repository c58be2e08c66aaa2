#include "main/keyword_loop.hpp"

#include <algorithm>
#include <span>
#include <string>

#include "data/axisym/aretab_table.hpp"
#include "data/bending/modal_damping_input.hpp"
#include "data/fatigue/fatigue_condition_data.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/reader/main_input_lines.hpp"
#include "framework/reader/memory_check.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/program_identity.hpp"
#include "framework/settings/run_settings.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/kit/angles.hpp"
#include "numerics/kit/grids.hpp"
#include "platform/fixed_text.hpp"
#include "platform/list_input.hpp"
#include "platform/units.hpp"

namespace {

using reader::InputFile;
using reader::ReadError;

enum class Group {
  DeactivateWarnings,
  CrossSectionData,
  BoundaryConditions,
  AxisymLoads,
  AxisymAnalysis,
  NoAxisymAnalysis,
  LocalBendingModel,
  BendingAnalysis,
  NoBendingAnalysis,
  CylinderStress,
  CompositePipeStress,
  ContactForceModel,
  HelixBending,
  HelixTsBending,
  HelixBitumenBending,
  StressTabulation,
  TabulationTorsion,
  ModalDamping,
  ModalDampingPlot,
  PrintModes,
  ResultDatabase,
  ResponseTabulation,
  Fatigue,
  Histogram,
  Extreme,
  TcpExtreme,
  TestPrint,
  Folder,
  PrintLayerStiffness,
  AllowContactLayerBending,
  ManagerInterface,
  ThermalLoads,
  DataCheck,
  End,
  Unknown
};

struct Keyword {
  std::string_view text;
  Group group;
};

// In the order of comparison.
constexpr Keyword kKeywords[] = {
    {"DEACTIVATE WARNINGS", Group::DeactivateWarnings},
    {"CROSS SECTION DATA", Group::CrossSectionData},
    {"AXI-SYMMETRICAL BOUNDARY CONDITIONS", Group::BoundaryConditions},
    {"AXIS-SYMMETRICAL BOUNDARY CONDITIONS", Group::BoundaryConditions},
    {"BOUNDARY CONDITIONS", Group::BoundaryConditions},
    {"AXI-SYMMETRICAL LOADS", Group::AxisymLoads},
    {"AXIS-SYMMETRICAL LOADS", Group::AxisymLoads},
    {"AXI-SYMMETRICAL ANALYSIS", Group::AxisymAnalysis},
    {"AXIS-SYMMETRICAL ANALYSIS", Group::AxisymAnalysis},
    {"NO AXI-SYMMETRICAL ANALYSIS", Group::NoAxisymAnalysis},
    {"NO AXIS-SYMMETRICAL ANALYSIS", Group::NoAxisymAnalysis},
    {"AXI-SYMMETRICAL LOCAL BENDING_MODEL", Group::LocalBendingModel},
    {"AXIS-SYMMETRICAL LOCAL BENDING_MODEL", Group::LocalBendingModel},
    {"BENDING ANALYSIS", Group::BendingAnalysis},
    {"CROSS SECTION BENDING ANALYSIS", Group::BendingAnalysis},
    {"NO BENDING ANALYSIS", Group::NoBendingAnalysis},
    {"NO CROSS SECTION BENDING ANALYSIS", Group::NoBendingAnalysis},
    {"CYLINDER STRESS COMPONENTS", Group::CylinderStress},
    {"COMPOSITE PIPE STRESS COMPONENTS", Group::CompositePipeStress},
    {"HELIX CONTACT FORCE MODEL", Group::ContactForceModel},
    {"HELIX ELEMENT BENDING ANALYSIS", Group::HelixBending},
    {"HELIX BENDING ANALYSIS", Group::HelixBending},
    {"HELIX ELEMENT BENDING TIMESERIES ANALYSIS", Group::HelixTsBending},
    {"HELIX BENDING TIMESERIES ANALYSIS", Group::HelixTsBending},
    {"HELIX ELEMENT BITUMEN BENDING ANALYSIS", Group::HelixBitumenBending},
    {"HELIX BENDING BITUMEN ANALYSIS", Group::HelixBitumenBending},
    {"STRESS TABULATION", Group::StressTabulation},
    {"TORSIONAL MOMENT IN STRESS TABULATION", Group::TabulationTorsion},
    {"MODAL DAMPING", Group::ModalDamping},
    {"MODAL DAMPING PLOT", Group::ModalDampingPlot},
    {"PRINT MODES", Group::PrintModes},
    {"RESULT DATABASE", Group::ResultDatabase},
    {"AXI-SYMMETRICAL RESPONSE TABULATION", Group::ResponseTabulation},
    {"AXIS-SYMMETRICAL RESPONSE TABULATION", Group::ResponseTabulation},
    {"FATIGUE ANALYSIS", Group::Fatigue},
    {"HISTOGRAM TIME SERIES CONVERTER", Group::Histogram},
    {"EXTREME ANALYSIS", Group::Extreme},
    {"TCP EXTREME ANALYSIS", Group::TcpExtreme},
    {"COMPOSITE PIPE EXTREME ANALYSIS", Group::TcpExtreme},
    {"TEST PRINT", Group::TestPrint},
    {"FOLDER", Group::Folder},
    {"PRINT LAYER STIFFNESS", Group::PrintLayerStiffness},
    {"ALLOW HELIX CONTACT LAYER BENDING", Group::AllowContactLayerBending},
    {"QUELTA MANAGER DATA INTERFACE", Group::ManagerInterface},
    {"THERMAL LOADS", Group::ThermalLoads},
    {"DATA CHECK", Group::DataCheck},
    {"NO CALCULATION", Group::DataCheck},
    {"END", Group::End},
};

Group group_of(std::string_view upper_line) {
  for (const Keyword& k : kKeywords)
    if (recio::same_text(upper_line, k.text)) return k.group;
  return Group::Unknown;
}

bool is_blank_line(std::string_view text) { return recio::len_trim(text) == 0; }

// The names of the values of lines that several groups share.
const reader::ValueNames kLayerAndComponent = {"layer number", "helix component number"};
const reader::ValueNames kBendingCycle = {
    "range of helix positions", "number of helix positions", "angle of the curvature axis",
    "curvature amplitude",      "x2 of the reported point",  "x3 of the reported point"};

// The checks of the groups' values that the line alone decides, each where its line is read:
// a value outside the set where the analysis's formula means anything is a read error of its
// line that names the value and the rule.

// A count from `low` to `high`.
void check_count(int count, std::string_view what, int low, int high) {
  reader::check_bound(count >= low && count <= high, what, count,
                      "from " + std::to_string(low) + " to " + std::to_string(high));
}

// Values of a list that must increase: "The <what> must increase; 0.67 follows 1.0".
void check_increasing(std::span<const double> values, std::string_view what) {
  for (size_t i = 1; i < values.size(); ++i) {
    if (values[i] > values[i - 1]) continue;
    throw ReadError{0, {"The " + std::string(what) + " must increase; " +
                        reader::value_text(values[i]) + " follows " +
                        reader::value_text(values[i - 1])}};
  }
}

// The values a run starts from, which the groups whose values have defaults take for the
// values they leave out.
const RunSetup& defaults() {
  static const RunSetup d;
  return d;
}

// Reads the one data line of a group whose values have defaults, which the caller has set.
// False when that line is itself a keyword: the data line was left out, the values keep their
// defaults, and the loop reads the line as its next group (a keyword is never taken for a
// value).
bool next_value_line(InputFile& in) {
  in.next();
  return group_of(in.upper()) == Group::Unknown;
}

void read_cylinder_load_cases(InputFile& in, RunSetup& s, int kind) {
  s.cylinder_kind = kind;
  s.cylinder_group_line = in.line_number();
  in.next();
  in.values({"number of load cases"}, s.cylinder_load_case_count);
  check_count(s.cylinder_load_case_count, "number of load cases", 1, MAX_CYLINDER_LOAD_CASES);
  for (int i = 0; i < s.cylinder_load_case_count; ++i) {
    std::array<double, 4>& c = s.CYLINDER_LOAD_CASES[i];
    in.next();
    in.values({"effective tension", "torsional moment", "curvature", "angle of the load case"},
              c[0], c[1], c[2], c[3]);
    c[3] = DEG_TO_RAD_D(c[3]);
  }
}

void read_helix_bending(InputFile& in, RunSetup& s) {
  s.bundle_stress_switch = 0;
  for (;;) {
    in.next();
    const std::string option = in.upper();
    if (recio::same_text(option, "FORCE METHOD")) {
      s.bending_method = 2;
    } else if (recio::same_text(option, "CURVATURE METHOD")) {
      s.bending_method = 1;
    } else if (recio::same_text(option, "BUNDLE STRESS CALCULATION")) {
      s.bundle_stress_switch = 1;
      in.next();
      in.values({"bundle stress factor B1", "bundle stress factor B2"}, s.bundle_value1,
                s.bundle_value2);
    } else {
      break;
    }
  }
  in.values(kLayerAndComponent, s.helix_layer, s.helix_component);
  s.helix_component_line = in.line_number();
  in.next();
  in.values(kBendingCycle, s.helix_bending_position_range, s.helix_bending_position_count,
            s.helix_bending_axis_angle, s.helix_bending_curvature, s.helix_bending_x2,
            s.helix_bending_x3);
  s.helix_bending_position_range = DEG_TO_RAD_D(s.helix_bending_position_range);
  s.helix_bending_axis_angle = DEG_TO_RAD_D(s.helix_bending_axis_angle);
  // The positions are spread over the range from its first to its last.
  check_count(s.helix_bending_position_count, "number of helix positions", 2, MAX_HELIX_POSITIONS);
  s.helix_bending_switch = 1;
}

void read_helix_ts_bending(InputFile& in, RunSetup& s) {
  in.next();
  const std::string option = in.upper();
  if (recio::same_text(option, "FORCE METHOD")) {
    s.ts_bending_method = 2;
    in.next();
  } else if (recio::same_text(option, "CURVATURE METHOD")) {
    s.ts_bending_method = 1;
    in.next();
  }
  in.values(kLayerAndComponent, s.ts_layer, s.ts_component);
  s.ts_component_line = in.line_number();
  in.next();
  in.values({"position angle", "x2 of the reported point", "x3 of the reported point"},
            s.ts_position_angle, s.ts_x2, s.ts_x3);
  s.ts_position_angle = DEG_TO_RAD_D(s.ts_position_angle);
  in.next();
  s.time_series_file = in.name_line();
  s.ts_bending_switch = 1;
}

void read_helix_bitumen_bending(InputFile& in, RunSetup& s) {
  in.next();
  in.values(kLayerAndComponent, s.bitumen_layer, s.bitumen_component);
  s.bitumen_component_line = in.line_number();
  in.next();
  in.values(kBendingCycle, s.bitumen_position_range, s.bitumen_position_count,
            s.bitumen_axis_angle, s.bitumen_curvature, s.bitumen_x2, s.bitumen_x3);
  s.bitumen_position_range = DEG_TO_RAD_D(s.bitumen_position_range);
  s.bitumen_axis_angle = DEG_TO_RAD_D(s.bitumen_axis_angle);
  check_count(s.bitumen_position_count, "number of helix positions", 2, MAX_HELIX_POSITIONS);
  in.next();
  in.values({"bitumen period", "time steps per period", "number of periods", "bitumen stiffness",
             "bitumen viscosity"},
            s.bitumen_period, s.bitumen_steps_per_period, s.bitumen_period_count,
            s.bitumen_stiffness, s.bitumen_viscosity);
  // The time step is the period over the steps per period.
  reader::check_bound(s.bitumen_period > 0.0, "bitumen period", s.bitumen_period, "above 0");
  reader::check_bound(s.bitumen_steps_per_period >= 1, "number of time steps per period",
                      s.bitumen_steps_per_period, "1 or more");
  reader::check_bound(s.bitumen_period_count >= 1, "number of periods", s.bitumen_period_count,
                      "1 or more");
  // The interlayer's spring and dashpot resist the element's slip.
  reader::check_bound(s.bitumen_stiffness >= 0.0, "bitumen stiffness", s.bitumen_stiffness,
                      "0 or more");
  reader::check_bound(s.bitumen_viscosity >= 0.0, "bitumen viscosity", s.bitumen_viscosity,
                      "0 or more");
  // Per time step the analysis keeps its load history (four series), the seven series of the
  // helix stress area and two stresses in DOUBLE, and two REAL series of a plot.
  constexpr uint64_t kBytesPerStep = 13 * sizeof(double) + 2 * sizeof(float);
  reader::check_memory(std::to_string(s.bitumen_steps_per_period) + " time steps per period over " +
                           std::to_string(s.bitumen_period_count) + " periods",
                       reader::array_bytes(kBytesPerStep, {s.bitumen_steps_per_period,
                                                           s.bitumen_period_count}));
  s.bitumen_switch = 1;
}

// One line "count, first, last" of a tabulation: 1 to 200 levels from first to last, both
// included, increasing; a single level is the first value.
void read_levels(InputFile& in, std::string_view what,
                 int& count, std::array<double, MAX_TABULATION_LEVELS>& levels) {
  double first = 0.0, last = 0.0;
  in.next();
  in.values({"number of levels", "first level", "last level"}, count, first, last);
  check_count(count, "number of " + std::string(what) + " levels", 1, MAX_TABULATION_LEVELS);
  if (count > 1) {
    // The levels are a grid the capacity curves interpolate in.
    reader::check_bound(last > first, "last " + std::string(what) + " level", last,
                        "above the first, " + reader::value_text(first));
    EQUIDISTANT_GRID_D(first, last, count, levels.data());
  } else {
    levels[0] = first;
  }
}

void read_stress_tabulation(InputFile& in, RunSetup& s) {
  read_levels(in, "tension", s.tension_level_count, s.TENSION_LEVELS);
  read_levels(in, "curvature", s.curvature_level_count, s.CURVATURE_LEVELS);
  in.next();
  in.values({"number of helix positions"}, s.helix_position_count);
  reader::check_bound(s.helix_position_count >= 1, "number of helix positions",
                      s.helix_position_count, "1 or more");
  // The tabulation keeps the angle of every position and its friction stress at every tension
  // level (DOUBLE).
  reader::check_memory(std::to_string(s.helix_position_count) + " helix positions at " +
                           std::to_string(s.tension_level_count) + " tension levels",
                       reader::array_bytes(sizeof(double), {s.helix_position_count,
                                                            int64_t{s.tension_level_count} + 1}));
  in.next();
  in.values({"number of usage factors"}, s.usage_factor_count);
  check_count(s.usage_factor_count, "number of usage factors", 0, MAX_USAGE_FACTORS);
  if (s.usage_factor_count > 0) {
    in.next();
    const std::span<double> factors(s.USAGE_FACTORS.data(), s.usage_factor_count);
    in.values({"usage factor"}, factors);
    // The capacity at a usage factor is that share of the stress capacity; the curves of the
    // factors lie one outside the other.
    reader::check_bound(factors[0] > 0.0, "first usage factor", factors[0], "above 0");
    check_increasing(factors, "usage factors");
  }
  s.stress_tabulation_switch = 1;
}

void read_modal_damping(InputFile& in, RunSetup& s) {
  ModalDampingInput& m = MODAL_DAMPING_INPUT;
  in.next();
  s.eigenmode_file = in.name_line();
  in.next();
  in.values({"number of grid points"}, m.NPOINT);
  reader::check_bound(m.NPOINT >= 0, "number of grid points", m.NPOINT, "0 or more");
  reader::check_memory(std::to_string(m.NPOINT) + " grid points",
                       reader::array_bytes(MODAL_DAMPING_GRID_POINT_BYTES, {m.NPOINT}));
  in.next();
  in.values({"bending stiffness in stick (EI stick)", "bending stiffness in slip (EI slip)"},
            m.EI_STICK, m.EI_SLIP);
  // The hysteresis loop's area grows with EI stick - EI slip.
  reader::check_bound(m.EI_STICK > 0.0f, "EI stick", m.EI_STICK, "above 0");
  reader::check_bound(m.EI_SLIP >= 0.0f && m.EI_SLIP <= m.EI_STICK, "EI slip", m.EI_SLIP,
                      "from 0 to EI stick");
  in.next();
  in.values({"number of tensions"}, m.NTAB);
  check_count(m.NTAB, "number of tensions", 1, MODAL_DAMPING_LIST_SIZE);
  const std::span<float> tensions(m.TAB_TENSION.data(), static_cast<size_t>(m.NTAB));
  const std::span<float> slip(m.TAB_SLIP_CURVATURE.data(), static_cast<size_t>(m.NTAB));
  in.next();
  in.values({"tension"}, tensions);
  // The slip curvature is interpolated by the tension: a table in one direction.
  const bool decreasing = m.NTAB > 1 && tensions[1] < tensions[0];
  for (size_t i = 1; i < tensions.size(); ++i) {
    if (decreasing ? tensions[i] < tensions[i - 1] : tensions[i] > tensions[i - 1]) continue;
    throw ReadError{0, {"The tensions must all increase or all decrease; " +
                        reader::value_text(tensions[i]) + " follows " +
                        reader::value_text(tensions[i - 1])}};
  }
  in.next();
  in.values({"slip curvature"}, slip);
  for (const float c : slip) reader::check_bound(c >= 0.0f, "slip curvature", c, "0 or more");
  in.next();
  in.values({"number of amplitude steps", "largest amplitude ratio", "diameter"}, m.NAMP,
            m.AD_MAX, m.DIAMETER);
  reader::check_bound(m.NAMP >= 1, "number of amplitude steps", m.NAMP, "1 or more");
  reader::check_bound(m.AD_MAX > 0.0f, "largest amplitude ratio", m.AD_MAX, "above 0");
  reader::check_bound(m.DIAMETER > 0.0f, "diameter", m.DIAMETER, "above 0");
  reader::check_memory(std::to_string(m.NAMP) + " amplitude steps",
                       reader::array_bytes(MODAL_DAMPING_AMPLITUDE_BYTES, {m.NAMP}));
  s.modal_damping_switch = 1;
}

void read_modal_damping_plot(InputFile& in) {
  ModalDampingInput& m = MODAL_DAMPING_INPUT;
  in.next();
  in.values({"number of modes"}, m.NPLOT_MODES);
  check_count(m.NPLOT_MODES, "number of modes", 0, MODAL_DAMPING_PLOT_SIZE);
  in.next();
  m.PLOT_LINE = in.line_number();
  const std::span<int> modes(m.PLOT_MODES.data(), static_cast<size_t>(m.NPLOT_MODES));
  in.values({"mode number"}, modes);
  // The modes against the eigenmode file's count are checked where that file is read.
  for (const int mode : modes) reader::check_bound(mode >= 1, "mode number", mode, "1 or more");
}

void read_fatigue(InputFile& in, RunSetup& s) {
  in.next();
  s.fatigue_data_file = in.name_line();
  in.next();
  s.sn_curve_file = in.name_line();
  in.next();
  const std::string_view line = in.whole();
  if (recio::same_text(recio::upper_az_copy(line.substr(0, 20)), "GLOBAL RESPONSE FILE")) {
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
      throw ReadError{0, {"GLOBAL RESPONSE FILE takes its name after an equals sign: "
                          "GLOBAL RESPONSE FILE = <name>"}};
    std::string_view after = line.substr(equals + 1);
    after.remove_prefix(std::min(after.find_first_not_of(' '), after.size()));
    reader::check_file_name_length(after, kLongestConditionEnding);
    s.global_response_file = reader::padded_file_name(after);
    s.global_response_switch = 1;
  } else {
    s.fatigue_conditions_file = in.name_line();
    s.global_response_switch = 0;
  }
  s.fatigue_switch = 1;
}

// Reads the data lines of a group. True when the current line is the next group's keyword
// (a group's optional data line was left out).
bool read_group(Group group, InputFile& in, RunSetup& s) {
  switch (group) {
    case Group::DeactivateWarnings:
      s.warnings_switch = 0;
      break;
    case Group::CrossSectionData:
      in.next();
      s.cross_section_file = in.name_line();
      if (is_blank_line(s.cross_section_file)) {
        s.cross_section_switch = 1;
      } else if (recio::same_text(in.upper(), "NONE")) {
        s.cross_section_file = reader::padded_file_name("NONE");
        s.cross_section_switch = 0;
      } else {
        s.cross_section_switch = 1;
      }
      break;
    case Group::BoundaryConditions: {
      int axial = defaults().axial_bc, torsional = defaults().torsional_bc;
      const bool data_line = next_value_line(in);
      if (data_line) in.values_or_defaults(0, {"axial", "torsional"}, axial, torsional);
      s.axial_bc = axial == 0 || axial == 1 ? axial : 0;
      s.torsional_bc = torsional == 0 || torsional == 1 ? torsional : 0;
      return !data_line;
    }
    case Group::AxisymLoads: {
      s.loads_given = 1;
      s.axial_force = defaults().axial_force;
      s.torsional_moment = defaults().torsional_moment;
      if (!next_value_line(in)) return true;
      in.values_or_defaults(0, {"axial force", "torsional moment"}, s.axial_force,
                            s.torsional_moment);
      break;
    }
    case Group::AxisymAnalysis:
      s.axisym_switch = 1;
      break;
    case Group::NoAxisymAnalysis:
      s.axisym_switch = 0;
      break;
    case Group::LocalBendingModel:
      LOCAL_BENDING_MODEL = kDefaultLocalBendingModel;
      if (!next_value_line(in)) return true;
      in.values_or_defaults(0, {"local bending model"}, LOCAL_BENDING_MODEL);
      LOCAL_BENDING_MODEL = std::clamp(LOCAL_BENDING_MODEL, 0, 1);
      break;
    case Group::BendingAnalysis:
      s.bending_switch = 1;
      s.bending_value = defaults().bending_value;
      if (!next_value_line(in)) return true;
      in.values_or_defaults(0, {"curvature"}, s.bending_value);
      // The bending performance is tabulated from 0 up to this curvature.
      reader::check_bound(s.bending_value > 0.0, "curvature", s.bending_value, "above 0");
      break;
    case Group::NoBendingAnalysis:
      s.bending_switch = 0;
      break;
    case Group::CylinderStress:
      read_cylinder_load_cases(in, s, 1);
      break;
    case Group::CompositePipeStress:
      read_cylinder_load_cases(in, s, 2);
      break;
    case Group::ContactForceModel:
      CONTACT_FORCE_MODEL = kDefaultContactForceModel;
      if (!next_value_line(in)) return true;
      in.values_or_defaults(0, {"contact force model"}, CONTACT_FORCE_MODEL);
      break;
    case Group::HelixBending:
      read_helix_bending(in, s);
      break;
    case Group::HelixTsBending:
      read_helix_ts_bending(in, s);
      break;
    case Group::HelixBitumenBending:
      read_helix_bitumen_bending(in, s);
      break;
    case Group::StressTabulation:
      read_stress_tabulation(in, s);
      break;
    case Group::TabulationTorsion:
      s.tabulation_torsional_moment = defaults().tabulation_torsional_moment;
      if (!next_value_line(in)) return true;
      in.values_or_defaults(0, {"torsional moment"}, s.tabulation_torsional_moment);
      break;
    case Group::ModalDamping:
      read_modal_damping(in, s);
      break;
    case Group::ModalDampingPlot:
      read_modal_damping_plot(in);
      break;
    case Group::PrintModes:
      MODAL_DAMPING_INPUT.MODES_LIST_FLAG = 1;
      MODAL_DAMPING_INPUT.MODES_PLOT_FLAG = 1;
      break;
    case Group::ResultDatabase:
      RESULT_DATABASE_SWITCH = 1;
      break;
    case Group::ResponseTabulation:
      in.next();
      in.values(kLayerAndComponent, s.response_layer, s.response_component);
      s.response_component_line = in.line_number();
      in.next();
      in.values({"first tension", "last tension", "number of points"}, s.response_first_tension,
                s.response_last_tension, s.response_points);
      // The table interpolates between its points.
      reader::check_bound(s.response_points >= 2, "number of tabulation points", s.response_points,
                          "2 or more");
      reader::check_memory(std::to_string(s.response_points) + " tabulation points",
                           reader::array_bytes(ARETAB_POINT_BYTES, {s.response_points}));
      s.response_tabulation_switch = 1;
      break;
    case Group::Fatigue:
      read_fatigue(in, s);
      break;
    case Group::Histogram:
      in.next();
      s.histogram_file = in.name_line();
      s.histogram_switch = 1;
      break;
    case Group::Extreme:
      in.next();
      s.extreme_file = in.name_line();
      s.extreme_switch = 1;
      break;
    case Group::TcpExtreme:
      s.tcp_extreme_line = in.line_number();
      in.next();
      s.tcp_extreme_file = in.name_line();
      s.tcp_extreme_switch = 1;
      break;
    case Group::TestPrint:
      s.test_print1 = s.test_print2 = s.test_print3 = 1;
      break;
    case Group::Folder:
      in.next();
      FOLDER_PATH = in.name_line();
      break;
    case Group::PrintLayerStiffness:
      s.print_layer_stiffness = 1;
      break;
    case Group::AllowContactLayerBending:
      s.allow_contact_layer_bending = 1;
      break;
    case Group::ManagerInterface:
      MANAGER_INTERFACE_UNIT = ACTIVE_MANAGER_INTERFACE_UNIT;
      break;
    case Group::ThermalLoads:
      in.next();
      s.thermal_loads_file = in.name_line();
      s.thermal_loads_switch = 1;
      break;
    case Group::DataCheck:
      s.data_check_switch = 1;
      break;
    case Group::End:
    case Group::Unknown:
      break;
  }
  return false;
}

// The readers that will read data groups from the main input file itself (their file name
// lines are blank). A data check reads the cross-section data alone.
std::vector<reader::MainInputReader> main_input_readers(const RunSetup& s) {
  using reader::MainInputReader;
  std::vector<MainInputReader> readers;
  if (s.cross_section_switch == 1 && is_blank_line(s.cross_section_file))
    readers.push_back(MainInputReader::CrossSection);
  if (s.data_check_switch == 1) return readers;
  if (s.fatigue_switch == 1) {
    if (is_blank_line(s.sn_curve_file)) readers.push_back(MainInputReader::SnLibrary);
    if (is_blank_line(s.fatigue_data_file)) readers.push_back(MainInputReader::FatigueData);
    if (s.global_response_switch == 0 && is_blank_line(s.fatigue_conditions_file))
      readers.push_back(MainInputReader::FatigueConditions);
  }
  if (s.extreme_switch == 1 && is_blank_line(s.extreme_file))
    readers.push_back(MainInputReader::Extreme);
  if (s.tcp_extreme_switch == 1 && is_blank_line(s.tcp_extreme_file))
    readers.push_back(MainInputReader::TcpExtreme);
  return readers;
}

// A line that no group of the main input takes; silenced: after "DEACTIVATE WARNINGS".
struct LineLeft {
  reader::MainInputLine line;
  bool silenced;
};

// At "END": the lines that no group of the main input took go to the readers of the data
// groups standing in it, which warn of those they do not take either, whatever "DEACTIVATE
// WARNINGS" says (data groups warn of their unknown lines as a data file does); without such
// readers the lines are warned of here and counted, those after "DEACTIVATE WARNINGS" aside.
void hand_over_lines_left(InputFile& in, RunSetup& s, const std::vector<LineLeft>& left) {
  std::vector<reader::MainInputReader> readers = main_input_readers(s);
  std::vector<reader::MainInputLine> lines;
  for (const LineLeft& l : left) {
    if (!readers.empty()) {
      lines.push_back(l.line);
    } else if (!l.silenced) {
      reader::write_unknown_line_block(in.messages(), reader::kMainInputWarningHeading,
                                       l.line.identifier, in.name(), l.line.line, l.line.blank);
      ++s.WARNING_COUNT;
    }
  }
  reader::MAIN_INPUT_LINES_HANDED_OVER(in.name(), std::move(lines), std::move(readers));
}

}  // namespace

std::vector<std::string_view> MAIN_INPUT_KEYWORDS() {
  std::vector<std::string_view> keywords;
  for (const Keyword& k : kKeywords) keywords.push_back(k.text);
  return keywords;
}

int KEYWORD_LOOP(RunSetup& setup, std::string_view main_input_name) {
  InputFile in(INPUT_UNIT, main_input_name,
               reader::MessageUnits{LISTING_UNIT, SCREEN_UNIT,
                                    PROGRAM_IDENTITY.INTERACTIVE_RUN == 1});
  // The lines that no group takes; they are warned of at "END", unless data groups stand in
  // the main input and their readers take them.
  std::vector<LineLeft> left;
  reader::RESET_MAIN_INPUT_LINES();
  try {
    // Whether the current line is a keyword that a group met where its data line may stand.
    bool keyword_read = false;
    for (;;) {
      if (!keyword_read) in.next();
      keyword_read = false;
      // The keyword is the whole line, however long; the warning shows what was compared.
      const Group group = group_of(in.upper());
      if (group == Group::End) {
        hand_over_lines_left(in, setup, left);
        return reader::READ_OK;
      }
      if (group == Group::Unknown) {
        left.push_back({{in.line_number(), in.upper_echo(), in.whole().empty()},
                        setup.warnings_switch == 0});
        continue;
      }
      keyword_read = read_group(group, in, setup);
    }
  } catch (const ReadError& error) {
    hand_over_lines_left(in, setup, left);
    in.write_read_error("** Error in program QUELTA **", " on input file", error);
    return reader::READ_FAILED;
  }
}
