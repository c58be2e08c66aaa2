// Writing, reading and comparing the trace of a fatigue condition.
#include "fatigue/files/condition_trace.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>
#include <unordered_map>

#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/hotspot_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "data/model/thermal_load_data.hpp"
#include "model/cross_section/model_value_uses.hpp"
#include "model/helix/helix_contact_force.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/title_banner.hpp"
#include "platform/fixed_text.hpp"
#include "platform/layout.hpp"
#include "platform/units.hpp"

namespace {

// Every field of the model's areas is traced by the check sums below (a new field fails to
// build here until it is traced, or named as not traced with the reason), but
// RADIAL_CONSTRAINT_DATA's CONSTRAINT_INDEX, which is made from its other fields, and those
// that layer_check_sum and model_check_sum name as no damage's: LAYER_SECTION_DATA's
// identifier, HELIX_COMPONENT_DATA's identifier, capacity_curve_flag and capacity_curve_file,
// MODEL_SCALARS' stress_capacity_count and capacity_component_count.
static_assert(TRACE_FIELD_COUNT<LayerData> == 6, "LAYER_DATA has a new field: trace it in layer_check_sum");
static_assert(TRACE_FIELD_COUNT<LayerSectionData> == 11,
              "LAYER_SECTION_DATA has a new field: trace it in layer_check_sum or model_check_sum");
static_assert(TRACE_FIELD_COUNT<HelixLayerData> == 9, "HELIX_LAYER_DATA has a new field: trace it in layer_check_sum");
static_assert(TRACE_FIELD_COUNT<HelixComponentData> == 6,
              "HELIX_COMPONENT_DATA has a new field: trace it in layer_check_sum");
static_assert(TRACE_FIELD_COUNT<HotspotData> == 3, "HOTSPOT_DATA has a new field: trace it in layer_check_sum");
static_assert(TRACE_FIELD_COUNT<ModelScalars> == 19, "MODEL_SCALARS has a new field: trace it in model_check_sum");
static_assert(TRACE_FIELD_COUNT<RadialConstraintData> == 4 + 1,
              "RADIAL_CONSTRAINT_DATA has a new field: trace it in layer_check_sum");
static_assert(TRACE_FIELD_COUNT<ThermalLoadData> == 2, "THERMAL_LOAD_DATA has a new field: trace it in layer_check_sum");

// The values of a record but those of the fields skip (1-based field numbers, ascending).
template <size_t N>
void add_record(TraceCheckSum& c, const double* record, int size, const int (&skip)[N]) {
  int from = 1;
  for (const int field : skip) {
    c.add(std::span<const double>(record + from - 1, static_cast<size_t>(field - from)));
    from = field + 1;
  }
  c.add(std::span<const double>(record + from - 1, static_cast<size_t>(size - from + 1)));
}

// The values of the model that the run may not use: each is taken by the check sums as the run
// takes it, as though it were not given (0, and the switch or count that giving it sets, 0),
// where the run does not use it (WHY_MODEL_VALUE_NOT_USED, by which the readers warn of it),
// so that a combination is never refused over it. The main input's values beside the thermal
// loads are its trace lines' (MAIN_INPUT_TRACE_LINES: the loads and the models match any where
// not used) or no damage's (the tabulations', the cylinder load cases', the modes to plot).
static_assert(reader::FILE_VALUES_ARE(reader::ValueFile::CrossSection,
                                      {reader::GivenValue::AdditionalEndcapForce,
                                       reader::GivenValue::CylinderContactPressures,
                                       reader::GivenValue::CircumferentialFriction,
                                       reader::GivenValue::HelixContactPressure,
                                       reader::GivenValue::CompositeBendingModel}),
              "a value of the cross section that the run may not use: take it in the check sums as the run takes it");
static_assert(reader::FILE_VALUES_ARE(
                  reader::ValueFile::MainInput,
                  {reader::GivenValue::LoadsAxialForce, reader::GivenValue::LoadsTorsionalMoment,
                   reader::GivenValue::LocalBendingModel, reader::GivenValue::ContactForceModel,
                   reader::GivenValue::ResponseTabulationTensions,
                   reader::GivenValue::StressTabulationTensionLevels,
                   reader::GivenValue::TabulationTorsionalMoment, reader::GivenValue::CylinderCaseTension,
                   reader::GivenValue::CylinderCaseTorsionalMoment, reader::GivenValue::ModesToPlot,
                   reader::GivenValue::ThermalLoads}),
              "a value of the main input that the run may not use: trace it as the run takes it");

// Whether the model holds a value other than the +0 of one not given.
bool is_given(double v) { return v != 0.0 || std::signbit(v); }

// Which values the check sums take as 0: those that the run does not use, or none.
class ModelValuesTaken {
 public:
  // uses: the run's held ends and the analyses it does not take; nullptr: every value as given.
  explicit ModelValuesTaken(const reader::RunValueUses* uses) : uses_(uses) {}
  // Whether the value of layer ilay (0: of the model) is taken as 0; held: whether the model
  // holds it (one not given is the same taken or not, and is not judged).
  bool as_zero(reader::GivenValue value, int ilay, bool held) {
    if (!held || uses_ == nullptr || WHY_MODEL_VALUE_NOT_USED(value, ilay, *uses_).empty()) return false;
    some_as_zero_ = true;
    return true;
  }
  // Whether a value was taken as 0 (the sum of the values as given may then differ).
  bool some_as_zero() const { return some_as_zero_; }

 private:
  const reader::RunValueUses* uses_;
  bool some_as_zero_ = false;
};

// Whether the thermal loads were read: the only writer of the model's thermal values counts
// each entry.
bool thermal_loads_given() { return MODEL_SCALARS.NTHERM_HELIX > 0 || MODEL_SCALARS.NTHERM_CYL > 0; }

// Everything the model holds of layer i that a damage can depend on: its type, geometry,
// friction, section, pressures; for a helix layer each component type with its elements'
// place, its component (record, element type, flags) and the component's hot-spots; its radial
// constraints and its thermal loads. Not the names of the layer and its components, nor the
// stress capacities and capacity curves, which only the capacity analyses take, nor the
// circumferential friction of a layer without contact between its elements
// (HAS_CIRCUMFERENTIAL_CONTACT), which no result takes. The values that the run does not use
// as taken: the thermal loads, the initial contact pressures with the switch that they were
// given, the circumferential friction.
std::string layer_check_sum(int i, ModelValuesTaken& taken) {
  TraceCheckSum c;
  const LayerData& l = LAYER_DATA;
  c.add(l.type(i)).add(l.ring_flag(i));
  c.add(std::span<const double>(l.geometry(i).data(), layer_geom::SIZE));
  c.add(l.inner_friction(i)).add(l.outer_friction(i));
  if (HAS_CIRCUMFERENTIAL_CONTACT(i))
    c.add(taken.as_zero(reader::GivenValue::CircumferentialFriction, i, is_given(l.circumferential_friction(i)))
              ? 0.0
              : l.circumferential_friction(i));
  const LayerSectionData& s = LAYER_SECTION_DATA;
  const bool no_thermal_loads = taken.as_zero(reader::GivenValue::ThermalLoads, 0, thermal_loads_given());
  SectionRecord section = s.section(i);
  if (no_thermal_loads) section(layer_section::TEMPERATURE_CHANGE) = section(layer_section::THERMAL_EXPANSION) = 0.0;
  add_record(c, section.data(), layer_section::SIZE, {layer_section::STRESS_CAPACITY});
  c.add(std::span<const double>(s.general_stiffness(i).data(), layer_section::GENERAL_STIFFNESS_SIZE));
  c.add(s.inner_pressure(i)).add(s.outer_pressure(i));
  const bool contact_pressures_given = s.initial_contact_flag(i) != 0 ||
                                       is_given(s.initial_inner_contact_pressure(i)) ||
                                       is_given(s.initial_outer_contact_pressure(i));
  if (taken.as_zero(reader::GivenValue::CylinderContactPressures, i, contact_pressures_given)) {
    c.add(0.0).add(0.0).add(0);
  } else {
    c.add(s.initial_inner_contact_pressure(i)).add(s.initial_outer_contact_pressure(i));
    c.add(s.initial_contact_flag(i));
  }
  c.add(s.composite_pipe(i));
  const HelixLayerData& h = HELIX_LAYER_DATA;
  const int types = std::clamp(h.type_count(i), 0, MAX_COMPONENT_TYPES);
  c.add(h.type_count(i)).add(h.element_count(i)).add(h.first_type_number(i));
  for (int t = 1; t <= types; ++t) {
    c.add(h.nht(t, i)).add(h.contact_width(t, i)).add(h.inner_radius(t, i));
    c.add(h.pitch_radius(t, i)).add(h.lay_angle(t, i));
    const int k = h.component(t, i);
    c.add(k);
    if (k < 1 || k > MAX_HELIX_COMPONENTS) continue;
    const HelixComponentData& p = HELIX_COMPONENT_DATA;
    add_record(c, p.record(k).data(), component_field::SIZE, {component_field::STRESS_CAPACITY});
    c.add(p.element_type(k)).add(p.poisson_flag(k));
    const int spots = std::clamp(HOTSPOT_DATA.count(k), 0, MAX_HOTSPOTS);
    c.add(HOTSPOT_DATA.count(k));
    for (int j = 1; j <= spots; ++j) c.add(HOTSPOT_DATA.X2(j, k)).add(HOTSPOT_DATA.X3(j, k));
  }
  const RadialConstraintData& r = RADIAL_CONSTRAINT_DATA;
  c.add(r.ncons(i));
  const int constraints = std::clamp(MODEL_SCALARS.constraint_count, 0, MAX_RADIAL_CONSTRAINTS);
  for (int j = 1; j <= constraints; ++j)
    if (r.layer(j) == i) c.add(r.activation_displacement(j)).add(r.stiffness(j));
  if (no_thermal_loads) {
    static constexpr double kNone[2 * MAX_HELIX_COMPONENTS] = {};
    c.add(std::span<const double>(kNone));
  } else {
    for (int k = 1; k <= MAX_HELIX_COMPONENTS; ++k)
      c.add(THERMAL_LOAD_DATA.CTE(i, k)).add(THERMAL_LOAD_DATA.DT(i, k));
  }
  return c.text();
}

// The model's counts and switches: not the counts of stress capacities and capacity curves,
// which only the capacity analyses take, nor the composite pipe bending model of a model
// without a composite pipe (whatever the run). The values that the run does not use as taken:
// the counts of thermal loads, the initial helix contact pressure, the additional end-cap force.
std::string model_check_sum(ModelValuesTaken& taken) {
  const ModelScalars& m = MODEL_SCALARS;
  const bool no_thermal_loads = taken.as_zero(reader::GivenValue::ThermalLoads, 0, thermal_loads_given());
  TraceCheckSum c;
  for (const int v : {m.nlay, m.nhlay, m.nhcomp, m.nhclay, m.helix_component_count,
                      m.poisson_pipe_count, m.RING_LAYER_COUNT, m.RING_LAYER_FLAG, m.FRICTION_CAP_FLAG,
                      m.COMPONENT_RESULTS_FLAG, m.composite_pipe_count, no_thermal_loads ? 0 : m.NTHERM_HELIX,
                      no_thermal_loads ? 0 : m.NTHERM_CYL, m.constraint_count})
    c.add(v);
  if (WHY_MODEL_VALUE_NOT_USED(reader::GivenValue::CompositeBendingModel, 0, {}).empty())
    c.add(m.COMPOSITE_BENDING_MODEL);
  const double helix_contact_pressure = m.initial_helix_contact_pressure, endcap_force = m.additional_endcap_force;
  c.add(taken.as_zero(reader::GivenValue::HelixContactPressure, 0, is_given(helix_contact_pressure)) ? 0.0
                                                                                                 : helix_contact_pressure);
  c.add(taken.as_zero(reader::GivenValue::AdditionalEndcapForce, 0, is_given(endcap_force)) ? 0.0 : endcap_force);
  const int pipes = std::clamp(m.composite_pipe_count, 0, MAX_COMPOSITE_PIPES);
  for (int p = 1; p <= pipes; ++p)
    c.add(LAYER_SECTION_DATA.pipe_first_layer(p)).add(LAYER_SECTION_DATA.pipe_last_layer(p));
  return c.text();
}

// The fields of the fatigue data, the SN library, the conditions, the response table and the
// response source, each traced below or named here as not traced, with the reason (a new field
// fails to build until it is one or the other):
// - FATIGUE_INPUT_DATA: every field (ISNCURVE by the lines of the curve it selects) but 19:
//   ACCUMULATION_TIME (the damage files hold rates); the switches of the listings, exports and
//   plots (STRESS_EXPORT, COMPONENT_STATISTICS, SCF_CLASSES, PRINT_CYCLE_DISTRIBUTION,
//   SORTED_SUMMARY, HELIX_RESPONSE_EXPORT, HELIX_RESPONSE_NAME, NDEBUG_PLOT, DEBUG_PLOT_LIST);
//   the result tables that the analysis fills (DAMAGE_TABLE, LIFE_TABLE, STRESS_MEAN_TABLE,
//   STRESS_STDDEV_TABLE, TZ_TABLE, TC_TABLE); the places of the conversion factors, the stress
//   concentration factor and the class limits (tension_factor_place, curvature_factor_place,
//   stress_factor_place, scf_place, class_limits_place: for messages).
static_assert(TRACE_FIELD_COUNT<FatigueInputData> == 58 + 19,
              "FATIGUE_INPUT_DATA has a new field: trace it in add_fatigue_data, or name it above");
// - SN_CURVE_DATA: the fields of the curve that the fatigue data name, not SN_CURVE_COUNT (the
//   other curves of the library make no damage) nor SN_VALUES_LINE and SN_LIBRARY_FILE (for
//   messages).
static_assert(TRACE_FIELD_COUNT<SnCurveData> == 7 + 3, "SN_CURVE_DATA has a new field: trace it in add_sn_curve");
// - FATIGUE_CONDITION_DATA: the short-term uncertainty assessment (SHORT_TERM_UNCERTAINTY_SWITCH,
//   ST_RESAMPLE_COUNT, ST_SEED_OFFSET; CONDITIONS_TRACE_LINE), not its 15 other fields: the
//   conditions' names, weights, modes, places, H and T values and contour lines, and the
//   long-term uncertainty assessment, which the long-term results take, not a condition's
//   short-term damage.
static_assert(TRACE_FIELD_COUNT<FatigueConditionData> == 3 + 15,
              "FATIGUE_CONDITION_DATA has a new field: trace it in CONDITIONS_TRACE_LINE, or name it above");
// - the response table (ARETAB_TABLE's kind) and the response source: every field.
static_assert(TRACE_FIELD_COUNT<AretabTable> == 5, "AretabTable has a new field: trace it in add_response_source");
static_assert(TRACE_FIELD_COUNT<TracedResponse> == 5, "TracedResponse has a new field: trace it in add_response_source");

// The data lines of one source ("<source>: <quantity>").
class TraceLines {
 public:
  explicit TraceLines(std::string_view source) : source_(source) {}
  template <class... T>
  void add(std::string_view quantity, const T&... values) {
    lines.push_back({source_ + ": " + std::string(quantity), {TraceValue(held(values))...}});
  }
  template <class T>
  void add_all(std::string_view quantity, const T* values, int n) {
    TraceLine line{source_ + ": " + std::string(quantity), {}};
    for (int j = 0; j < n; ++j) line.values.emplace_back(values[j]);
    lines.push_back(std::move(line));
  }
  // A line whose values include a check sum (TraceLine::check_sum).
  template <class... T>
  void add_check_sum(std::string_view quantity, const T&... values) {
    add(quantity, values...);
    lines.back().check_sum = true;
  }
  // The last line's values of the bits of mask (value k: bit k) match any: the damage does not
  // depend on them under its other values (TraceLine::free_values).
  void free_values(unsigned long long mask) { lines.back().free_values = mask; }
  // A line of the model's check sum (check_sum: a function of the values taken, ModelValuesTaken)
  // after the values before it: the sum of the values as the run takes them, and that of the
  // values as given where it differs (TraceLine::given_values).
  template <class Sum, class... T>
  void add_model_sum(std::string_view quantity, const reader::RunValueUses& uses, Sum check_sum,
                     const T&... before) {
    ModelValuesTaken taken(&uses);
    const std::string sum = check_sum(taken);
    add_check_sum(quantity, before..., sum);
    if (!taken.some_as_zero()) return;
    ModelValuesTaken as_given(nullptr);
    if (std::string given = check_sum(as_given); given != sum)
      lines.back().given_values = {TraceValue(held(before))..., TraceValue(std::move(given))};
  }
  void source(std::string_view source) { source_ = source; }
  std::vector<TraceLine> lines;

 private:
  // A text as the reads hold it, blank-padded: its trailing blanks are no part of it.
  static std::string held(const std::string& text) { return std::string(recio::trim_right(text)); }
  template <class T>
  static T held(T v) {
    return v;
  }
  std::string source_;
};

// The analysis time window's line (of the fatigue data), and the line of a window that a
// condition's analysis did not use (CONDITION_TRACE_LINES).
constexpr std::string_view kWindowQuantity = "analysis time window (switch, start, end)";
constexpr std::string_view kWindowNotUsedQuantity =
    "analysis time window not used (start, end, series first time, series last time)";
const std::string& window_line_quantity() {
  static const std::string quantity = "fatigue data: " + std::string(kWindowQuantity);
  return quantity;
}
const std::string& window_not_used_line_quantity() {
  static const std::string quantity = "fatigue data: " + std::string(kWindowNotUsedQuantity);
  return quantity;
}

// The window line's values of data without a window: the whole series.
std::vector<TraceValue> whole_series_window() {
  static const FatigueInputData none;
  return {none.TIME_WINDOW_FLAG, none.TIME_WINDOW_START, none.TIME_WINDOW_END};
}

// The values of the fatigue data that the run may not use, each traced as the run takes it
// where it does not: the helix model's axial force as 0, the load cases' tension series as
// "ZERO" (the held end makes the damage that of a tension of 0), the tabulation's tensions as
// given (they stay its grid); each matches any value of a trace there, since no damage depends
// on it.
static_assert(reader::FILE_VALUES_ARE(reader::ValueFile::FatigueData,
                                      {reader::GivenValue::HelixModelForce,
                                       reader::GivenValue::FatigueResponseTabulationTensions,
                                       reader::GivenValue::FatigueTensionSeries}),
              "a value of the fatigue data that the run may not use: trace it as the run takes it");

// The fatigue data's lines; not_used: the values the run does not use.
void add_fatigue_data(const FatigueInputData& f, const reader::GivenValues& not_used, TraceLines& t) {
  t.add("element (layer, component type, cylinder switch, stress method)", f.LAYER, f.iht,
        f.CYLINDER_SWITCH, f.STRESS_METHOD);
  t.add("stress concentration factor", f.SCF);
  t.add("thickness correction factor", f.TCF);
  t.add("load cases", f.NCASE);
  // The identifiers of load case c (from 0); data set up without them give none.
  const auto id = [](const std::vector<std::string>& ids, size_t c) {
    return c < ids.size() ? ids[c] : std::string();
  };
  const bool tension_not_used = not_used.contains(reader::GivenValue::FatigueTensionSeries);
  for (int c = 0; c < f.NCASE; ++c) {
    const size_t i = static_cast<size_t>(c);
    const std::string name = "load case " + std::to_string(c + 1) + " (y-curvature, z-curvature, tension";
    const std::string tension = tension_not_used ? std::string("ZERO") : id(f.TENSION_ID, i);
    if (f.CONTACT_PRESSURE_LOADING == 1) {
      t.add(name + ", contact pressure)", id(f.YCURV_ID, i), id(f.ZCURV_ID, i), tension,
            id(f.CPRESS_ID, i));
    } else {
      t.add(name + ")", id(f.YCURV_ID, i), id(f.ZCURV_ID, i), tension);
    }
    if (tension_not_used) t.free_values(1ULL << 2);
  }
  t.add("helix element positions (given, used)", f.NHEPOS, f.NPOS);
  t.add_all("position angles", f.hepos.data(), std::clamp(f.NPOS, 0, kMaxHelixPositions));
  const int spots = std::clamp(f.NHOT, 0, kMaxFatigueHotspots);
  // The damage takes the hot-spots' number and coordinates: the number around a circular
  // section and the angles only make the coordinates of a circular element's.
  t.add("hot-spots (number, around a circular section)", f.NHOT, f.NCIRCHOT);
  t.free_values(1ULL << 1);
  t.add_all("hot-spot angles", f.HOTANG.data(), spots);
  t.free_values(~0ULL);
  t.add_all("hot-spot coordinates x2", f.x2.data(), spots);
  t.add_all("hot-spot coordinates x3", f.x3.data(), spots);
  const bool force_not_used = not_used.contains(reader::GivenValue::HelixModelForce);
  t.add("friction stress (model, contact force option, axial force given, tube friction switch, "
        "tube friction stress range)",
        f.FRICTION_STRESS_MODEL, f.CONTACT_FORCE_OPTION,
        force_not_used ? 0.0f : f.SPECIFIED_AXIAL_FORCE, f.EQUIV_TUBE_FRICTION,
        f.FRICTION_STRESS_RANGE);
  if (force_not_used) t.free_values(1ULL << 2);
  t.add("helix stress specification (kind, axial stress ratio, bending diameter, elastic modulus)",
        f.HELIX_STRESS_SPEC, f.AXIAL_STRESS_RATIO, f.BENDING_DIAMETER, f.ELASTIC_MODULUS);
  t.add("axi-symmetrical response (mode, interpolation, points, contact pressure loading, "
        "surface area)",
        f.AXISYM_RESPONSE_MODE, f.RESPONSE_INTERPOLATION, f.NINTERP, f.CONTACT_PRESSURE_LOADING,
        f.HELIX_SURFACE_AREA);
  // The surface area scales the contact load of the local response export alone.
  t.free_values(1ULL << 4);
  t.add("filter (type, period, band periods)", f.FILTER_TYPE, f.FILTER_PERIOD, f.BAND_PERIODS[0],
        f.BAND_PERIODS[1]);
  t.add(kWindowQuantity, f.TIME_WINDOW_FLAG, f.TIME_WINDOW_START, f.TIME_WINDOW_END);
  t.add("series processing (zero mean curvature, equal stresses removed, mean crossing "
        "truncation, zero stress criterion)",
        f.ZERO_MEAN_CURVATURE, f.REMOVE_EQUAL_STRESSES, f.MEAN_CROSSING_TRUNCATION,
        f.ZERO_STRESS_CRITERION);
  t.add("cycle counting method", f.CYCLE_COUNTING_METHOD);
  t.add("mean stress correction (switch, method, reference)", f.MEAN_STRESS_SWITCH,
        f.MEAN_STRESS_METHOD, f.MEAN_STRESS_REFERENCE);
  // Without a correction (method 0, as without the switch) no damage depends on the reference
  // strength: it matches any.
  if (f.MEAN_STRESS_METHOD == 0) t.free_values(1ULL << 2);
  t.add("conversion factors (stress, tension, curvature, thickness reference)", f.STRESS_SCALING,
        f.TENSION_SCALING, f.CURVATURE_SCALING, f.THICKNESS_REF_SCALING);
  // The thickness reference's factor makes the thickness correction factor alone, traced.
  t.free_values(1ULL << 3);
  t.add("cycle distribution (switch, classes, class limit mode)", f.CYCLE_DISTRIBUTION, f.NCLASS,
        f.CLASS_LIMIT_MODE);
  // Automatic limits are those of each result's own ranges, not data.
  if (f.CYCLE_DISTRIBUTION == 1 && f.CLASS_LIMIT_MODE == 1)
    t.add_all("class limits", f.CLASS_LIMITS.data(), static_cast<int>(f.CLASS_LIMITS.size()));
}

// The lines of the fatigue data's axi-symmetric response source: the tabulation's first and
// last tension (matching any where the run does not use them) and points, the table's points
// and a check sum of its columns; none when the model is solved at each step.
void add_response_source(const TracedResponse& response, const reader::GivenValues& not_used,
                         TraceLines& t) {
  if (response.tabulated) {
    t.add("response tabulation (first tension, last tension, points)", response.first_tension,
          response.last_tension, response.points);
    if (not_used.contains(reader::GivenValue::FatigueResponseTabulationTensions))
      t.free_values(0b011);
  }
  if (response.table != nullptr) {
    const AretabTable& table = *response.table;
    TraceCheckSum sum;
    for (const std::vector<double>* column :
         {&table.TENSION, &table.AFRIC, &table.ASTRESS, &table.BSTRESS})
      sum.add(std::span<const double>(*column));
    t.add_check_sum("response table given (points, check sum)", table.NTAB, sum.text());
  }
}

// The lines of the SN curve that the fatigue data name.
void add_sn_curve(const FatigueInputData& f, const SnCurveData& sn, TraceLines& t) {
  if (f.ISNCURVE < 1 || f.ISNCURVE > kMaxSnCurves) return;
  const size_t c = static_cast<size_t>(f.ISNCURVE - 1);
  const int segments = std::clamp(sn.SN_SEGMENT_COUNT[c], 0, kMaxSnSegments);
  t.add("identifier", sn.SN_CURVE_ID[c]);
  t.add("segments (number, cut-off)", sn.SN_SEGMENT_COUNT[c], sn.SN_CUTOFF_SWITCH[c]);
  for (int k = 1; k <= segments; ++k)
    t.add_all("segment " + std::to_string(k) + " (a, m, lower range of N = a S^-m)",
              sn.SN_SEGMENT_TABLE[c].data() + 3 * (k - 1), 3);
  t.add("thickness correction (switch, reference, exponent)", sn.SN_THICKNESS_SWITCH[c],
        sn.SN_THICKNESS_TREF[c], sn.SN_THICKNESS_EXPONENT[c]);
  // They make the fatigue data's thickness correction factor alone, which is traced.
  t.free_values(0b111);
}

// The failure lines of a file of the trace.
std::vector<std::string> trace_file_failure(std::string_view what, int unit, std::string_view file) {
  recio::close_unit(unit);
  return {std::string(what), recio::internal_write(R"f(('File Unit.....: ',I5))f", unit),
          "File name.....: " + reader::padded_file_name(file)};
}

}  // namespace

std::vector<TraceLine> FATIGUE_DATA_TRACE_LINES(const std::vector<TraceLine>& main_input,
                                                const FatigueInputData& f,
                                                const reader::GivenValues& not_used,
                                                const TracedResponse& response,
                                                const SnCurveData& sn,
                                                const reader::RunValueUses& uses) {
  TraceLines t("fatigue data");
  t.lines = main_input;
  add_fatigue_data(f, not_used, t);
  add_response_source(response, not_used, t);
  t.source("SN curve");
  add_sn_curve(f, sn, t);
  t.source("cross section");
  const int layers = std::clamp(MODEL_SCALARS.nlay, 0, MAX_LAYERS);
  t.add_model_sum("model (layers, check sum)", uses, model_check_sum, MODEL_SCALARS.nlay);
  for (int i = 1; i <= layers; ++i)
    t.add_model_sum("layer " + std::to_string(i) + " check sum", uses,
                    [i](ModelValuesTaken& taken) { return layer_check_sum(i, taken); });
  return std::move(t.lines);
}

TraceLine CONDITIONS_TRACE_LINE(const FatigueConditionData& conditions) {
  TraceLines t("conditions");
  if (conditions.SHORT_TERM_UNCERTAINTY_SWITCH == 1) {
    t.add("short-term uncertainty assessment (switch, samples, seed offset)", 1,
          conditions.ST_RESAMPLE_COUNT, conditions.ST_SEED_OFFSET);
  } else {
    t.add("short-term uncertainty assessment (switch)", 0);
  }
  return t.lines.front();
}

std::vector<TraceLine> CONDITION_TRACE_LINES(const std::vector<TraceLine>& run,
                                             const std::optional<SeriesTimeSpan>& window_not_used) {
  std::vector<TraceLine> lines = run;
  if (!window_not_used) return lines;
  const auto window = std::find_if(lines.begin(), lines.end(),
                                   [](const TraceLine& line) { return line.quantity == window_line_quantity(); });
  if (window == lines.end() || window->values.size() != 3) return lines;
  TraceLine not_used{window_not_used_line_quantity(),
                     {window->values[1], window->values[2], window_not_used->first, window_not_used->last}};
  window->values = whole_series_window();
  lines.insert(window + 1, std::move(not_used));
  return lines;
}

std::optional<HeldTraceLines> HELD_LINES_FOR_TRACE(std::vector<ConditionTrace::Line>& trace,
                                                   const HeldTraceLines& held,
                                                   const SeriesAtHand& series_at_hand) {
  // The window that the trace's condition was given and did not use, and its series' time span,
  // its line taken out; a line that does not read as four numbers stays, a quantity that this
  // run does not hold.
  std::optional<std::array<float, 4>> not_used;
  for (auto line = trace.begin(); line != trace.end(); ++line) {
    if (!IS_LINE_OF(line->text, window_not_used_line_quantity())) continue;
    std::array<float, 4> values{};
    std::string_view text = std::string_view(line->text).substr(window_not_used_line_quantity().size() + 2);
    size_t read = 0;
    for (float& v : values) {
      text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
      if (error != std::errc() || (end != text.data() + text.size() && *end != ' ')) break;
      text.remove_prefix(static_cast<size_t>(end - text.data()));
      ++read;
    }
    if (read == values.size() && text.find_first_not_of(' ') == std::string_view::npos) {
      not_used = values;
      trace.erase(line);
    }
    break;
  }
  const std::vector<TraceLine>& lines = held.lines();
  const auto window = std::find_if(lines.begin(), lines.end(),
                                   [](const TraceLine& line) { return line.quantity == window_line_quantity(); });
  if (window == lines.end() || window->values.size() != 3) return std::nullopt;
  const int* flag = std::get_if<int>(&window->values[0]);
  const float* start = std::get_if<float>(&window->values[1]);
  const float* end = std::get_if<float>(&window->values[2]);
  if (flag == nullptr || *flag != 1 || start == nullptr || end == nullptr) return std::nullopt;
  // Whether the trace's condition took the whole series without a window given: its window
  // line's switch 0 (the whole series) and no line of a window not used.
  const auto took_whole_series_given_none = [&] {
    if (not_used) return false;
    const auto line = std::find_if(trace.begin(), trace.end(), [](const ConditionTrace::Line& l) {
      return IS_LINE_OF(l.text, window_line_quantity());
    });
    return line != trace.end() &&
           std::string_view(line->text).substr(window_line_quantity().size()).starts_with(" = 0 ");
  };
  bool whole_series = *end <= *start;
  if (!whole_series && not_used)
    whole_series = (*start == (*not_used)[0] && *end == (*not_used)[1]) ||
                   WINDOW_OUTSIDE_SPAN(*start, *end, SeriesTimeSpan{(*not_used)[2], (*not_used)[3]});
  if (!whole_series && series_at_hand && took_whole_series_given_none()) {
    const std::optional<SeriesTimeSpan> span = series_at_hand();
    whole_series = span && WINDOW_OUTSIDE_SPAN(*start, *end, *span);
  }
  if (!whole_series) return std::nullopt;
  std::vector<TraceLine> taken = lines;
  TraceLine& line = taken[static_cast<size_t>(window - lines.begin())];
  line.given_values = line.values;
  line.values = whole_series_window();
  return HeldTraceLines(taken);
}

std::vector<std::string> WRITE_CONDITION_TRACE(int unit, std::string_view file,
                                               std::string_view condition, int status,
                                               const std::vector<TraceLine>& files,
                                               const std::vector<TraceLine>& lines) {
  if (recio::open_unit(unit, file, {.status = recio::FileStatus::Replace}) != 0)
    return trace_file_failure("File open Error", unit, file);
  const std::string name(recio::trim_right(condition));
  int code = recio::write_line(unit, "** What made the short-term fatigue damage of " + name +
                                         ": the program, the damage and distribution files");
  code = std::max(code, recio::write_line(unit, "** written with it, the status of its analysis "
                                                "and the data. A run that reads the damage back"));
  code = std::max(code, recio::write_line(unit, "** checks the files and compares the data with "
                                                "its own."));
  const std::string status_word(status > 0 ? kTraceWarning : kTraceNormal);
  for (const std::string& line : {std::string("PROGRAM"), PROGRAM_VERSION_AND_BUILD(), std::string("FORMAT"),
                                  std::to_string(kTraceFormat), std::string("CONDITION"), name,
                                  std::string("STATUS"), status_word, std::string("FILES")})
    code = std::max(code, recio::write_line(unit, line));
  for (const TraceLine& line : files) code = std::max(code, recio::write_line(unit, TRACE_LINE_TEXT(line)));
  code = std::max(code, recio::write_line(unit, "DATA"));
  for (const TraceLine& line : lines) code = std::max(code, recio::write_line(unit, TRACE_LINE_TEXT(line)));
  code = std::max(code, recio::write_line(unit, "END"));
  if (code != 0) return trace_file_failure("File write Error", unit, file);
  if (recio::close_unit(unit) != 0) return trace_file_failure("File write Error", unit, file);
  return {};
}

std::vector<std::string> READ_CONDITION_TRACE(int unit, std::string_view file, ConditionTrace& trace) {
  reader::InputFile in(unit, file, reader::MessageUnits{});
  const std::string name_line = "File name.....: " + reader::padded_file_name(file);
  if (in.open() != 0) {
    std::vector<std::string> lines = {"File open Error", name_line};
    if (const std::string reason = recio::open_failure_reason(unit); !reason.empty())
      lines.push_back("System reason.: " + reason);
    return lines;
  }
  int read = reader::LINE_READ;  // the status of the last line read
  // What was expected at the line, or why the line could not be read (too long).
  const auto failed = [&](const std::string& what) {
    const std::string why = read == reader::LINE_READ_ERROR ? reader::InputFile::failed_line_text() : what;
    const std::vector<std::string> lines = {"File read Error", name_line,
                                            "Line " + std::to_string(in.line_number()) + ": " + why};
    in.close();
    return lines;
  };
  // The next line, which must be the keyword, then the line after it.
  const auto value = [&]() { return (read = in.next_status(true)) == reader::LINE_READ; };
  trace = {};
  // A trace of format 0 begins at CONDITION; one of format 1 has no FORMAT.
  if (!value() || !(in.is("PROGRAM") || in.is("CONDITION")))
    return failed("the line PROGRAM is expected");
  if (in.is("PROGRAM")) {
    if (!value() || in.whole().empty() || in.is("CONDITION") || in.is("FORMAT"))
      return failed("the program and its build are expected");
    trace.program = std::string(in.whole());
    trace.format = 1;
    if (!value() || !(in.is("FORMAT") || in.is("CONDITION"))) return failed("the line CONDITION is expected");
    if (in.is("FORMAT")) {
      int number = 0;
      const std::string_view text = value() ? in.whole() : std::string_view();
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
      if (text.empty() || error != std::errc() || end != text.data() + text.size() || number < 2)
        return failed("the format, a whole number from 2, is expected");
      trace.format = number;
      if (!value() || !in.is("CONDITION")) return failed("the line CONDITION is expected");
    }
  }
  if (!value() || in.whole().empty()) return failed("the condition's name is expected");
  trace.condition = std::string(in.whole());
  if (!value() || !in.is("STATUS")) return failed("the line STATUS is expected");
  if (!value() || (in.upper() != kTraceNormal && in.upper() != kTraceWarning))
    return failed("the status NORMAL or WARNING is expected");
  trace.status = in.upper();
  if (trace.format > 0) {
    if (!value() || !in.is("FILES")) return failed("the line FILES is expected");
    // The quantity of a files' line: what stands before its " =".
    const auto quantity = [](std::string_view text) { return text.substr(0, text.find(" =")); };
    for (;;) {
      if (!value()) return failed("the line DATA is expected after the files");
      if (in.is("DATA")) break;
      // A file's check sum given twice leaves open which one its file must match.
      for (const ConditionTrace::Line& earlier : trace.files)
        if (quantity(earlier.text) == quantity(in.whole()))
          return failed("the quantity of line " + std::to_string(earlier.number) + " again");
      trace.files.push_back({in.line_number(), std::string(in.whole())});
    }
  } else if (!value() || !in.is("DATA")) {
    return failed("the line DATA is expected");
  }
  for (;;) {
    if (!value()) return failed("the line END is expected after the data");
    if (in.is("END")) break;
    trace.lines.push_back({in.line_number(), std::string(in.whole())});
  }
  in.close();
  return {};
}

HeldTraceLines::HeldTraceLines(const std::vector<TraceLine>& lines) : lines_(lines) {
  texts_.reserve(lines_.size());
  for (size_t i = 0; i < lines_.size(); ++i) {
    texts_.push_back(TRACE_LINE_TEXT(lines_[i]));
    by_key_.emplace(std::string(TRACE_QUANTITY_KEY(lines_[i].quantity)), i);
  }
}

size_t HeldTraceLines::line_of(std::string_view text) const {
  size_t found = std::string_view::npos;
  for (size_t at = text.find(" ="); at != std::string_view::npos; at = text.find(" =", at + 1)) {
    const std::string_view quantity = text.substr(0, at);
    if (!IS_LINE_OF(text, quantity)) continue;
    if (const auto line = by_key_.find(std::string(TRACE_QUANTITY_KEY(quantity))); line != by_key_.end())
      found = line->second;
  }
  return found;
}

TraceDifference TRACE_DIFFERENCE(const std::vector<ConditionTrace::Line>& trace,
                                 const HeldTraceLines& held, TraceScope scope,
                                 std::string_view held_by) {
  const std::string give(held_by);
  const std::vector<TraceLine>& lines = held.lines();
  const bool whole = scope == TraceScope::Whole;
  const bool sums = scope != TraceScope::SharedWithoutCheckSums;
  TraceDifference d;
  // The trace's line of each held quantity, by its place among the held lines.
  std::vector<const ConditionTrace::Line*> found(lines.size(), nullptr);
  const auto of_trace = [](const ConditionTrace::Line& line) {
    return "Line " + std::to_string(line.number) + " of the trace: " + line.text;
  };
  // A trace's lines stand in the order of the held lines, with the same texts where the data
  // are the same: each is first compared with the held line after the one before.
  size_t next = 0;
  for (const ConditionTrace::Line& line : trace) {
    size_t i = next < lines.size() && found[next] == nullptr && line.text == held.text(next) ? next : std::string_view::npos;
    if (i == std::string_view::npos) i = held.line_of(line.text);
    if (i == std::string_view::npos) {
      if (whole) {
        d.refused.insert(d.refused.end(), {of_trace(line), give + " no such quantity"});
      } else {
        d.unchecked.push_back("the trace's line " + std::to_string(line.number) +
                              ", which this run's data do not give: " + line.text);
      }
      continue;
    }
    next = i + 1;
    const TraceLine& mine = lines[i];
    const ConditionTrace::Line*& first = found[i];
    if (first != nullptr) {
      d.refused.insert(d.refused.end(),
                       {of_trace(line), "It gives the quantity of line " + std::to_string(first->number) + " again"});
      continue;
    }
    first = &line;
    if (!sums && mine.check_sum) continue;
    if (line.text == held.text(i)) continue;
    // The same quantity, its values read as this run holds them.
    const bool same = IS_LINE_OF(line.text, mine.quantity) &&
                      TRACE_VALUES_MATCH(mine, std::string_view(line.text).substr(mine.quantity.size() + 2));
    if (!same) d.refused.insert(d.refused.end(), {of_trace(line), give + ": " + held.text(i)});
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    if (found[i] != nullptr && (sums || !lines[i].check_sum)) continue;
    if (whole) {
      d.refused.insert(d.refused.end(), {"The trace has no line of: " + lines[i].quantity, give + ": " + held.text(i)});
    } else if (found[i] == nullptr) {
      d.unchecked.push_back("no line of the trace gives: " + lines[i].quantity);
    } else {
      d.unchecked.push_back("the trace's line " + std::to_string(found[i]->number) +
                            ", a check sum of another kind: " + lines[i].quantity);
    }
  }
  return d;
}
