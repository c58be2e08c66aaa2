#pragma once
// Helix stresses of a series of load states from the tabulated axi-symmetric response
// (ARETAB_TABLE) instead of a solution per state.

// For each step i = 1..n of effective axial force t(i): sa(i) the axial stress and sb(i)
// the local bending stress at x3 (the table's stress per unit x3 times x3), interpolated
// linearly in the table's tensions, ascending or descending, and extrapolated from its end
// segments. af(i), the available friction: 0 for ifric 0; for ifric 1 the table's value at
// tref for every step; for any other ifric the value at t(i).
// ierr (out): -1 when n < 1 ("** Error in routine HELIX_TAB_ASTRESS **" with the number of
// load cases on listing_unit) or when the table is empty (no tabulation was made); otherwise left
// as it was. The outputs are untouched on an error.
void HELIX_TAB_ASTRESS(int n, double x3, int ifric, double tref, const double* t, double* sa,
                       double* sb, double* af, int listing_unit, int& ierr);
