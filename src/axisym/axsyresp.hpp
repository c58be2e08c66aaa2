#pragma once
// The axi-symmetric response of one further load state.

// Solves the programme of AXISYM_MODEL (as RIZODO3 built it: same C, A, B, M, ME) for the
// load state of axial force fa and torsional moment tm on top of the model's pressure,
// Poisson and thermal loads: Q = QP with fa added at IADOF and tm in place of the torsional
// entry, plus QPR and QDT where the model has them.
// x (NDOF, out): the displacements; rcforce (at least nlay - 1, out): the radial contact
// forces between layers i and i+1; hcforce (nlay, out): the circumferential force of each
// helix contact or ring layer (AXI_CONTACT_FORCES). A model of one layer leaves rcforce
// unset.
// ierr (out): 0 after a solution; -1 when the solver fails: its diagnostic, then
// "** Error in routine AXSYRESP **" with the reason and the load state, and "** Error in
// Axis-symmetrical analysis **" on listing_unit;
// rcforce and hcforce untouched, x not to be used. loads, when given: where the input gives
// the load state's axial force and torsional moment (axi_solve.hpp), which the reason names as
// the value behind a solve that fails under them.
// Changes nothing in the model but what the solver does to C in place (see AXI_SOLVE). A
// singular stiffness matrix is the model's and was reported by RIZODO3 for the run; the
// solves of further states say nothing more about it.
struct AxiInputLoads;
void AXSYRESP(double fa, double tm, double* x, double* rcforce, double* hcforce, int& ierr,
              int listing_unit, const AxiInputLoads* loads = nullptr);
