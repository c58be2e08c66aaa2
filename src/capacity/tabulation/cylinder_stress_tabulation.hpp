#pragma once
// The stress tabulation of the isotropic cylinder layers (thin cylinder, thick cylinder, thin
// cylinder beam): the largest von Mises stress of each layer over the effective tension and
// curvature levels, its axial force, its wall stresses in the result database and, for a
// layer with a stress capacity, its capacity curve.

#include "capacity/tabulation/tabulation_places.hpp"

inline constexpr int CYLINDER_TABULATION_OK = 0;
inline constexpr int CYLINDER_TABULATION_FAILED = -1;

// Whether the tabulation takes layer ilay (a thin or thick cylinder or a thin cylinder beam).
bool CYLINDER_LAYER_TABULATED(int ilay);

// tgrid(nt) effective tension levels, cgrid(ncurv) curvature levels (places: where the input
// gives them and tmom, which the error of a failed solve or of an allowable curvature they
// leave undefined names),
// uf(nuf) usage factors, tmom the torsional moment of every state; iscr the unit of the open
// element capacity curves file; listing_unit the listing.
// Per layer of type 11 to 13, in layer order: the axial force table (tension levels of
// effective tension 0 left out), the von Mises table over curvature and tension, the six
// wall-stress series "cylinder_layer<n>_axi_outer_sr" ... "_inner_sa" over the tension levels
// (appended to the result database while it is open) and, with a stress capacity above 0 and
// nuf > 0, per usage factor the curvature at which the von Mises stress reaches the usage
// factor times the capacity (0 where it is reached at curvature 0 already; continued beyond
// the last level where it is not reached), written to iscr, listed, and copied to the
// manager interface file when that is on. Each tension level is solved once for all
// curvature levels. A model without such layers: nothing written, status OK.
// ierr: CYLINDER_TABULATION_OK, or CYLINDER_TABULATION_FAILED after
// "** Error in routine CYLINDER_STRESS_TABULATION **" (nt or ncurv below 1; after the
// messages of a failed layer stress, database record or curve write; with the lines of
// REQUIRE_ALLOWABLE_CURVATURES for an allowable curvature that equal stresses at two
// neighbouring levels leave undefined). What was written for earlier layers stays.
void CYLINDER_STRESS_TABULATION(const double* tgrid, const double* cgrid, int nt, int ncurv,
                                int nuf, const double* uf, double tmom, int iscr,
                                const TabulationPlaces& places, int listing_unit, int& ierr);
