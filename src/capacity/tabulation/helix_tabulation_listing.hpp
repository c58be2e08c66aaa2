#pragma once
// The listing of the helix stress tabulation of one component: its boxes, the tables over
// the tension levels, the stress tables over curvature and tension, and the extrapolation
// warning of its capacity curve.
#include <string_view>

#include "capacity/tabulation/helix_tabulation_work.hpp"

// Two empty lines; between two lines of 63 dashes, after 5 blanks each, the layer, the
// component number and identifier, and "Response type .............: " with the text
// (trimmed, a leading blank kept); one empty line.
void HELIX_RESPONSE_BOX(int unit, int ilay, int iht, std::string_view identifier,
                        std::string_view response);

// The tables over the tension levels tgrid(1..nt) of the component in w: "Axi-symmetrical
// stress" (only without a capacity-curve file), "Friction and slip curvature" (full slip at
// slip_factor times the slip onset) and " Axial force ratio" (its columns by the curve flag;
// tension levels of effective tension 0 left out). A value of them that is not a finite number
// (a modulus or a tension level too near 0 to divide by) throws the failure of a value
// (result_range_failure) naming it, the layer, the component and the tension level, before any
// table is listed.
void PRINT_HELIX_TENSION_TABLES(const HelixTabulationWork& w, int ilay, int iht,
                                const double* tgrid, int nt, double slip_factor, int unit);

// The stress tables over curvature and tension: without a capacity-curve file "Maximum axial
// stress", for a pipe " Maximum Von Mises stress", then " Friction stress at max curvaure"
// over the positions (whose angles w.POSITION_ANGLE are turned into degrees here); with one
// only " Utilisation derived from capacity curve".
void PRINT_HELIX_STRESS_TABLES(HelixTabulationWork& w, int ilay, int iht, const double* tgrid,
                               const double* cgrid, int nt, int ncurv, int npos, int unit);

// The warning of a capacity curve that goes beyond the last curvature level for the usage
// factor uf.
void HELIX_CURVE_EXTRAPOLATION_WARNING(int ilay, int iht, std::string_view identifier, double uf,
                                       int unit);
