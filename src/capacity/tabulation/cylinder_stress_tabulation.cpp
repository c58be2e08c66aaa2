/*
 * Takes the thin cylinder, thick cylinder and thin cylinder beam layers in turn, solves their
 * stresses over the tension and curvature levels and turns them into database records, tables and
 * capacity curves. One Work serves all these layers: solve_levels overwrites its stresses and
 * axial forces and the later steps read them, so each layer's solve has to come first. The true
 * tensions in it are set once, before the first layer. Failures travel as AnalysisFailure to one
 * handler, which sets ierr. TABULATION_CURVATURE_PROBLEM stands apart and judges a curvature from
 * the layer data alone.
 */
#include "capacity/tabulation/cylinder_stress_tabulation.hpp"

#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bending/cylinder_stress/cylinder_layer_stress.hpp"
#include "capacity/capacity_analyses.hpp"
#include "capacity/curves/capacity_curve_print.hpp"
#include "capacity/curves/element_capacity_curves_file.hpp"
#include "capacity/tabulation/tabulation_tables.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/capacity/result_database.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/interface_units.hpp"
#include "platform/array1.hpp"
#include "platform/fixed_text.hpp"
#include "platform/io_status.hpp"
#include "platform/unheld_fields.hpp"
#include "platform/units.hpp"

namespace {

constexpr const char* kCylinderTabulationHeading =
    "** Error in routine CYLINDER_STRESS_TABULATION **";
// The failure path leaves ierr to REPORT_ANALYSIS_FAILURE and does not assign
// CYLINDER_TABULATION_FAILED itself, so the build stops if the two codes drift apart.
static_assert(CYLINDER_TABULATION_FAILED == ANALYSIS_FAILED);

}  // namespace

// The one filter on layer types here: the curvature check, the search for a layer to tabulate and
// the main loop all ask it, so a type added here is taken by all three.
bool CYLINDER_LAYER_TABULATED(int ilay) {
  const int type = LAYER_DATA.type(ilay);
  return type == layer_type::THIN_CYLINDER || type == layer_type::THICK_CYLINDER ||
         type == layer_type::THIN_CYLINDER_BEAM;
}

namespace {

// The box above each listing of a layer; `what` is its third line.
void layer_box(int unit, int ilay, std::string_view what) {
  const recio::IntegerAsterisksKept layer_numbers;  // layer numbers above 99 show as "**"
  const std::string dashes(56, '-');
  recio::write(unit,
               R"f((/,/,5X,A,/,5X,'Layer number...............: ',I2,/,)f"
               R"f(5X,'Layer identifier...........: ',A,/,5X,A,/,5X,A,/))f",
               dashes, ilay, recio::trim_right(LAYER_SECTION_DATA.identifier(ilay)), what, dashes);
}

// The working arrays of one call, for every layer in turn.
struct Work {
  // cap has at least one column, even with nuf = 0, when no curve is formed.
  Work(int nt, int ncurv, int nuf)
      : vm(ncurv, nt), axf(nt), s(6, nt), tt(nt), acurv(nt), cap(nt, std::max(nuf, 1)),
        series(static_cast<size_t>(nt)) {}
  // A column holds one tension level: &vm(1, i) is handed out as the address of ncurv consecutive
  // values, so the curvature has to be the first index.
  recio::Mat1<double> vm;  // (ncurv, nt)
  recio::Vec1<double> axf;
  recio::Mat1<double> s;   // (6, nt): outer sr, sh, sa, inner sr, sh, sa
  recio::Vec1<double> tt;  // true tension
  // The allowable curvatures of the usage factor in hand, one per tension level; the next factor
  // overwrites them, so cap keeps a copy.
  recio::Vec1<double> acurv;
  recio::Mat1<double> cap;  // (nt, nuf)
  // Consecutive copy of one row of s, whose own values for successive tension levels lie six
  // apart.
  std::vector<double> series;
};

// Makes one call per tension level, which covers all curvatures: with nt = 3 and ncurv = 5, three
// calls fill 15 von Mises stresses, three axial forces and three sets of six wall stresses.
void solve_levels(int ilay, const double* tgrid, const double* cgrid, int nt, int ncurv,
                  double tmom, const TabulationPlaces& places, Work& w, int listing_unit) {
  std::string levels;
  AxiInputLoads loads = tabulation_level_loads(places, tgrid, nt, levels);
  loads.torsional_moment = tmom;
  for (int i = 1; i <= nt; ++i) {
    int status = 0;
    // The same loads object serves every level, so its axial force has to follow the level before
    // the call; the torsional moment stays.
    loads.axial_force = tgrid[i - 1];
    CYLINDER_STRESS_LEVELS(tgrid[i - 1], tmom, cgrid, ncurv, ilay, &w.vm(1, i), w.axf(i),
                           &w.s(1, i), listing_unit, status, &loads);
    if (status != 0) throw AnalysisFailure{};
  }
}

void append_wall_stresses(int ilay, int nt, Work& w, int listing_unit) {
  // The order has to match the rows of s: k = 4 pairs "_inner_sr" with s(4, i).
  static constexpr const char* kSuffix[6] = {"_outer_sr", "_outer_sh", "_outer_sa",
                                             "_inner_sr", "_inner_sh", "_inner_sa"};
  std::string stem;
  CYLINDER_RESULT_IDENTIFIER(ilay, stem);
  // Trailing blanks are cut so that the suffix joins the identifier directly.
  const std::string trimmed(recio::trim_right(stem));
  for (int k = 1; k <= 6; ++k) {
    for (int i = 1; i <= nt; ++i) w.series[static_cast<size_t>(i - 1)] = w.s(k, i);
    int status = 0;
    APPEND_RESULT_RECORD(trimmed + kSuffix[k - 1], w.series.data(), nt, listing_unit, status);
    if (status != 0) throw AnalysisFailure{};
  }
}

void print_axial_force(int ilay, const double* tgrid, int nt, const Work& w, int listing_unit) {
  layer_box(listing_unit, ilay, "Layer response.............: Axial force ratio");
  recio::write(listing_unit,
               R"f((/,5X,'Effective   True         Axial force  Axial force Axial force',/,)f"
               R"f(5X,'tension     tension      in element   ratio       ratio      ',/,/,)f"
               R"f(5X,'Te          Tt           Axf          Axf/Te      Axf/Tt',/))f");
  for (int i = 1; i <= nt; ++i) {
    const double te = tgrid[i - 1];
    // Axf/Te has no value at zero effective tension, so that level gets no line.
    if (te == 0.0) continue;
    recio::write(listing_unit, "(3X,6(2X,G10.4))", te, w.tt(i), w.axf(i), w.axf(i) / te,
                 w.axf(i) / w.tt(i));
  }
}

// Forms and writes the curves factor by factor and prints them together afterwards, from cap. A
// failed write ends the loop through code, and nothing is printed then.
void capacity_curve(int ilay, double capacity, const double* tgrid, const double* cgrid, int nt,
                    int ncurv, int nuf, const double* uf, int iscr, std::string_view levels_place,
                    Work& w, int listing_unit) {
  int code = WRITE_ELEMENT_CURVE_HEAD(iscr, ilay, LAYER_SECTION_DATA.identifier(ilay));
  for (int u = 1; u <= nuf && code == recio::kOk; ++u) {
    // The stress looked for is the usage factor times the capacity: 0.8 of a capacity of 450 asks
    // at each tension level for the curvature where the von Mises stress is 360.
    INTERPOLATE_COLUMNS_NONNEG(cgrid, nt, ncurv, &w.vm(1, 1), uf[u - 1] * capacity, &w.acurv(1));
    // Checked before the write, so that an undefined curvature ends the tabulation without
    // reaching the curves file.
    REQUIRE_ALLOWABLE_CURVATURES(&w.acurv(1), nt, ilay, 0, uf[u - 1], levels_place);
    code = WRITE_ELEMENT_CURVE(iscr, &w.acurv(1), nt);
    for (int i = 1; i <= nt; ++i) w.cap(i, u) = w.acurv(i);
  }
  if (code != recio::kOk) {
    ELEMENT_CURVES_WRITE_ERROR(code, listing_unit);
    throw AnalysisFailure{};
  }
  const auto print = [&](int unit) {
    layer_box(unit, ilay, "Layer response.............: Capacity curve");
    PRINT_CAPACITY_CURVE(&w.cap(1, 1), nt, nuf, uf, tgrid, &w.tt(1), PRINT_BOTH_TENSIONS, unit);
  };
  print(listing_unit);
  if (MANAGER_INTERFACE_UNIT > 0) print(MANAGER_INTERFACE_UNIT);
}

}  // namespace

// Returns the message for the first tabulated layer whose stresses would overflow at this
// curvature, or an empty string when there is none.
std::string TABULATION_CURVATURE_PROBLEM(std::string_view level_name, double curvature) {
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) {
    if (!CYLINDER_LAYER_TABULATED(ilay)) continue;
    // The bending stress at the outer wall, as the tabulation forms it. The von Mises stress is
    // formed from the squares of the stress differences, of which one, for the sign of the
    // bending stress that the tabulation keeps, is at least the bending stress: a bending stress
    // whose square (less a margin beyond the rounding) is beyond the range of the numbers leaves
    // it infinite.
    const SectionRecord& s = LAYER_SECTION_DATA.section(ilay);
    const double modulus = s(layer_section::MODULUS);
    const double radius = s(layer_section::OUTER_RADIUS);
    // For example, modulus 2e11, radius 0.1 and curvature 1e145 give about 2e155, whose square,
    // 4e310, exceeds the largest double of about 1.8e308. The sign of the curvature drops out in
    // the square.
    const double bending = modulus * radius * curvature * (1.0 - 1.0e-6);
    if (std::isfinite(bending * bending)) continue;
    return "The stresses of layer " + std::to_string(ilay) + " (" +
           std::string(recio::trim_right(LAYER_SECTION_DATA.identifier(ilay))) +
           ") cannot be finite at the " + std::string(level_name) + " " + reader::value_text(curvature) +
           ": the square of its bending stress there (the modulus " + reader::value_text(modulus) +
           " times the outer radius " + reader::value_text(radius) +
           " times the curvature), of which its von Mises stress is formed, is beyond the range of the numbers";
  }
  return {};
}

void CYLINDER_STRESS_TABULATION(const double* tgrid, const double* cgrid, int nt, int ncurv,
                                int nuf, const double* uf, double tmom, int iscr,
                                const TabulationPlaces& places, int listing_unit, int& ierr) {
  try {
    // Tested inside the try, so that bad counts are reported like other failures, and ahead of the
    // layer search, so that they fail even in a model without cylinder layers.
    if (nt < 1 || ncurv < 1) throw AnalysisFailure{};
    bool any = false;
    for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) any = any || CYLINDER_LAYER_TABULATED(ilay);
    if (!any) {
      ierr = CYLINDER_TABULATION_OK;
      return;
    }
    Work w(nt, ncurv, nuf);
    const double qp = AXISYM_MODEL.QP(AXISYM_MODEL.IADOF);
    // True tension is the effective tension plus one offset common to all levels: with qp = -20, a
    // level of 100 gives 80.
    for (int i = 1; i <= nt; ++i) w.tt(i) = tgrid[i - 1] + qp;
    const std::string dashes(56, '-');
    recio::write(listing_unit, "(/,/,/,5X,A,/,5X,A,/,5X,A,/,/)", dashes,
                 "--  Cylinder stress tabulation -------------------------", dashes);
    for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) {
      if (!CYLINDER_LAYER_TABULATED(ilay)) continue;
      // The layer's stresses and capacity curve: its values are behind a failure of them.
      WITHIN_MODEL_PART({ilay, 0}, [&] {
        solve_levels(ilay, tgrid, cgrid, nt, ncurv, tmom, places, w, listing_unit);
        // Stands between the solve and the first output, so that a von Mises stress that is not
        // finite stops the layer before anything of it is recorded or listed.
        REQUIRE_FINITE_TABLE(&w.vm(1, 1), ncurv, nt, cgrid, tgrid, "von Mises stress of the layer", ilay, 0);
        append_wall_stresses(ilay, nt, w, listing_unit);
        print_axial_force(ilay, tgrid, nt, w, listing_unit);
        layer_box(listing_unit, ilay, "Stress type................:  Von Mises stress");
        PRINT_CURVATURE_TENSION_TABLE(&w.vm(1, 1), ncurv, nt, tgrid, cgrid, listing_unit);
        // A capacity of zero or less means that the layer has no capacity curve; its tables are
        // still written.
        const double capacity = LAYER_SECTION_DATA.section(ilay)(layer_section::STRESS_CAPACITY);
        if (capacity > 0.0 && nuf > 0)
          capacity_curve(ilay, capacity, tgrid, cgrid, nt, ncurv, nuf, uf, iscr, places.curvature_levels, w,
                         listing_unit);
      });
    }
  } catch (AnalysisFailure& failure) {
    // Completes the failure with the input values behind it, and so has to run before the report.
    NAME_TABULATION_VALUE_BEHIND(failure, places, tgrid, nt, cgrid, ncurv, tmom);
    REPORT_ANALYSIS_FAILURE(listing_unit, kCylinderTabulationHeading, failure, ierr);
    return;
  }
  ierr = CYLINDER_TABULATION_OK;
}
