/*
 * Fills tables of stresses over tension and curvature levels for one helix component after
 * another, lists them and derives capacity curves from them. One HelixTabulationWork is shared by
 * the steps and overwritten for each component, so a component is solved, checked, plotted, listed
 * and turned into curves before the next begins. The curves read by READ_COMPONENT_CAPACITY_CURVES
 * have to be there first, because a component's utilisation is computed during its solve. Steps
 * signal failure by throwing AnalysisFailure, which HELIX_STRESS_TABULATION catches in one place
 * and turns into a status.
 */
#include "capacity/tabulation/helix_stress_tabulation.hpp"

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bending/kernels/helix_bending_kernels.hpp"
#include "capacity/curves/capacity_curve_file.hpp"
#include "capacity/curves/capacity_curve_print.hpp"
#include "capacity/curves/element_capacity_curves_file.hpp"
#include "capacity/tabulation/helix_stress.hpp"
#include "capacity/tabulation/helix_tabulation_listing.hpp"
#include "capacity/tabulation/helix_tabulation_plot.hpp"
#include "capacity/tabulation/helix_tabulation_work.hpp"
#include "capacity/tabulation/grid_decided_curves.hpp"
#include "capacity/tabulation/stick_slip_bend.hpp"
#include "capacity/tabulation/tabulation_tables.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/capacity/result_database.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "capacity/capacity_analyses.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/read_status_texts.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/run_settings.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/fixed_text.hpp"
#include "platform/io_status.hpp"
#include "platform/units.hpp"

namespace {

constexpr const char* kHelixTabulationHeading = "** Error in routine HELIX_STRESS_TABULATION **";
// Failures are reported through the shared REPORT_ANALYSIS_FAILURE, while callers test this
// module's own status. The two must be the same number, and a change to either one stops the
// build.
static_assert(HELIX_TABULATION_FAILED == ANALYSIS_FAILED);
constexpr std::string_view kHelixTabulationRoutine = "HELIX_STRESS_TABULATION";
constexpr std::string_view kGridDecidedComponentCurve[] = {
    "Allowable curvature interpolated across a curvature step in which the",
    "component goes from stick to slip lies more than 5 % off the curvature",
    "along its stick and slip lines: the curvature levels decide the capacity",
    "curve there"};

// The grid of the tabulation.
struct Grid {
  // The pointers are borrowed from the caller and count from 0, while levels count from 1 in the
  // loops and tables: tension level i is tgrid[i - 1].
  const double* tgrid;
  const double* cgrid;
  int nt, ncurv, npos, nuf;
  const double* uf;
  double tmom;
  std::string_view levels_place;  // where the input gives the curvature levels
  const AxiInputLoads* level_loads;  // where it gives the tension levels and the moment
};

// The message of a failed open, write or close of the plot file.
void plot_file_error(const char* what, int code, int listing_unit) {
  recio::write(listing_unit, "(/,5X,A,/,5X,'Error code....: ',I5)", what, code);
}

// Drops leading and trailing blanks; a text of blanks alone gives an empty string.
std::string left_adjusted(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string()
                                          : std::string(recio::trim_right(text.substr(first)));
}

// Fills column i of each table with one HELIX_STRESS call per tension level. Passing the address
// of element (1, i) relies on the first index, the curvature level or position, running
// contiguously in memory.
void solve_levels(int ilay, int iht, const Grid& g, HelixTabulationWork& w, int listing_unit) {
  // A copy, since the axial force in it changes with each level while the grid's own loads stay as
  // they are.
  AxiInputLoads loads = *g.level_loads;
  loads.torsional_moment = g.tmom;
  for (int i = 1; i <= g.nt; ++i) {
    // HELIX_STRESS builds the identifiers of its database records from this index, so it is set
    // before the call; an old value would file the records under another tension level.
    RESULT_DATABASE_STATE.DB_TENSION_INDEX = i;
    // The flag returned in icurve is dropped: the later steps go by w.CURVE_FLAG, which
    // tabulate_component sets before the solve.
    int icurve = 0, status = 0;
    loads.axial_force = g.tgrid[i - 1];
    HELIX_STRESS(ilay, iht, g.tgrid[i - 1], g.cgrid, g.tmom, g.ncurv, g.npos,
                 &w.MAX_AXIAL_STRESS(1, i), &w.FRICTION_STRESS(1, i), w.POSITION_ANGLE.data(),
                 w.PIPE_FLAG, &w.MAX_VON_MISES_STRESS(1, i), w.AXIAL_FORCE(i), w.AXIAL_STRESS(i),
                 w.BENDING_STRESS(i), w.AVAILABLE_FRICTION(i), w.SLIP_ONSET_CURVATURE(i), icurve,
                 &w.UTILISATION(1, i), w.UNUSED_LEVELS.data(), &w.CONTACT_FORCE(1, i),
                 &w.DISPLACEMENT(1, i), listing_unit, status, &loads);
    // HELIX_STRESS has already listed its error, so the exception carries no text of its own.
    if (status != HELIX_STRESS_OK) throw AnalysisFailure{};
  }
}

// The tables over the curvature levels that the listing shows and the capacity curve reads,
// each finite (REQUIRE_FINITE_TABLE).
void require_finite_stresses(int ilay, int iht, const Grid& g, const HelixTabulationWork& w) {
  REQUIRE_FINITE_TABLE(w.MAX_AXIAL_STRESS.data(), g.ncurv, g.nt, g.cgrid, g.tgrid,
                       "largest axial stress of the helix component", ilay, iht);
  if (w.PIPE_FLAG == 1)
    REQUIRE_FINITE_TABLE(w.MAX_VON_MISES_STRESS.data(), g.ncurv, g.nt, g.cgrid, g.tgrid,
                         "largest von Mises stress of the helix component", ilay, iht);
  // Without a capacity-curve file HELIX_STRESS leaves the utilisation untouched, and the table may
  // still hold an earlier component's values, so it is checked just when the flag is 1.
  if (w.CURVE_FLAG == 1)
    REQUIRE_FINITE_TABLE(w.UTILISATION.data(), g.ncurv, g.nt, g.cgrid, g.tgrid,
                         "utilisation of the helix component", ilay, iht);
}

void append_axial_series(int ilay, int iht, const Grid& g, const HelixTabulationWork& w,
                         int listing_unit) {
  std::string id;
  // With -1 for tension level and position the identifier is the bare layer and component stem, as
  // each series runs over all the tension levels.
  HELIX_RESULT_IDENTIFIER(ilay, iht, -1, -1, id);
  const std::string stem(recio::trim_right(id));
  int status = 0;
  APPEND_RESULT_RECORD(stem + "_axi_sa", w.AXIAL_STRESS.data(), g.nt, listing_unit, status);
  if (status == 0)
    APPEND_RESULT_RECORD(stem + "_axi_sb3", w.BENDING_STRESS.data(), g.nt, listing_unit, status);
  if (status != 0) throw AnalysisFailure{};
}

// The allowable curvatures along the stick/slip bends of the curve interpolated(1..nt) of the
// governing table, at each tension level whose curvature is interpolated across the step
// that holds its bend.
void along_bends(const Grid& g, const recio::Mat1<double>& governing, double target,
                 const double* interpolated, const std::vector<StickSlipBend>& bends,
                 AlongBend* along) {
  // Pairs each interpolated curvature with the one along the bend's stick and slip lines, using
  // that tension level's own column of the governing table.
  for (int i = 1; i <= g.nt; ++i) {
    const StickSlipBend& bend = bends[static_cast<size_t>(i - 1)];
    along[i - 1] = {ALLOWABLE_CURVATURE_ACROSS_BEND(g.cgrid, &governing(1, i), g.ncurv, target,
                                                    interpolated[i - 1], bend)};
  }
}

// Returns whether a curve of the component was warned of as decided by the curvature levels.
bool capacity_curve(int ilay, int iht, double capacity, const Grid& g, HelixTabulationWork& w,
                    StickSlipCurves& bent, int iscr, int listing_unit) {
  // A utilisation takes precedence over a von Mises stress, and that over the axial stress. This
  // is a reference into w, so the tables must stay unchanged while the curves are made.
  const recio::Mat1<double>& governing = w.CURVE_FLAG == 1   ? w.UTILISATION
                                         : w.PIPE_FLAG == 1 ? w.MAX_VON_MISES_STRESS
                                                            : w.MAX_AXIAL_STRESS;
  // The stick/slip bend of the largest stress at each tension level. A utilisation is no
  // stress that the friction slope adds to; a pipe's von Mises stress gains at most the
  // friction slope of its axial stress, so the bend bounds its own.
  std::vector<StickSlipBend> bends(static_cast<size_t>(g.nt));
  // With a utilisation the bends keep their default values. Otherwise each level gets its own
  // bend, because the available friction varies with tension.
  if (w.CURVE_FLAG != 1)
    for (int i = 1; i <= g.nt; ++i)
      bends[static_cast<size_t>(i - 1)] =
          MOST_STRESSED_ELEMENT_BEND(ilay, iht, g.npos, w.AVAILABLE_FRICTION(i));
  // The entry is added before anything is written, so it stays in bent even if a write fails. The
  // reference holds because no other entry is added while this function runs.
  StickSlipCurves::Component& along = bent.components.emplace_back();
  along.part = {ilay, iht};
  along.identifier = w.IDENTIFIER;
  // One block of nt values per usage factor, end to end: with nt = 5, the third usage factor
  // starts at offset 10.
  along.levels.resize(static_cast<size_t>(g.nt) * g.nuf);
  bool decided = false;
  int code = WRITE_ELEMENT_CURVE_HEAD(iscr, ilay, w.IDENTIFIER);
  // A failed write of the head or of a curve ends the loop through this condition; the error is
  // raised once, after the loop.
  for (int j = 1; j <= g.nuf && code == recio::kOk; ++j) {
    double* curve = &w.ELEMENT_CURVE(1, j);
    // The value the governing table has to reach: a usage factor of 0.8 and a capacity of 500 give
    // a target of 400.
    const double target = g.uf[j - 1] * capacity;
    INTERPOLATE_COLUMNS_NONNEG(g.cgrid, g.nt, g.ncurv, governing.data(), target, curve);
    // Checked before the write, so that an undefined curvature ends the tabulation instead of
    // reaching the curves file.
    REQUIRE_ALLOWABLE_CURVATURES(curve, g.nt, ilay, iht, g.uf[j - 1], g.levels_place);
    code = WRITE_ELEMENT_CURVE(iscr, curve, g.nt);
    // Counts the tension levels beyond the largest curvature but warns once per usage factor: with
    // a largest level of 0.2, curvatures of 0.15, 0.22 and 0.25 give a count of 2 and one warning.
    int beyond = 0;
    for (int i = 0; i < g.nt; ++i)
      if (curve[i] > g.cgrid[g.ncurv - 1]) ++beyond;
    if (beyond != 0) HELIX_CURVE_EXTRAPOLATION_WARNING(ilay, iht, w.IDENTIFIER, g.uf[j - 1], listing_unit);
    AlongBend* levels = along.levels.data() + static_cast<size_t>(j - 1) * g.nt;
    along_bends(g, governing, target, curve, bends, levels);
    const GridDecidedCurve d = JUDGE_GRID_DECIDED_CURVE(curve, levels, g.nt, g.cgrid, g.ncurv);
    // Level 0 means that no tension level is decided by the grid; otherwise it is a level counted
    // from 1, hence the index d.level - 1 below.
    if (d.level != 0) {
      GRID_DECIDED_CURVE_WARNING(kHelixTabulationRoutine, kGridDecidedComponentCurve, ilay, iht,
                                 w.IDENTIFIER, g.uf[j - 1], g.tgrid[d.level - 1], g.cgrid, d,
                                 listing_unit);
      decided = true;
    }
  }
  if (code != recio::kOk) {
    ELEMENT_CURVES_WRITE_ERROR(code, listing_unit);
    throw AnalysisFailure{};
  }
  // One lambda serves both units, so the listing and the manager interface get the same box and
  // table. It needs TRUE_TGRID and IDENTIFIER, which tabulate_component sets beforehand.
  const auto print = [&](int unit) {
    HELIX_RESPONSE_BOX(unit, ilay, iht, w.IDENTIFIER, "capacity curve");
    PRINT_CAPACITY_CURVE(w.ELEMENT_CURVE.data(), g.nt, g.nuf, g.uf, g.tgrid, w.TRUE_TGRID.data(),
                         PRINT_BOTH_TENSIONS, unit);
  };
  print(listing_unit);
  if (MANAGER_INTERFACE_UNIT > 0) print(MANAGER_INTERFACE_UNIT);
  return decided;
}

// Returns whether a capacity curve of the component was warned of as decided by the curvature
// levels.
bool tabulate_component(const TabulatedHelixComponent& component, const Grid& g,
                        const ComponentCapacityCurves& curves, HelixTabulationWork& w,
                        StickSlipCurves& bent, int iscr, int itest, int listing_unit) {
  const int ilay = component.ilay;
  const int iht = component.iht;
  const int c = component.c;
  ++w.COMPONENT_COUNT;
  // Set before the solve, since the checks, the listing and the choice of governing table all
  // branch on it.
  w.CURVE_FLAG = HELIX_COMPONENT_DATA.capacity_curve_flag(c);
  if (w.CURVE_FLAG == 1) {
    // The map is keyed by the model's component c, not by layer and type, so a component used in
    // two layers finds the same curve both times.
    const auto curve = curves.curves.find(c);
    if (curve == curves.curves.end())
      throw AnalysisFailure{{"The capacity curve file " +
                             std::string(recio::trim_right(helix_capacity_curve_file(c))) +
                             " has not been read"}};
    // This is a global that the solve reads. It has to be replaced before solve_levels, or the
    // utilisation would be taken against the previous component's curve.
    HE_CAPACITY_CURVE_DATA = curve->second;
    PRINT_HE_CAPACITY_CURVE_DATAFILE(helix_capacity_curve_file(c), HE_CAPACITY_CURVE_DATA,
                                     listing_unit);
  }
  solve_levels(ilay, iht, g, w, listing_unit);
  // Comes ahead of the plot, the series and the stress tables, so a value that is not finite ends
  // the tabulation before it gets into them.
  require_finite_stresses(ilay, iht, g, w);
  if (itest > 0) {
    const int code = WRITE_HELIX_TABULATION_PLOT(w, ilay, iht, g.tgrid, g.nt,
                                                 HELIX_TABULATION_PLOT_UNIT);
    if (code != recio::kOk) {
      plot_file_error("Write error on helix stress tabulation plot file", code, listing_unit);
      throw AnalysisFailure{};
    }
  }
  w.IDENTIFIER = left_adjusted(HELIX_COMPONENT_DATA.identifier(c));
  // One shift turns every effective tension into a true one: with qp = 50, a level of 100 becomes
  // 150.
  const double qp = AXISYM_MODEL.QP(AXISYM_MODEL.IADOF);
  for (int i = 1; i <= g.nt; ++i) w.TRUE_TGRID(i) = g.tgrid[i - 1] + qp;
  PRINT_HELIX_TENSION_TABLES(w, ilay, iht, g.tgrid, g.nt, SLIP_CURVATURE_FACTOR(ilay), listing_unit);
  // Follows the tension tables because their printing throws on a value that is not finite; for a
  // component without a capacity-curve file that covers both series.
  if (RESULT_DATABASE_SWITCH == 1) append_axial_series(ilay, iht, g, w, listing_unit);
  // For a component without a capacity-curve file this converts w.POSITION_ANGLE to degrees in
  // place. A step that needs radians must come before it; the next component's solve refills the
  // angles.
  PRINT_HELIX_STRESS_TABLES(w, ilay, iht, g.tgrid, g.cgrid, g.nt, g.ncurv, g.npos, listing_unit);
  const double capacity = HELIX_COMPONENT_DATA.record(c)(component_field::STRESS_CAPACITY);
  // Without a positive capacity or a usage factor the chain stops early: no curve is made and the
  // component counts as not decided by the grid.
  return capacity > 0.0 && g.nuf > 0 && capacity_curve(ilay, iht, capacity, g, w, bent, iscr, listing_unit);
}

}  // namespace

// Both the reading of the curves and the tabulation walk this list, which keeps the components
// read and the components tabulated in step.
std::vector<TabulatedHelixComponent> tabulated_helix_components() {
  std::vector<TabulatedHelixComponent> components;
  if (MODEL_SCALARS.nhlay == 0) return components;
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) {
    if (!layer_type::is_helix(LAYER_DATA.type(ilay))) continue;
    for (int iht = 1; iht <= HELIX_LAYER_DATA.type_count(ilay); ++iht)
      components.push_back({ilay, iht, HELIX_LAYER_DATA.component(iht, ilay)});
  }
  return components;
}

void READ_COMPONENT_CAPACITY_CURVES(DataReads& reads, Kept<ComponentCapacityCurves>& kept,
                                    reader::InputFile::KeywordTest main_input_keywords) {
  ComponentCapacityCurves& read = kept.make();
  // The two flags are set ahead of the reads, so they hold even when a curve file cannot be read.
  read.helix_layers = MODEL_SCALARS.nhlay > 0;
  read.stress_capacities = MODEL_SCALARS.stress_capacity_count > 0;
  std::set<int> named;
  for (const TabulatedHelixComponent& component : tabulated_helix_components()) {
    const int c = component.c;
    // A component that two layers use has its curve read once.
    if (HELIX_COMPONENT_DATA.capacity_curve_flag(c) != 1 || !named.insert(c).second) continue;
    // Recorded before the read, so a file whose read fails is in the list too.
    read.curve_files.push_back({std::string(recio::trim_right(HELIX_COMPONENT_DATA.identifier(c))),
                                std::string(helix_capacity_curve_file(c))});
    const int status = reads.read(read_texts::kComponentCurves, [&](int listing_unit) {
      int curve_status = 0;
      // Indexing with c creates the map entry before the read fills it, so the status, not the
      // presence of the key, tells whether the curve was read.
      READ_HE_CAPACITY_CURVE_DATAFILE(helix_capacity_curve_file(c), 0, listing_unit, curve_status,
                                      read.curves[c], main_input_keywords);
      return curve_status;
    });
    // The first failed read ends the loop, and the components after it get no entry.
    if (status < 0) return;
  }
}

std::string_view helix_capacity_curve_file(int c) {
  if (HELIX_COMPONENT_DATA.capacity_curve_flag(c) != 1) return {};
  return HELIX_COMPONENT_DATA.capacity_curve_file(c);
}

void HELIX_STRESS_TABULATION(const double* tgrid, const double* cgrid, int nt, int ncurv,
                             int npos, int nuf, const double* uf, double tmom,
                             const ComponentCapacityCurves& curves, int iscr, int itest,
                             const TabulationPlaces& places, StickSlipCurves& bent,
                             int listing_unit, int& ierr) {
  // Emptied ahead of the checks, so that an early return cannot leave the entries of a previous
  // tabulation behind.
  bent = {nt, nuf, {}};
  const auto fail = [&](const AnalysisFailure& failure) {
    REPORT_ANALYSIS_FAILURE(listing_unit, kHelixTabulationHeading, failure, ierr);
  };
  // The sizes are tested before the model, so a grid without levels is a failure even when there
  // is no helix layer. The empty failure adds no text to the heading.
  if (nt < 1 || ncurv < 1 || npos < 1) return fail({});
  if (MODEL_SCALARS.nhlay == 0) return;
  std::string levels;
  const AxiInputLoads level_loads = tabulation_level_loads(places, tgrid, nt, levels);
  // The grid keeps the address of level_loads, which therefore has to stay in scope until the last
  // component is done.
  const Grid g{tgrid, cgrid, nt, ncurv, npos, nuf, uf, tmom, places.curvature_levels, &level_loads};
  bool decided = false;
  try {
    HelixTabulationWork w(nt, ncurv, npos, nuf, MODEL_SCALARS.nlay, AXISYM_MODEL.NDOF);
    if (itest > 0) {
      if (const int code = OPEN_HELIX_TABULATION_PLOT(); code != recio::kOk) {
        plot_file_error("Open error of helix stress tabulation plot file", code, listing_unit);
        throw AnalysisFailure{};
      }
    }
    const std::string dashes(62, '-');
    recio::write(listing_unit, "(/,/,/,5X,A,/,5X,A,/,5X,A,/,/)", dashes,
                 "--  Helix stress tabulation ----------------------------------", dashes);
    // A failure of a component's stresses or capacity curve: its values are behind it.
    for (const TabulatedHelixComponent& component : tabulated_helix_components())
      if (WITHIN_MODEL_PART({component.ilay, component.iht}, [&] {
            // One component that returns true is enough to mark the whole tabulation, and the loop
            // still goes on to the rest.
            return tabulate_component(component, g, curves, w, bent, iscr, itest, listing_unit);
          }))
        decided = true;
  } catch (AnalysisFailure& failure) {
    // The code of this close is ignored, as the failure already caught is the one to report.
    recio::close_unit(HELIX_TABULATION_PLOT_UNIT);
    // Adds the input value behind the failure to it, so this has to come before the failure is
    // reported.
    NAME_TABULATION_VALUE_BEHIND(failure, places, tgrid, nt, cgrid, ncurv, tmom);
    return fail(failure);
  }
  if (itest > 0) {
    // Buffered output may fail only when the file is closed, so this close is checked and reported
    // as a write error.
    if (const int code = recio::close_unit(HELIX_TABULATION_PLOT_UNIT); code != recio::kOk) {
      plot_file_error("Write error on helix stress tabulation plot file", code, listing_unit);
      return fail({});
    }
  }
  // A warned curve gives a status of its own rather than a failure: the output is complete at this
  // point.
  ierr = decided ? HELIX_TABULATION_GRID_DECIDED : HELIX_TABULATION_OK;
}
