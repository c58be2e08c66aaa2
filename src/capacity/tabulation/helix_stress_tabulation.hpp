#pragma once
// The stress tabulation of the helix components: for every component of every helix layer
// the helix stress at each effective tension level over the curvature levels and helix
// positions; its listing, two result database series, the plot file under test print and,
// for a component with a stress capacity, its capacity curve.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "capacity/tabulation/grid_decided_curves.hpp"
#include "capacity/tabulation/tabulation_places.hpp"
#include "data/capacity/capacity_curve_data.hpp"

inline constexpr int HELIX_TABULATION_OK = 0;
inline constexpr int HELIX_TABULATION_GRID_DECIDED = 1;  // a curve warned of as the grid's
inline constexpr int HELIX_TABULATION_FAILED = -1;

// The capacity curves of the model's helix components that have a capacity-curve file, read
// before the run's analyses (READ_COMPONENT_CAPACITY_CURVES), by the model's helix component;
// and what the run's list of the tabulation's files takes of the model read
// (STRESS_TABULATION_RUN_FILES, which reads no model).
struct ComponentCapacityCurves {
  std::map<int, CapacityCurveData> curves;
  // A capacity-curve file as the model names it, with its component's identifier.
  struct CurveFile {
    std::string component;
    std::string file;
  };
  std::vector<CurveFile> curve_files;  // each once, in the order read
  bool helix_layers = false;       // the model has helix layers (their tabulation's plot)
  bool stress_capacities = false;  // a layer or component has a stress capacity (the curves)
};

// tgrid(nt) effective tension levels, cgrid(ncurv) curvature levels (cgrid(ncurv) the largest
// of the tabulation; places where the input gives them and tmom, which the error of a failed
// solve or of an allowable curvature they leave undefined names), npos helix positions, uf(nuf) usage factors, tmom the torsional moment;
// iscr the unit of the open element capacity curves file; itest > 0 writes
// "helix_stress_tabulation.plo"; listing_unit the listing.
// curves: the components' capacity curves read before. Per component type iht of each helix
// layer ilay (layer order, component order; a component that two layers use is tabulated in
// each): a component with a capacity-curve file has its curve (from curves) listed and put in
// HE_CAPACITY_CURVE_DATA first, since the helix stress computes the utilisation against it; the
// helix stress at each tension level (RESULT_DATABASE_STATE.DB_TENSION_INDEX set to the
// level first); the listing; while the database switch is on, the series
// "layer<i>_ihcomp<j>_axi_sa" and "_axi_sb3" over the tension levels; with a stress capacity
// above 0 and nuf > 0, per usage factor the curvature at which the governing table (the
// utilisation with a capacity-curve file, else a pipe's von Mises stress, else the largest
// axial stress) reaches the usage factor times the capacity, written to iscr, listed,
// copied to the manager interface file when that is on, and a warning for each usage factor
// whose curve goes beyond cgrid(ncurv). Where the curve's allowable curvature at a tension
// level is interpolated across the curvature step that holds the stick/slip bend of the
// governing stress (stick_slip_bend.hpp; not for a utilisation), the curvature along the
// bend's two lines is put beside it in bent (emptied first, then one entry per curve written,
// with nt and nuf); where the two lie apart by more than kGridDecidedDeviation of the latter,
// the curve is warned of once per usage factor (GRID_DECIDED_CURVE_WARNING: the tension level
// where they lie farthest apart, the step, the full slip curvature and the levels that lie
// closer than it); the curve keeps the interpolated values.
// ierr: HELIX_TABULATION_OK; HELIX_TABULATION_GRID_DECIDED after a warning of a curve that
// the curvature levels decide; left as it was when the model has no helix layer (nothing
// written); HELIX_TABULATION_FAILED after "** Error in routine HELIX_STRESS_TABULATION **"
// (nt, ncurv or npos below 1; a component whose curve was not read; after the messages of a
// failed helix stress, database record, file open or write; with the lines of
// REQUIRE_ALLOWABLE_CURVATURES for an allowable curvature that equal values at two neighbouring
// levels leave undefined). What was written before stays.
void HELIX_STRESS_TABULATION(const double* tgrid, const double* cgrid, int nt, int ncurv,
                             int npos, int nuf, const double* uf, double tmom,
                             const ComponentCapacityCurves& curves, int iscr, int itest,
                             const TabulationPlaces& places, StickSlipCurves& bent,
                             int listing_unit, int& ierr);

// A component as the tabulation takes it: type iht of helix layer ilay, the model's helix
// component c.
struct TabulatedHelixComponent {
  int ilay;
  int iht;
  int c;
};

// The components HELIX_STRESS_TABULATION takes, in its order (layer order, type order); none
// when the model has no helix layer.
std::vector<TabulatedHelixComponent> tabulated_helix_components();

// The capacity-curve file the tabulation reads for the model's helix component c, as the
// model gives it (opened as it stands, no folder in front); empty unless the component has
// a capacity-curve file.
std::string_view helix_capacity_curve_file(int c);
