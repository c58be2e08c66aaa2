#include "main/keyword_loop.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>

#include "data/axisym/aretab_table.hpp"
#include "data/bending/modal_damping_input.hpp"
#include "data/fatigue/fatigue_condition_data.hpp"
#include "framework/reader/input_file.hpp"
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

// An angle in degrees read into a radian value: only a value the line gives is converted,
// so a value kept from an earlier group is not converted twice.
class DegreeValue {
 public:
  explicit DegreeValue(double& radians) : radians_(radians) {}
  ~DegreeValue() {
    if (!std::isnan(degrees_)) radians_ = DEG_TO_RAD_D(degrees_);
  }
  double& target() { return degrees_; }

 private:
  double& radians_;
  double degrees_ = std::numeric_limits<double>::quiet_NaN();
};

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

// Reads the one data line of a group whose values have defaults. False when that line is
// itself a keyword: the data line was left out, the values stay as they are, and the loop
// reads the line as its next group (a keyword is never taken for a value).
bool next_value_line(InputFile& in) {
  in.next();
  return group_of(in.upper()) == Group::Unknown;
}

void read_cylinder_load_cases(InputFile& in, RunSetup& s, int kind) {
  s.cylinder_kind = kind;
  s.cylinder_group_line = in.line_number();
  in.next();
  in.given_values_or_keep("number of load cases", s.cylinder_load_case_count);
  reader::check_room(s.cylinder_load_case_count, MAX_CYLINDER_LOAD_CASES);
  for (int i = 0; i < s.cylinder_load_case_count; ++i) {
    std::array<double, 4>& c = s.CYLINDER_LOAD_CASES[i];
    in.next();
    DegreeValue angle(c[3]);
    in.given_values_or_keep("tension, torsion, curvature and angle of the load case", c[0], c[1],
                            c[2], angle.target());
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
      in.given_values_or_keep("bundle stress factors B1 and B2", s.bundle_value1, s.bundle_value2);
    } else {
      break;
    }
  }
  in.given_values_or_keep("layer and component", s.helix_layer, s.helix_component);
  s.helix_component_line = in.line_number();
  in.next();
  {
    DegreeValue range(s.helix_bending_position_range), axis(s.helix_bending_axis_angle);
    in.given_values_or_keep("range, positions, axis angle, curvature, x2 and x3", range.target(), s.helix_bending_position_count, axis.target(), s.helix_bending_curvature, s.helix_bending_x2, s.helix_bending_x3);
  }
  reader::check_room(s.helix_bending_position_count, MAX_HELIX_POSITIONS);
  // The positions are spread over the range from its first to its last.
  reader::check_bound(s.helix_bending_position_count >= 2, "number of helix positions",
                      s.helix_bending_position_count, "2 or more");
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
  in.given_values_or_keep("layer and component", s.ts_layer, s.ts_component);
  s.ts_component_line = in.line_number();
  in.next();
  {
    DegreeValue position(s.ts_position_angle);
    in.given_values_or_keep("position angle, x2 and x3", position.target(), s.ts_x2, s.ts_x3);
  }
  in.next();
  s.time_series_file = in.name_line();
  s.ts_bending_switch = 1;
}

void read_helix_bitumen_bending(InputFile& in, RunSetup& s) {
  in.next();
  in.given_values_or_keep("layer and component", s.bitumen_layer, s.bitumen_component);
  s.bitumen_component_line = in.line_number();
  in.next();
  {
    DegreeValue range(s.bitumen_position_range), axis(s.bitumen_axis_angle);
    in.given_values_or_keep("range, positions, axis angle, curvature, x2 and x3", range.target(), s.bitumen_position_count, axis.target(), s.bitumen_curvature, s.bitumen_x2, s.bitumen_x3);
  }
  reader::check_room(s.bitumen_position_count, MAX_HELIX_POSITIONS);
  reader::check_bound(s.bitumen_position_count >= 2, "number of helix positions",
                      s.bitumen_position_count, "2 or more");
  in.next();
  in.given_values_or_keep("period, steps, periods, stiffness and viscosity", s.bitumen_period, s.bitumen_steps_per_period, s.bitumen_period_count, s.bitumen_stiffness, s.bitumen_viscosity);
  reader::check_bound(s.bitumen_period_count >= 1, "number of periods", s.bitumen_period_count,
                      "1 or more");
  // The time step is the period over the steps per period.
  if (!(s.bitumen_period > 0.0) || s.bitumen_steps_per_period < 1)
    throw ReadError{0, {"The period and the number of time steps per period must be above 0"}};
  // Per time step the analysis keeps its load history (four series), the seven series of the
  // helix stress area and two stresses in DOUBLE, and two REAL series of a plot.
  constexpr uint64_t kBytesPerStep = 13 * sizeof(double) + 2 * sizeof(float);
  reader::check_memory(std::to_string(s.bitumen_steps_per_period) + " time steps per period over " +
                           std::to_string(s.bitumen_period_count) + " periods",
                       reader::array_bytes(kBytesPerStep, {s.bitumen_steps_per_period,
                                                           s.bitumen_period_count}));
  s.bitumen_switch = 1;
}

// One line "count, first, last" of a tabulation: at most 200 levels from first to last,
// both included; a single level is the first value.
void read_levels(InputFile& in, int& count, std::array<double, MAX_TABULATION_LEVELS>& levels) {
  double first = 0.0, last = 0.0;
  in.next();
  in.given_values_or_keep("number of levels, first and last level", count, first, last);
  reader::check_bound(count >= 0, "number of levels", count, "0 or more");
  count = std::min(count, MAX_TABULATION_LEVELS);
  if (count > 1)
    EQUIDISTANT_GRID_D(first, last, count, levels.data());
  else if (count == 1)
    levels[0] = first;
}

void read_stress_tabulation(InputFile& in, RunSetup& s) {
  read_levels(in, s.tension_level_count, s.TENSION_LEVELS);
  read_levels(in, s.curvature_level_count, s.CURVATURE_LEVELS);
  in.next();
  in.given_values_or_keep("number of helix positions", s.helix_position_count);
  // The tabulation keeps the angle of every position and its friction stress at every tension
  // level (DOUBLE).
  reader::check_memory(std::to_string(s.helix_position_count) + " helix positions at " +
                           std::to_string(s.tension_level_count) + " tension levels",
                       reader::array_bytes(sizeof(double), {s.helix_position_count,
                                                            int64_t{s.tension_level_count} + 1}));
  in.next();
  in.given_values_or_keep("number of usage factors", s.usage_factor_count);
  reader::check_bound(s.usage_factor_count >= 0, "number of usage factors", s.usage_factor_count,
                      "0 or more");
  s.usage_factor_count = std::min(s.usage_factor_count, MAX_USAGE_FACTORS);
  if (s.usage_factor_count > 0) {
    in.next();
    in.given_values_or_keep("usage factors",
                            std::span<double>(s.USAGE_FACTORS.data(), s.usage_factor_count));
  }
  s.stress_tabulation_switch = 1;
}

void read_modal_damping(InputFile& in, RunSetup& s) {
  ModalDampingInput& m = MODAL_DAMPING_INPUT;
  in.next();
  s.eigenmode_file = in.name_line();
  in.next();
  in.given_values_or_keep("number of grid points", m.NPOINT);
  reader::check_memory(std::to_string(m.NPOINT) + " grid points",
                       reader::array_bytes(MODAL_DAMPING_GRID_POINT_BYTES, {m.NPOINT}));
  in.next();
  in.given_values_or_keep("bending stiffness in stick and in slip", m.EI_STICK, m.EI_SLIP);
  in.next();
  in.given_values_or_keep("number of tensions", m.NTAB);
  reader::check_room(m.NTAB, MODAL_DAMPING_LIST_SIZE);
  const size_t n = m.NTAB > 0 ? static_cast<size_t>(m.NTAB) : 0;
  in.next();
  if (n > 0) in.check_not_blank("tensions");
  in.values_or_keep(std::span<float>(m.TAB_TENSION.data(), n));
  in.next();
  if (n > 0) in.check_not_blank("slip curvatures");
  in.values_or_keep(std::span<float>(m.TAB_SLIP_CURVATURE.data(), n));
  in.next();
  in.given_values_or_keep("amplitude steps, largest amplitude ratio and diameter", m.NAMP,
                          m.AD_MAX, m.DIAMETER);
  reader::check_memory(std::to_string(m.NAMP) + " amplitude steps",
                       reader::array_bytes(MODAL_DAMPING_AMPLITUDE_BYTES, {m.NAMP}));
  s.modal_damping_switch = 1;
}

void read_modal_damping_plot(InputFile& in) {
  ModalDampingInput& m = MODAL_DAMPING_INPUT;
  in.next();
  in.given_values_or_keep("number of modes", m.NPLOT_MODES);
  reader::check_room(m.NPLOT_MODES, MODAL_DAMPING_PLOT_SIZE);
  in.next();
  if (m.NPLOT_MODES > 0) in.check_not_blank("mode numbers");
  in.values_or_keep(std::span<int>(m.PLOT_MODES.data(), m.NPLOT_MODES > 0 ? m.NPLOT_MODES : 0));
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
        s.warnings_switch = 0;
        s.cross_section_switch = 1;
      } else if (recio::same_text(in.upper(), "NONE")) {
        s.cross_section_file = reader::padded_file_name("NONE");
        s.cross_section_switch = 0;
      } else {
        s.cross_section_switch = 1;
      }
      break;
    case Group::BoundaryConditions: {
      int axial = s.axial_bc, torsional = s.torsional_bc;
      if (!next_value_line(in)) return true;
      in.values_or_keep(axial, torsional);
      s.axial_bc = axial == 0 || axial == 1 ? axial : 0;
      s.torsional_bc = torsional == 0 || torsional == 1 ? torsional : 0;
      break;
    }
    case Group::AxisymLoads:
      s.loads_given = 1;
      if (!next_value_line(in)) return true;
      in.values_or_keep(s.axial_force, s.torsional_moment);
      break;
    case Group::AxisymAnalysis:
      s.axisym_switch = 1;
      break;
    case Group::NoAxisymAnalysis:
      s.axisym_switch = 0;
      break;
    case Group::LocalBendingModel:
      if (!next_value_line(in)) return true;
      in.values_or_keep(LOCAL_BENDING_MODEL);
      LOCAL_BENDING_MODEL = std::clamp(LOCAL_BENDING_MODEL, 0, 1);
      break;
    case Group::BendingAnalysis:
      s.bending_switch = 1;
      if (!next_value_line(in)) return true;
      in.values_or_keep(s.bending_value);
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
      if (!next_value_line(in)) return true;
      in.values_or_keep(CONTACT_FORCE_MODEL);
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
      if (!next_value_line(in)) return true;
      in.values_or_keep(s.tabulation_torsional_moment);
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
      in.given_values_or_keep("layer and component", s.response_layer, s.response_component);
      s.response_component_line = in.line_number();
      in.next();
      in.given_values_or_keep("first and last tension and the number of points",
                              s.response_first_tension, s.response_last_tension, s.response_points);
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
      if (is_blank_line(s.extreme_file)) s.warnings_switch = 0;
      s.extreme_switch = 1;
      break;
    case Group::TcpExtreme:
      s.tcp_extreme_line = in.line_number();
      in.next();
      s.tcp_extreme_file = in.name_line();
      if (is_blank_line(s.tcp_extreme_file)) s.warnings_switch = 0;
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
  try {
    // Whether the current line is a keyword that a group met where its data line may stand.
    bool keyword_read = false;
    for (;;) {
      if (!keyword_read) in.next();
      keyword_read = false;
      // The keyword is the whole line, however long; the warning shows what was compared.
      const Group group = group_of(in.upper());
      if (group == Group::End) return reader::READ_OK;
      if (group == Group::Unknown) {
        if (setup.warnings_switch == 1) {
          in.write_unknown_line_warning("** Warning in program QUELTA **", in.upper_echo());
          ++setup.WARNING_COUNT;
        }
        continue;
      }
      keyword_read = read_group(group, in, setup);
    }
  } catch (const ReadError& error) {
    in.write_read_error("** Error in program QUELTA **", " on input file", error);
    return reader::READ_FAILED;
  }
}
