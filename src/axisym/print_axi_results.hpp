#pragma once
// The main results of the axi-symmetric analysis: the listing "AXIS-SYMMETRICAL ANALYSIS :
// Main results" on listing_unit, its copy to the manager result interface file, the AXI blocks of
// the result interface file and the layer bar plots on plot_unit. Arguments as RIZODO3 has
// them after its solve: loads flag, axial force, torsional moment, boundary conditions bc(3),
// test-print flag, solution x (NDOF), total load vector q (NDOF), multipliers u (M + 2 NDOF),
// rcforce and hcforce (nlay). Changes nothing; reads EF and EFDT of AXISYM_MODEL.
void PRINT_AXI_RESULTS(int loads_given, double axial_force, double torsional_moment,
                       const int* bc, int test_print, const double* x, const double* q,
                       const double* u, const double* rcforce, const double* hcforce,
                       int plot_unit, int listing_unit);
