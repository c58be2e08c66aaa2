// COMPLETE_FATIGUE_INPUT: the checks of the fatigue input against the model and the SN
// curves after "END", the values that follow from the input, the hot-spots and the result
// tables.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "axisym/axisym_analyses.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/input/fatigue_input_reading.hpp"
#include "fatigue/input/unused_fatigue_values.hpp"
#include "fatigue/hotspots/hotspot_table.hpp"
#include "numerics/kit/pi_constants.hpp"
#include "numerics/store/series_by_identifier.hpp"
#include "platform/fixed_text.hpp"
#include "platform/layout.hpp"
#include "platform/units.hpp"

namespace {

[[noreturn]] void fail(std::vector<std::string> detail) {
  throw AnalysisFailure{std::move(detail)};
}

// A rule that line `line` of the file breaks, found once the file is read: the read error of
// that line.
[[noreturn]] void refuse_line(int line, std::vector<std::string> detail) {
  throw reader::ReadError{0, std::move(detail), line};
}

// n angles spread evenly around the circle from 0.
template <size_t N>
void even_angles(std::array<float, N>& angles, int n) {
  for (int i = 1; i <= n && i <= static_cast<int>(N); ++i)
    angles[static_cast<size_t>(i - 1)] = EVEN_ANGLE(i - 1, n);
}

// The model's component of type iht of the layer, or 0.
int model_component(int layer, int iht) {
  if (iht < 1 || iht > MAX_COMPONENT_TYPES) return 0;
  const int k = HELIX_LAYER_DATA.component(iht, layer);
  return k >= 1 && k <= MAX_HELIX_COMPONENTS ? k : 0;
}

// The element against the model (layer kind and number), at the line of its layer.
void check_element(FatigueInputReading& r, FatigueInputData& f) {
  if (f.CYLINDER_SWITCH == 1) {
    f.STRESS_METHOD = 0;
    f.FRICTION_STRESS_MODEL = 2;
  }
  if (f.CONTACT_PRESSURE_LOADING == 1) f.FRICTION_STRESS_MODEL = 2;
  // A run without a model has no layer for the element: its layer line is refused, naming the
  // switch of the main input that leaves the model out.
  if (!r.run.no_model.empty() && f.LAYER > 0)
    refuse_line(r.layer_line,
                {"The run has no model (" + r.run.no_model + "), whose layer " +
                 std::to_string(f.LAYER) + " the fatigue data name"});
  if (f.STRESS_METHOD > 0) {
    if (MODEL_SCALARS.nhlay <= 0) fail({"", "No helix layer specified"});
    if (MODEL_SCALARS.nhcomp <= 0) fail({"", "No helix component specified"});
  }
  if (r.sn_curves.SN_CURVE_COUNT < 1) fail({"", "No SN-curves specified"});
  if (f.NCASE <= 0) {
    if (r.case_group_line > 0)
      refuse_line(r.case_group_line,
                  {"No fatigue cases specified: the group " + r.case_group + " gives none,",
                   "and a fatigue analysis needs at least one"});
    refuse_line(r.end_line,
                {"No fatigue cases specified: the data end with no FATIGUE LOAD CASES,",
                 "LOCAL HELIX FATIGUE LOAD CASES or CASE group, and a fatigue analysis needs one"});
  }
  if (f.LAYER <= 0)
    refuse_line(r.end_line,
                {"No structural component specified: the data end with no FATIGUE ANALYSIS HELIX",
                 "ELEMENT or FATIGUE ANALYSIS CYLINDER group, and a fatigue analysis needs one"});
  if (f.LAYER > MODEL_SCALARS.nlay)
    refuse_line(r.layer_line,
                {recio::internal_write("('Impossible layer specification',5X,"
                                       "'Specified layer..........:',I6,5X,"
                                       "'Total number of layers...:',I6)",
                                       f.LAYER, MODEL_SCALARS.nlay)});
  const int type = LAYER_DATA.type(f.LAYER);
  if (f.CYLINDER_SWITCH == 1 && (type < 6 || type > 13))
    refuse_line(r.layer_line,
                {recio::internal_write(
                    "('Specified layer is not isotropic cylinder layer, layer no= ',I6)", f.LAYER)});
}

// The series of conditions that the run's histogram converter writes are the converter's own:
// an identifier of a load case that names none of them would end the analysis at its first
// condition, after the converter and the earlier steps have run.
void check_converted_series(FatigueInputReading& r, const FatigueInputData& f) {
  if (r.run.converted_series.empty()) return;
  const std::vector<std::string>* const ids[] = {&f.YCURV_ID, &f.ZCURV_ID, &f.TENSION_ID, &f.CPRESS_ID};
  const size_t kinds = f.CONTACT_PRESSURE_LOADING == 1 ? 4 : 3;
  std::string series;
  for (const std::string_view id : kHistogramSeriesIdentifiers)
    series += (series.empty() ? "" : id == kHistogramSeriesIdentifiers.back() ? " and " : ", ") + std::string(id);
  for (size_t c = 0; c < static_cast<size_t>(f.NCASE); ++c) {
    for (size_t k = 0; k < kinds; ++k) {
      const std::string_view id = recio::trim_right((*ids[k])[c]);
      if (IS_ZERO_IDENTIFIER(id) || std::find(kHistogramSeriesIdentifiers.begin(),
                                              kHistogramSeriesIdentifiers.end(),
                                              id) != kHistogramSeriesIdentifiers.end())
        continue;
      refuse_line(r.case_lines[c][k],
                  {"The identifier " + std::string(id) + " names no series of " + r.run.converted_series +
                       ", which the run's histogram converter writes:",
                   "its series are " + series + " (ZERO asks for none)"});
    }
  }
}

// iht of the helix component named in the file, and the surface area of the helix response
// export when the file left it to the component.
void find_helix_component(FatigueInputReading& r, FatigueInputData& f) {
  f.iht = 0;
  if (f.STRESS_METHOD <= 0) return;
  if (LAYER_DATA.type(f.LAYER) > layer_type::HELIX_RING)
    refuse_line(r.layer_line,
                {recio::internal_write("('Specified layer is not helix layer, layer no= ',I6)",
                                       f.LAYER)});
  for (int j = 1; j <= HELIX_LAYER_DATA.type_count(f.LAYER); ++j) {
    const int k = model_component(f.LAYER, j);
    if (k != 0 && recio::same_text(HELIX_COMPONENT_DATA.identifier(k), r.helix_component_id)) {
      f.iht = j;
      break;
    }
  }
  if (f.iht == 0)
    refuse_line(r.layer_line,
                {"Unidentified helix component",
                 "Helix component identifier....: " +
                     std::string(recio::trim_right(r.helix_component_id))});
  // The stress of a resulting element follows from its section only after "HELIX FATIGUE
  // STRESS SPECIFICATION".
  if (HELIX_COMPONENT_DATA.element_type(model_component(f.LAYER, f.iht)) == element_type::RESULTING &&
      f.HELIX_STRESS_SPEC == 0)
    refuse_line(r.layer_line,
                {"Fatigue stress not specified for RESULTING helix element",
                 "The helix component " + std::string(recio::trim_right(r.helix_component_id)) +
                     " of layer " + std::to_string(f.LAYER) + " is a RESULTING element:",
                 "its fatigue stress needs HELIX FATIGUE STRESS SPECIFICATION"});
  if (f.HELIX_RESPONSE_EXPORT == 1 && f.HELIX_SURFACE_AREA < 0.0f)
    f.HELIX_SURFACE_AREA = static_cast<float>(
        HELIX_COMPONENT_DATA.record(model_component(f.LAYER, f.iht))(component_field::PERIMETER));
}

void find_sn_curve(FatigueInputReading& r, FatigueInputData& f) {
  f.ISNCURVE = 0;
  for (int i = 1; i <= r.sn_curves.SN_CURVE_COUNT; ++i) {
    if (recio::same_text(r.sn_curves.SN_CURVE_ID[static_cast<size_t>(i - 1)], r.sn_curve_id)) {
      f.ISNCURVE = i;
      return;
    }
  }
  refuse_line(r.sn_curve_line,
              {"Unidentified SN-curve",
               "SN curve identifier..: " + std::string(recio::trim_right(r.sn_curve_id))});
}

// The thickness that the SN curve's thickness correction compares with its reference.
float element_thickness(const FatigueInputData& f) {
  if (f.STRESS_METHOD > 0) {
    const int k = model_component(f.LAYER, f.iht);
    const ComponentRecord& c = HELIX_COMPONENT_DATA.record(k);
    return static_cast<float>(HELIX_COMPONENT_DATA.element_type(k) == element_type::PIPE
                                  ? c(component_field::WALL_THICKNESS)
                                  : c(component_field::RADIAL_SIZE));
  }
  if (f.CYLINDER_SWITCH == 1) {
    const SectionRecord& s = LAYER_SECTION_DATA.section(f.LAYER);
    return static_cast<float>(s(layer_section::OUTER_RADIUS) - s(layer_section::INNER_RADIUS));
  }
  return 0.0f;
}

// TCF = (t / Tr)^k for an element thicker than the scaled reference thickness Tr, else 1. The
// reads keep the reference and its factor above 0; their product may still overflow.
void thickness_correction(const SnCurveData& sn, FatigueInputData& f) {
  const size_t c = static_cast<size_t>(f.ISNCURVE - 1);
  f.TCF = 1.0f;
  if (sn.SN_THICKNESS_SWITCH[c] != 1) return;
  const float t = element_thickness(f);
  const float reference = f.THICKNESS_REF_SCALING * sn.SN_THICKNESS_TREF[c];
  const auto stop = [&](const char* why) {
    fail({"", why,
          recio::internal_write("('Thickness correction reference, Tref ...: ',G12.6)", reference),
          ""});
  };
  if (!std::isfinite(reference)) stop("The thickness correction reference is not a finite number");
  if (t > reference) f.TCF = std::pow(t / reference, sn.SN_THICKNESS_EXPONENT[c]);
  if (!std::isfinite(f.TCF)) stop("The thickness correction factor is not a finite number");
}

// The response tabulation that the file asks for tabulates the element's helix component: one
// whose response it can take.
void check_tabulated_component(FatigueInputReading& r, const FatigueInputData& f) {
  if (!r.tabulation_requested) return;
  const std::string problem =
      f.STRESS_METHOD > 0 ? ARETAB_COMPONENT_PROBLEM(f.LAYER, f.iht)
                          : "The response tabulation takes a helix component; the element is a "
                            "cylinder layer";
  if (!problem.empty()) refuse_line(r.tabulation_line, {problem});
}

}  // namespace

void COMPLETE_FATIGUE_INPUT(FatigueInputReading& r) {
  FatigueInputData& f = r.data;
  if (r.in.unknown_line_count() > 0) fail({r.in.unknown_lines_text()});
  if (f.MEAN_STRESS_SWITCH == 1) f.CYCLE_COUNTING_METHOD = 3;
  if (!r.position_angles_given) even_angles(f.hepos, f.NHEPOS);
  if (!r.hotspot_angles_given) even_angles(f.HOTANG, f.NCIRCHOT);
  check_element(r, f);
  check_converted_series(r, f);
  find_helix_component(r, f);
  find_sn_curve(r, f);
  thickness_correction(r.sn_curves, f);
  check_tabulated_component(r, f);
  WARN_OF_UNUSED_FATIGUE_VALUES(r);  // the read's status holds them
  if (!r.hotspot_coordinates_given) SET_FATIGUE_HOTSPOTS(f, f.LAYER, f.iht, 0, -1);
  if (f.NHOT <= 0) fail({"No hotspots specified"});

  f.NPOS = f.STRESS_METHOD == 1 ? f.NHEPOS : 1;
  const size_t size = static_cast<size_t>(f.NHOT) * static_cast<size_t>(f.NPOS) *
                      static_cast<size_t>(f.NCASE);
  for (std::vector<float>* table : {&f.DAMAGE_TABLE, &f.LIFE_TABLE, &f.STRESS_MEAN_TABLE,
                                    &f.STRESS_STDDEV_TABLE, &f.TZ_TABLE, &f.TC_TABLE})
    table->assign(size, 0.0f);
}
