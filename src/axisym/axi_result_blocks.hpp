#pragma once
// The AXI blocks of the result interface file for one solution of the axi-symmetric model.
#include "axisym/axi_main_results.hpp"

// Writes, while RESULT_INTERFACE_UNIT is positive and in this order: "AXI BOUNDARY
// CONDITIONS", "AXI LOADS", "AXI CROSS-SECTION RESPONSE", "AXI LAYER RESPONSE", "AXI CONTACT
// LAYER FORCE COMPONENTS" (with helix contact layers) and "AXI CROSS-SECTIONAL PROPERTIES".
// Every line free format; every real rounded to single precision; NA where a stiffness or
// ratio does not exist. bc(3) boundary conditions, x solution (NDOF), rcforce (nlay-1),
// hcforce (nlay). A value that a 4-byte real cannot hold throws AnalysisFailure naming the
// quantity and its layer (framework/result_reals.hpp); the lines before it stay written.
void WRITE_AXI_RESULT_BLOCKS(const AxiMainResults& r, const int* bc, const double* x,
                             const double* rcforce, const double* hcforce);
