// This run's data lines of a condition's trace: the fatigue data's, the SN curve's, the
// conditions file's and the cross-section model's check sums.
#include "fatigue/files/condition_trace_lines.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/hotspot_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "data/model/thermal_load_data.hpp"
#include "fatigue/files/trace_window.hpp"
#include "model/cross_section/model_value_uses.hpp"
#include "model/helix/helix_contact_force.hpp"
#include "platform/fixed_text.hpp"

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
// - FATIGUE_INPUT_DATA: every field (ISNCURVE by the lines of the curve it selects) but 20:
//   ACCUMULATION_TIME (the damage files hold rates); the switches of the listings, exports and
//   plots (STRESS_EXPORT, COMPONENT_STATISTICS, SCF_CLASSES, PRINT_CYCLE_DISTRIBUTION,
//   SORTED_SUMMARY, HELIX_RESPONSE_EXPORT, HELIX_RESPONSE_NAME, NDEBUG_PLOT, DEBUG_PLOT_LIST);
//   the result tables that the analysis fills (DAMAGE_TABLE, LIFE_TABLE, STRESS_MEAN_TABLE,
//   STRESS_STDDEV_TABLE, TZ_TABLE, TC_TABLE); the places of the conversion factors, the stress
//   concentration factor, the class limits and the time window (tension_factor_place,
//   curvature_factor_place, stress_factor_place, scf_place, class_limits_place,
//   time_window_place: for messages).
static_assert(TRACE_FIELD_COUNT<FatigueInputData> == 58 + 20,
              "FATIGUE_INPUT_DATA has a new field: trace it in add_fatigue_data, or name it above");
// - SN_CURVE_DATA: the fields of the curve that the fatigue data name, not SN_CURVE_COUNT (the
//   other curves of the library make no damage) nor SN_VALUES_PLACE (for messages).
static_assert(TRACE_FIELD_COUNT<SnCurveData> == 7 + 2, "SN_CURVE_DATA has a new field: trace it in add_sn_curve");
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
  t.add(kTraceWindowQuantity, f.TIME_WINDOW_FLAG, f.TIME_WINDOW_START, f.TIME_WINDOW_END);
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
