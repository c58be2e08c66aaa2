// The stress tabulation step: the cylinder and helix stress tabulations, the capacity curve
// of the cross section (the smallest allowable curvature over the capacity components at
// each tension level and usage factor) with its listing, file, plot file and interface
// blocks, the curve in memory for the extreme analysis, and the result database.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "bending/cross_section_bending/axisym_model_check.hpp"
#include "capacity/capacity_analyses.hpp"
#include "capacity/curves/capacity_curve_file.hpp"
#include "capacity/curves/capacity_curve_files.hpp"
#include "capacity/curves/capacity_curve_outputs.hpp"
#include "capacity/curves/capacity_curve_print.hpp"
#include "capacity/tabulation/cylinder_stress_tabulation.hpp"
#include "capacity/tabulation/grid_decided_curves.hpp"
#include "capacity/curves/element_capacity_curves_file.hpp"
#include "capacity/tabulation/helix_stress_tabulation.hpp"
#include "capacity/curves/tabulated_capacity_curves.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/capacity/polar_capacity_curve.hpp"
#include "data/capacity/result_database.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/run_settings.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/io_status.hpp"
#include "platform/units.hpp"

namespace {

constexpr const char* kCrossSectionBox = "--  Cross section capacity curve  -----------------------";
constexpr const char* kComponentBox = "--  Component capacity curves  --------------------------";
constexpr std::string_view kGridDecidedCrossSectionCurve[] = {
    "Allowable curvature of the cross section interpolated across a curvature",
    "step in which a component goes from stick to slip lies more than 5 % off",
    "the curvature along its stick and slip lines: the curvature levels decide",
    "the capacity curve there"};

// A heading between two dashed lines of its length.
void heading_box(int unit, std::string_view edit_list, std::string_view text) {
  const std::string dashes(text.size(), '-');
  recio::write(unit, edit_list, dashes, text, dashes);
}

void file_error(const char* what, std::string_view name, int code, int listing_unit) {
  recio::write(listing_unit, "(/,5X,A,/,5X,'File name.....: ',A,/,5X,'Error code....: ',I5)", what, name,
               code);
}

void check(int status) {
  if (status != 0) throw AnalysisFailure{};
}

// The cross-section curve: at each tension level and usage factor the smallest allowable
// curvature over the components.
void combine(TabulatedCapacityCurves& c) {
  for (int u = 1; u <= c.nuf; ++u) {
    double* cross = c.cross.data() + static_cast<size_t>(u - 1) * c.nt;
    std::copy(c.element_curve(u, 1), c.element_curve(u, 1) + c.nt, cross);
    for (int k = 2; k <= c.ncomp; ++k) {
      const double* e = c.element_curve(u, k);
      for (int i = 0; i < c.nt; ++i) cross[i] = std::min(cross[i], e[i]);
    }
  }
}

void print_components(const TabulatedCapacityCurves& c, bool with_heading, int unit) {
  heading_box(unit, "(/,/,/,5X,A,/,5X,A,/,5X,A,/,/)", kCrossSectionBox);
  if (with_heading) recio::write(unit, "(5X,'Components considered',/,5X,'---------------------')");
  for (const std::string& id : c.identifiers) recio::write(unit, "(5X,A)", id);
  recio::write(unit, "(/,/)");
}

// The number of allowable curvatures of the cross section beyond the last curvature level.
int extrapolated(const TabulatedCapacityCurves& c, double last_level) {
  return static_cast<int>(std::count_if(c.cross.begin(), c.cross.end(),
                                        [&](double v) { return v > last_level; }));
}

void write_curve_file(const TabulatedCapacityCurves& c, int listing_unit) {
  const std::string_view name = kCrossSectionCapacityCurveFile;
  recio::OpenOptions options;
  options.status = recio::FileStatus::Replace;
  if (const int code = recio::open_unit(ELEMENT_CURVES_UNIT, name, options); code != recio::kOk) {
    recio::close_unit(ELEMENT_CURVES_UNIT);
    file_error("File open Error", name, code, listing_unit);
    throw AnalysisFailure{};
  }
  int status = 0;
  WRITE_CAPACITY_CURVE_FILE(c.cross.data(), c.nt, c.nuf, c.uf, c.tgrid, c.true_tension.data(),
                            ELEMENT_CURVES_UNIT, listing_unit, status);
  const int code = recio::close_unit(ELEMENT_CURVES_UNIT);
  check(status);
  if (code != recio::kOk) {
    file_error("Write error on cross section capacity file", name, code, listing_unit);
    throw AnalysisFailure{};
  }
}

// The layers and helix components whose capacity curves the element capacity curves file holds,
// in the order that the cylinder and the helix tabulation write them: every tabulated layer
// and component with a stress capacity above 0. None where they do not count as many as the
// model's capacities.
std::vector<ModelPart> capacity_curve_parts() {
  std::vector<ModelPart> parts;
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay)
    if (CYLINDER_LAYER_TABULATED(ilay) && LAYER_SECTION_DATA.section(ilay)(layer_section::STRESS_CAPACITY) > 0.0)
      parts.push_back({ilay, 0});
  for (const TabulatedHelixComponent& component : tabulated_helix_components())
    if (HELIX_COMPONENT_DATA.record(component.c)(component_field::STRESS_CAPACITY) > 0.0)
      parts.push_back({component.ilay, component.iht});
  if (static_cast<int>(parts.size()) != MODEL_SCALARS.stress_capacity_count) parts.clear();
  return parts;
}

// The cross section's curve for usage factor u set against the smallest allowable curvature
// over the components, each helix component's along its stick/slip bend where its curve has
// one there: warned of where the two lie apart by more than kGridDecidedDeviation of the
// latter, naming the component whose bend governs. Returns whether it was.
bool grid_decided_cross_section(const TabulatedCapacityCurves& c, int u, const StickSlipCurves& bent,
                                const double* cgrid, int ncurv, int listing_unit) {
  std::vector<const AlongBend*> along_component(static_cast<size_t>(c.ncomp));
  for (int k = 1; k <= c.ncomp; ++k) along_component[static_cast<size_t>(k - 1)] = bent.curve(c.part(k), u);
  std::vector<AlongBend> along(static_cast<size_t>(c.nt));
  std::vector<int> governing(along.size(), 0);
  for (int i = 0; i < c.nt; ++i) {
    for (int k = 1; k <= c.ncomp; ++k) {
      const AlongBend* a = along_component[static_cast<size_t>(k - 1)];
      AlongBend at;
      if (a != nullptr && a[i].lower != 0)
        at = a[i];
      else
        at.curvature = c.element_curve(u, k)[i];
      if (k == 1 || at.curvature < along[static_cast<size_t>(i)].curvature) {
        along[static_cast<size_t>(i)] = at;
        governing[static_cast<size_t>(i)] = k;
      }
    }
  }
  const GridDecidedCurve d = JUDGE_GRID_DECIDED_CURVE(c.cross_curve(u), along.data(), c.nt, cgrid, ncurv);
  if (d.level == 0) return false;
  const ModelPart part = c.part(governing[static_cast<size_t>(d.level - 1)]);
  const StickSlipCurves::Component* component = bent.component(part);
  GRID_DECIDED_CURVE_WARNING("STRESS_TABULATION", kGridDecidedCrossSectionCurve, part.layer,
                             part.helix_type, component->identifier, c.uf[u - 1],
                             c.tgrid[d.level - 1], cgrid, d, listing_unit);
  return true;
}

// The capacity curves from the element capacity curves file to the curve in memory. Returns
// the status of the step so far: 0, or 1 after a warning.
int cross_section_curve(const double* tgrid, const double* cgrid, int nt, int ncurv, int nuf,
                        const double* uf, const StickSlipCurves& bent, int listing_unit) {
  TabulatedCapacityCurves c(nt, nuf, MODEL_SCALARS.stress_capacity_count, tgrid, uf);
  if (!READ_ELEMENT_CURVES(nt, nuf, c.ncomp, c.element.data(), c.identifiers, listing_unit))
    throw AnalysisFailure{};
  c.parts = capacity_curve_parts();
  combine(c);
  print_components(c, true, listing_unit);

  int result = 0;
  if (extrapolated(c, cgrid[ncurv - 1]) != 0) {
    recio::write(listing_unit,
                 R"f((/,5X,'** Warning in routine STRESS_TABULATION **',/,/,)f"
                 R"f(5X,'Extrapolation required to calulate capaity curves ',/,)f"
                 R"f(5X,'May yield inaccurate results ',/,)f"
                 R"f(5X,'Recommended action : Increase specified curvature',)f"
                 R"f(' range for stress tabulation',/,/))f");
    result = 1;
  }
  for (int u = 1; u <= nuf; ++u)
    if (grid_decided_cross_section(c, u, bent, cgrid, ncurv, listing_unit)) result = 1;

  const double qp = AXISYM_MODEL.QP(AXISYM_MODEL.IADOF);
  for (int i = 0; i < nt; ++i) c.true_tension[static_cast<size_t>(i)] = tgrid[i] + qp;
  PRINT_CAPACITY_CURVE(c.cross.data(), nt, nuf, uf, tgrid, c.true_tension.data(),
                       PRINT_BOTH_TENSIONS, listing_unit);
  if (MANAGER_INTERFACE_UNIT > 0) {
    print_components(c, false, MANAGER_INTERFACE_UNIT);
    PRINT_CAPACITY_CURVE(c.cross.data(), nt, nuf, uf, tgrid, c.true_tension.data(),
                         PRINT_BOTH_TENSIONS, MANAGER_INTERFACE_UNIT);
  }

  write_curve_file(c, listing_unit);
  if (const int code = WRITE_CAPACITY_CURVE_PLOT(c); code != recio::kOk) {
    file_error("Write error on capacity curve plot file", kCapacityCurvePlotFile, code, listing_unit);
    throw AnalysisFailure{};
  }
  if (RESULT_INTERFACE_UNIT > 0) WRITE_CAPACITY_CURVE_BLOCKS(c, RESULT_INTERFACE_UNIT);

  int status = 0;
  SET_CAPACITY_CURVE(CC_CAPACITY_CURVE_DATA, nt, nuf, uf, tgrid, c.true_tension.data(),
                     c.cross.data(), PolarTension::Effective, status);
  if (status != POLAR_CURVE_OK) {
    recio::write(listing_unit,
                 R"f((/,5X,'** Warning in routine STRESS_TABULATION **',/,/,)f"
                 R"f(5X,'The cross section capacity curve has no polar form: no positive tension',/,)f"
                 R"f(5X,'level, no positive allowable curvature, or the curves of two usage factors',/,)f"
                 R"f(5X,'meet or cross. No utilisation can be computed against it in this run.',/))f");
    result = 1;
  }
  return result;
}

int tabulate(const double* tgrid, const double* cgrid, int nt, int ncurv, int npos, int nuf,
             const double* uf, int itest, double tmom, const ComponentCapacityCurves* curves,
             const TabulationPlaces& places, int listing_unit) {
  // The curves are read before the analyses, never by the tabulation.
  if (curves == nullptr)
    throw AnalysisFailure{{"The capacity curves of the helix components have not been read"}};
  if (!AXISYM_MODEL_BUILT(listing_unit)) throw AnalysisFailure{};
  int status = 0;
  if (RESULT_DATABASE_SWITCH == 1) {
    OPEN_RESULT_DATABASE(tgrid, nt, cgrid, ncurv, listing_unit, status);
    check(status);
  }
  const bool with_curves = MODEL_SCALARS.stress_capacity_count > 0 && nuf > 0;
  if (with_curves) {
    if (const int code = OPEN_ELEMENT_CURVES_FILE(); code != recio::kOk) {
      recio::close_unit(ELEMENT_CURVES_UNIT);
      file_error("File open Error", ELEMENT_CURVES_FILE_NAME, code, listing_unit);
      throw AnalysisFailure{};
    }
    if (MANAGER_INTERFACE_UNIT > 0)
      heading_box(MANAGER_INTERFACE_UNIT, "(/,/,5X,A,/,5X,A,/,5X,A,/)", kComponentBox);
  }
  CYLINDER_STRESS_TABULATION(tgrid, cgrid, nt, ncurv, nuf, uf, tmom, ELEMENT_CURVES_UNIT, places,
                             listing_unit, status);
  check(status);
  StickSlipCurves bent;
  HELIX_STRESS_TABULATION(tgrid, cgrid, nt, ncurv, npos, nuf, uf, tmom, *curves,
                          ELEMENT_CURVES_UNIT, itest, places, bent, listing_unit, status);
  if (status < 0) throw AnalysisFailure{};
  // A component curve that the curvature levels decide makes the step's status a warning.
  const int helix_status = status;
  int result = with_curves ? cross_section_curve(tgrid, cgrid, nt, ncurv, nuf, uf, bent, listing_unit) : 0;
  if (helix_status == HELIX_TABULATION_GRID_DECIDED) result = 1;
  FINISH_RESULT_DATABASE(listing_unit, status);
  check(status);
  return result;
}

}  // namespace

void STRESS_TABULATION(const double* tension_levels, const double* curvature_levels,
                       int tension_level_count, int curvature_level_count, int npos,
                       int usage_factor_count, const double* usage_factors, int test_print,
                       double torsional_moment, const ComponentCapacityCurves* curves,
                       std::string_view tension_levels_place, std::string_view curvature_levels_place,
                       std::string_view torsional_moment_place, int listing_unit, int& status,
                       std::span<const InputValue> values) {
  const TabulationPlaces places{tension_levels_place, curvature_levels_place, torsional_moment_place,
                                values};
  try {
    status = tabulate(tension_levels, curvature_levels, tension_level_count,
                      curvature_level_count, npos, usage_factor_count, usage_factors, test_print,
                      torsional_moment, curves, places, listing_unit);
  } catch (AnalysisFailure& failure) {
    // A failure of the tabulations named the value behind it in their own blocks.
    if (!failure.detail.empty())
      NAME_TABULATION_VALUE_BEHIND(failure, places, tension_levels, tension_level_count, curvature_levels,
                                   curvature_level_count, torsional_moment);
    // The working file and the result database, without its first record, are left to the
    // run, which removes the outputs of an analysis that ended in an error.
    recio::close_unit(ELEMENT_CURVES_UNIT);
    REPORT_ANALYSIS_FAILURE(listing_unit, "** Error in routine STRESS_TABULATION **", failure, status);
  }
}
