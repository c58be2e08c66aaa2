#include "main/step_groups.hpp"

#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "data/axisym/aretab_table.hpp"
#include "data/bending/modal_damping_input.hpp"
#include "data/fatigue/fatigue_condition_data.hpp"
#include "framework/plot_legend_fields.hpp"
#include "framework/reader/field_check.hpp"
#include "framework/reader/memory_check.hpp"
#include "framework/result_reals.hpp"
#include "numerics/kit/angles.hpp"
#include "numerics/kit/grids.hpp"
#include "platform/fixed_text.hpp"

namespace {

using reader::InputFile;
using reader::ReadError;

// The names of the values of lines that several groups share.
const reader::ValueNames kLayerAndComponent = {"layer number", "helix component number"};

// The checks of the groups' values that the line alone decides, each where its line is read:
// a value outside the set where the analysis's formula means anything is a read error of its
// line that names the value and the rule.

// A count from `low` to `high`.
void check_count(int count, std::string_view what, int low, int high) {
  reader::check_bound(count >= low && count <= high, what, count,
                      "from " + std::to_string(low) + " to " + std::to_string(high));
}

// The line of a helix element bending analysis's bending cycle (the helix bending's and the
// bitumen bending's): the range of positions and the curvature axis in degrees, kept in
// radians; the positions are spread over the range from its first to its last, so 2 or more.
// The hysteresis plots show the angle of each position in a legend field, the last the
// farthest from 0.
void read_bending_cycle(InputFile& in, Placed<BendingCycle>& cycle) {
  BendingCycle& c = cycle.value;
  in.values({"range of helix positions", "number of helix positions", "angle of the curvature axis",
             "curvature amplitude", "x2 of the reported point", "x3 of the reported point"},
            c.position_range, c.position_count, c.axis_angle, c.curvature, c.x2, c.x3);
  cycle.place = in.place();
  c.position_range = DEG_TO_RAD_D(c.position_range);
  c.axis_angle = DEG_TO_RAD_D(c.axis_angle);
  check_count(c.position_count, "number of helix positions", 2, MAX_HELIX_POSITIONS);
  reader::check_field_value(POSITION_ANGLE_DEGREES(c.position_count, c.position_range / (c.position_count - 1)),
                            kPositionAngleField, "range of helix positions",
                            "the legends of the hysteresis plot, which shows the angle of the last position");
}

// The line of a layer and a helix component of it, placed at the line.
void read_layer_and_component(InputFile& in, Placed<LayerAndComponent>& part) {
  in.values(kLayerAndComponent, part.value.layer, part.value.component);
  part.place = in.place();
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

void read_cylinder_load_cases(GroupLines& g, RunSetup& s, int kind) {
  InputFile& in = g.in;
  s.cylinder_kind = {kind, in.place()};
  g.next("the number of load cases");
  in.values({"number of load cases"}, s.cylinder_load_case_count);
  check_count(s.cylinder_load_case_count, "number of load cases", 1, MAX_CYLINDER_LOAD_CASES);
  for (Placed<std::array<double, 4>>& c : s.CYLINDER_LOAD_CASES) c.place = {};
  for (int i = 0; i < s.cylinder_load_case_count; ++i) {
    std::array<double, 4>& c = s.CYLINDER_LOAD_CASES[i].value;
    g.next("load case " + std::to_string(i + 1) + " of " +
           std::to_string(s.cylinder_load_case_count));
    in.values({"effective tension", "torsional moment", "curvature", "angle of the load case"},
              c[0], c[1], c[2], c[3]);
    // The result interface file holds the case's values as 4-byte reals: the curvature and the
    // angle as given (the tension and the moment as the run takes them, 0 on a held end).
    for (const auto& [value, name] : {std::pair{c[2], "curvature"}, std::pair{c[3], "angle of the load case"}})
      if (!fits_result_real(value))
        throw ReadError{0, {"The " + std::string(name) + " " + reader::value_text(value) +
                            " is beyond the range of the 4-byte reals in which the result interface "
                            "file holds it"}};
    c[3] = DEG_TO_RAD_D(c[3]);
    s.CYLINDER_LOAD_CASES[i].place = in.place();
  }
}

// One line "count, first, last" of a tabulation: 1 to 200 levels from first to last, both
// included, increasing; a single level is the first value. ends: the first and the last level
// as the line gives them (the first twice for a single level), placed at the line.
void read_levels(GroupLines& g, std::string_view what, int& count,
                 std::array<double, MAX_TABULATION_LEVELS>& levels, Placed<std::array<double, 2>>& ends) {
  InputFile& in = g.in;
  double first = 0.0, last = 0.0;
  g.next("the " + std::string(what) + " levels");
  in.values({"number of levels", "first level", "last level"}, count, first, last);
  check_count(count, "number of " + std::string(what) + " levels", 1, MAX_TABULATION_LEVELS);
  ends = {{first, count > 1 ? last : first}, in.place()};
  if (count > 1) {
    // The levels are a grid the capacity curves interpolate in: each above the one before as
    // the analysis holds them, which a range below the precision of its ends does not give.
    reader::check_bound(last > first, "last " + std::string(what) + " level", last,
                        "above the first, " + reader::value_text(first));
    EQUIDISTANT_GRID_D(first, last, count, levels.data());
    for (int k = 1; k < count; ++k) {
      if (levels[static_cast<size_t>(k)] > levels[static_cast<size_t>(k) - 1]) continue;
      throw ReadError{0, {"The " + std::to_string(count) + " " + std::string(what) + " levels from " +
                          reader::value_text(first) + " to " + reader::value_text(last) +
                          " lie too close to be told apart: levels " + std::to_string(k) + " and " +
                          std::to_string(k + 1) + " are both " +
                          reader::value_text(levels[static_cast<size_t>(k)])}};
    }
  } else {
    levels[0] = first;
  }
}

}  // namespace

bool read_response_tabulation_group(GroupLines& g, RunSetup& s) {
  InputFile& in = g.in;
  g.next("the layer and helix component numbers");
  read_layer_and_component(in, s.response_part);
  g.next("the first and last tension and the number of points");
  in.values({"first tension", "last tension", "number of points"}, s.response_first_tension,
            s.response_last_tension, s.response_points);
  // The table interpolates between its points.
  reader::check_bound(s.response_points >= 2, "number of tabulation points", s.response_points,
                      "2 or more");
  reader::check_memory(std::to_string(s.response_points) + " tabulation points",
                       reader::array_bytes(ARETAB_POINT_BYTES, {s.response_points}));
  s.response_tabulation_switch = 1;
  return false;
}

bool read_cylinder_stress_group(GroupLines& g, RunSetup& s) {
  read_cylinder_load_cases(g, s, 1);
  return false;
}

bool read_composite_pipe_stress_group(GroupLines& g, RunSetup& s) {
  read_cylinder_load_cases(g, s, 2);
  return false;
}

bool read_print_modes_group(GroupLines&, RunSetup& s) {
  s.modal_damping.MODES_LIST_FLAG = 1;
  s.modal_damping.MODES_PLOT_FLAG = 1;
  return false;
}

bool read_tcp_extreme_group(GroupLines& g, RunSetup& s) {
  const ValuePlace keyword = g.in.place();
  g.next("the name of its data file");
  s.tcp_extreme_file = g.in.name_line();
  s.tcp_extreme_switch = {1, keyword};
  return false;
}

bool read_helix_bending_group(GroupLines& g, RunSetup& s) {
  InputFile& in = g.in;
  s.bundle_stress_switch = 0;
  for (;;) {
    g.next("its options or the layer and helix component numbers");
    const std::string option = in.upper();
    if (recio::same_text(option, "FORCE METHOD")) {
      s.bending_method = 2;
    } else if (recio::same_text(option, "CURVATURE METHOD")) {
      s.bending_method = 1;
    } else if (recio::same_text(option, "BUNDLE STRESS CALCULATION")) {
      s.bundle_stress_switch = 1;
      g.next("the bundle stress factors B1 and B2");
      in.values({"bundle stress factor B1", "bundle stress factor B2"}, s.bundle_value1,
                s.bundle_value2);
    } else {
      break;
    }
  }
  read_layer_and_component(in, s.helix_part);
  g.next("the bending cycle");
  read_bending_cycle(in, s.helix_bending_cycle);
  s.helix_bending_switch = 1;
  return false;
}

bool read_helix_ts_bending_group(GroupLines& g, RunSetup& s) {
  InputFile& in = g.in;
  g.next("its method or the layer and helix component numbers");
  const std::string option = in.upper();
  if (recio::same_text(option, "FORCE METHOD")) {
    s.ts_bending_method = 2;
    g.next("the layer and helix component numbers");
  } else if (recio::same_text(option, "CURVATURE METHOD")) {
    s.ts_bending_method = 1;
    g.next("the layer and helix component numbers");
  }
  read_layer_and_component(in, s.ts_part);
  g.next("the position angle and the reported point");
  in.values({"position angle", "x2 of the reported point", "x3 of the reported point"},
            s.ts_position_angle, s.ts_x2, s.ts_x3);
  s.ts_position_angle.value = DEG_TO_RAD_D(s.ts_position_angle.value);
  g.next("the name of the time series file");
  s.time_series_file = in.name_line();
  s.ts_bending_switch = 1;
  return false;
}

bool read_helix_bitumen_bending_group(GroupLines& g, RunSetup& s) {
  InputFile& in = g.in;
  g.next("the layer and helix component numbers");
  read_layer_and_component(in, s.bitumen_part);
  g.next("the bending cycle");
  read_bending_cycle(in, s.bitumen_cycle);
  g.next("the bitumen period, its time steps and periods and the bitumen's stiffness and viscosity");
  in.values({"bitumen period", "time steps per period", "number of periods", "bitumen stiffness",
             "bitumen viscosity"},
            s.bitumen_period, s.bitumen_steps_per_period, s.bitumen_period_count,
            s.bitumen_stiffness, s.bitumen_viscosity);
  // The time step is the period over the steps per period.
  reader::check_bound(s.bitumen_period.value > 0.0, "bitumen period", s.bitumen_period.value, "above 0");
  reader::check_bound(s.bitumen_steps_per_period >= 1, "number of time steps per period",
                      s.bitumen_steps_per_period, "1 or more");
  reader::check_bound(s.bitumen_period_count >= 1, "number of periods", s.bitumen_period_count,
                      "1 or more");
  // The interlayer's spring and dashpot resist the element's slip.
  reader::check_bound(s.bitumen_stiffness.value >= 0.0, "bitumen stiffness", s.bitumen_stiffness.value,
                      "0 or more");
  reader::check_bound(s.bitumen_viscosity.value >= 0.0, "bitumen viscosity", s.bitumen_viscosity.value,
                      "0 or more");
  // Per time step the analysis keeps its load history (four series), the seven series of the
  // helix stress area and two stresses in DOUBLE, and two REAL series of a plot.
  constexpr uint64_t kBytesPerStep = 13 * sizeof(double) + 2 * sizeof(float);
  reader::check_memory(std::to_string(s.bitumen_steps_per_period) + " time steps per period over " +
                           std::to_string(s.bitumen_period_count) + " periods",
                       reader::array_bytes(kBytesPerStep, {s.bitumen_steps_per_period,
                                                           s.bitumen_period_count}));
  s.bitumen_switch = 1;
  return false;
}

bool read_stress_tabulation_group(GroupLines& g, RunSetup& s) {
  InputFile& in = g.in;
  read_levels(g, "tension", s.tension_level_count, s.TENSION_LEVELS, s.tension_level_ends);
  read_levels(g, "curvature", s.curvature_level_count, s.CURVATURE_LEVELS, s.curvature_level_ends);
  g.next("the number of helix positions");
  in.values({"number of helix positions"}, s.helix_position_count);
  reader::check_bound(s.helix_position_count >= 1, "number of helix positions",
                      s.helix_position_count, "1 or more");
  // The tabulation keeps the angle of every position and its friction stress at every tension
  // level (DOUBLE).
  reader::check_memory(std::to_string(s.helix_position_count) + " helix positions at " +
                           std::to_string(s.tension_level_count) + " tension levels",
                       reader::array_bytes(sizeof(double), {s.helix_position_count,
                                                            int64_t{s.tension_level_count} + 1}));
  g.next("the number of usage factors");
  in.values({"number of usage factors"}, s.usage_factor_count);
  check_count(s.usage_factor_count, "number of usage factors", 0, MAX_USAGE_FACTORS);
  // A count of 0 reads no list line.
  if (s.usage_factor_count == 0) g.ends_at_zero_count("usage factors");
  if (s.usage_factor_count > 0) {
    g.next("the " + std::to_string(s.usage_factor_count) + " usage factors");
    const std::span<double> factors(s.USAGE_FACTORS.data(), s.usage_factor_count);
    in.values({"usage factor"}, factors);
    // The capacity at a usage factor is that share of the stress capacity; the curves of the
    // factors lie one outside the other.
    reader::check_bound(factors[0] > 0.0, "first usage factor", factors[0], "above 0");
    check_increasing(factors, "usage factors");
    for (const double factor : factors)
      reader::check_field_value(factor, kUsageFactorField, "usage factor", "the legends of the capacity curve plot");
  }
  s.stress_tabulation_switch = 1;
  return false;
}

bool read_modal_damping_group(GroupLines& g, RunSetup& s) {
  InputFile& in = g.in;
  ModalDampingInput& m = s.modal_damping;
  g.next("the name of the eigenmode file");
  s.eigenmode_file = in.name_line();
  g.next("the number of grid points");
  in.values({"number of grid points"}, m.NPOINT);
  reader::check_bound(m.NPOINT >= 0, "number of grid points", m.NPOINT, "0 or more");
  reader::check_memory(std::to_string(m.NPOINT) + " grid points",
                       reader::array_bytes(MODAL_DAMPING_GRID_POINT_BYTES, {m.NPOINT}));
  g.next("the bending stiffness in stick and in slip");
  in.values({"bending stiffness in stick (EI stick)", "bending stiffness in slip (EI slip)"},
            m.EI_STICK, m.EI_SLIP);
  m.stiffness_place = in.place();
  // The hysteresis loop's area grows with EI stick - EI slip.
  reader::check_bound(m.EI_STICK > 0.0f, "EI stick", m.EI_STICK, "above 0");
  reader::check_bound(m.EI_SLIP >= 0.0f && m.EI_SLIP <= m.EI_STICK, "EI slip", m.EI_SLIP,
                      "from 0 to EI stick");
  g.next("the number of tensions");
  in.values({"number of tensions"}, m.NTAB);
  check_count(m.NTAB, "number of tensions", 1, MODAL_DAMPING_LIST_SIZE);
  const std::span<float> tensions(m.TAB_TENSION.data(), static_cast<size_t>(m.NTAB));
  const std::span<float> slip(m.TAB_SLIP_CURVATURE.data(), static_cast<size_t>(m.NTAB));
  g.next("the " + std::to_string(m.NTAB) + " tensions");
  in.values({"tension"}, tensions);
  m.tension_place = in.place();
  // The slip curvature is interpolated by the tension: a table in one direction.
  const bool decreasing = m.NTAB > 1 && tensions[1] < tensions[0];
  for (size_t i = 1; i < tensions.size(); ++i) {
    if (decreasing ? tensions[i] < tensions[i - 1] : tensions[i] > tensions[i - 1]) continue;
    throw ReadError{0, {"The tensions must all increase or all decrease; " +
                        reader::value_text(tensions[i]) + " follows " +
                        reader::value_text(tensions[i - 1])}};
  }
  g.next("the " + std::to_string(m.NTAB) + " slip curvatures");
  in.values({"slip curvature"}, slip);
  m.slip_curvature_place = in.place();
  for (const float c : slip) reader::check_bound(c >= 0.0f, "slip curvature", c, "0 or more");
  g.next("the number of amplitude steps, the largest amplitude ratio and the diameter");
  in.values({"number of amplitude steps", "largest amplitude ratio", "diameter"}, m.NAMP,
            m.AD_MAX, m.DIAMETER);
  m.amplitude_place = in.place();
  reader::check_bound(m.NAMP >= 1, "number of amplitude steps", m.NAMP, "1 or more");
  reader::check_bound(m.AD_MAX > 0.0f, "largest amplitude ratio", m.AD_MAX, "above 0");
  reader::check_bound(m.DIAMETER > 0.0f, "diameter", m.DIAMETER, "above 0");
  reader::check_memory(std::to_string(m.NAMP) + " amplitude steps",
                       reader::array_bytes(MODAL_DAMPING_AMPLITUDE_BYTES, {m.NAMP}));
  s.modal_damping_switch = 1;
  return false;
}

bool read_modal_damping_plot_group(GroupLines& g, RunSetup& s) {
  InputFile& in = g.in;
  ModalDampingInput& m = s.modal_damping;
  g.next("the number of modes");
  in.values({"number of modes"}, m.NPLOT_MODES);
  check_count(m.NPLOT_MODES, "number of modes", 0, MODAL_DAMPING_PLOT_SIZE);
  // A count of 0 reads no list line.
  m.plot_place = {};
  if (m.NPLOT_MODES == 0) {
    g.ends_at_zero_count("modes");
    return false;
  }
  g.next("the " + std::to_string(m.NPLOT_MODES) + " mode numbers");
  m.plot_place = in.place();
  const std::span<int> modes(m.PLOT_MODES.data(), static_cast<size_t>(m.NPLOT_MODES));
  in.values({"mode number"}, modes);
  // The modes against the eigenmode file's count are checked where that file is read.
  for (const int mode : modes) reader::check_bound(mode >= 1, "mode number", mode, "1 or more");
  return false;
}

bool read_fatigue_group(GroupLines& g, RunSetup& s) {
  InputFile& in = g.in;
  g.next("the name of the fatigue data file");
  s.fatigue_data_file = in.name_line();
  g.next("the name of the SN curve file");
  s.sn_curve_file = in.name_line();
  g.next("the name of the conditions file or GLOBAL RESPONSE FILE = <name>");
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
  return false;
}
