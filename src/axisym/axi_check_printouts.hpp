#pragma once
// The checking printouts of the axi-symmetric analysis, from AXISYM_MODEL and the model
// data as RIZODO3 leaves them.

// "AXIS-SYMMETRICAL ANALYSIS : Test printout": system stiffness, load vectors, dof tables,
// constraint rows, solution and multipliers. q: total load vector (NDOF); u: multipliers
// (M + 2 NDOF, the M rows first).
void AXI_TEST_PRINTOUT(const double* q, const double* u, int listing_unit);

// "AXIS-SYMMETRICAL ANALYSIS : Layer stiffness matrices": the element matrix of every layer
// with its ring stiffness and radial constraints.
void AXI_LAYER_STIFFNESS_PRINTOUT(int listing_unit);
