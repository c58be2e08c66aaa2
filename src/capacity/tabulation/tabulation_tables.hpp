#pragma once
// Pieces that the cylinder and the helix stress tabulations share: the allowable curvature
// read from a stress table, and the listings of a table over the tension levels.
#include <string_view>

// For each column k = 1..m of the table t(n, m) (n curvature levels down a column, one
// column per tension level): out(k) = the curvature at which the column reaches xv, by
// linear interpolation with the column's values as abscissae and y(1..n) as ordinates (the
// first and last segments continued beyond the table; one row gives y(1)); a negative
// result becomes 0. Nothing is done for m < 1. Two equal neighbouring values on the segment
// used leave the curvature undefined: a segment that stays below xv gives +infinity, one at
// xv not-a-number (see ALLOWABLE_CURVATURES_DEFINED); one above xv gives 0.
void INTERPOLATE_COLUMNS_NONNEG(const double* y, int m, int n, const double* t, double xv,
                                double* out);

// Throws AnalysisFailure unless every one of the n allowable curvatures of layer ilay (helix
// component iht, or 0 for a cylinder layer) is finite; its lines: "Allowable curvature not
// defined: equal stresses at two neighbouring curvature levels", "Layer number...............: "
// (I2, a larger number in full), for a helix component "Helix component number.....: "
// (likewise), "Tension level..............: " with the first level concerned (I4),
// "Specified utilization......: " with the usage factor (G10.4) and, where levels_place names
// where the input gives the curvature levels ("line 18 of riser.inp"), "Curvature levels...........: "
// with it.
void REQUIRE_ALLOWABLE_CURVATURES(const double* curvature, int n, int ilay, int iht,
                                  double usage_factor, std::string_view levels_place);

// Throws the failure of a value (result_range_failure: "The <quantity> is not a finite number")
// for the first value of the table t(ncurv, nt) (curvature levels down a column, one column per
// tension level) that is not a finite number, with "Layer number........: ", for a helix
// component (iht above 0) "Helix component.....: ", and the curvature and tension level of
// the value ("Curvature level.....: 2 of 21, 5e+298"): so that a table of stresses that the
// levels carry beyond the range of the numbers is refused before it is listed or interpolated.
void REQUIRE_FINITE_TABLE(const double* t, int ncurv, int nt, const double* cgrid,
                          const double* tgrid, std::string_view quantity, int ilay, int iht);

// The table t(nrow, ncol) over the curvature levels rowval(1..nrow) (rows) and the effective
// tension levels colval(1..ncol) (columns), in blocks of five columns, each under the heading
// "Curvature  / Effective tension". Nothing for nrow < 1 or ncol < 1.
void PRINT_CURVATURE_TENSION_TABLE(const double* t, int nrow, int ncol, const double* colval,
                                   const double* rowval, int unit);

// The same over the helix positions rowval(1..nrow) (angles in degrees), under the headings
// "Helix      Effective tension" and "position ".
void PRINT_POSITION_TENSION_TABLE(const double* t, int nrow, int ncol, const double* colval,
                                  const double* rowval, int unit);
