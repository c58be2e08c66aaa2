#pragma once
// The solution of the axi-symmetric model tabulated over axial force (ADISTAB_TABLE), and
// the solution interpolated in that table.
#include <cstdint>
#include <string_view>

// Sizes ADISTAB_TABLE afresh for NDIS = max(npts, 2) points from tfrom to tto (descending
// when tfrom > tto; 0, 1 or 2 points give the two ends), solves the model at each (AXSYRESP,
// no torsional moment, the pressure vector as it stands) and keeps each solution in XTAB.
// ierr (out): 0, or -1 when a point could not be solved: the solver's lines, then "** Error
// in routine ADISTAB **" and "** Error in Axis-symmetrical analysis **" (layout /, 5X, A) on
// listing_unit; the points solved before it stay in the table, the later ones are zero.
// tensions_place: where the input gives tfrom and tto ("line 12 of riser.dat"; empty: none),
// named as the value behind a failed solve.
void ADISTAB(double tfrom, double tto, int npts, int listing_unit, int& ierr,
             std::string_view tensions_place = {});

// The memory of ADISTAB_TABLE per point for the current model: its axial force and solution
// (DOUBLE).
uint64_t ADISTAB_POINT_BYTES();

// xv (NDOF, out) = every column of XTAB interpolated linearly at axial force v between the
// bracketing points, the first and last segments continued beyond the ends. An empty table
// leaves xv unchanged.
void ADISTAB_INTERP(double v, double* xv);
