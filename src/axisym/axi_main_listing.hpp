#pragma once
// The listing "AXIS-SYMMETRICAL ANALYSIS : Main results" and its copy on the manager result
// interface file.
#include "axisym/axi_main_results.hpp"

// Writes the listing of the results r to listing_unit: title, model, applied loads and boundary
// conditions, pressure loading (with cylinder layers), resulting loads and displacements,
// cross-section response, constraints (two or more layers), reactions (bc rows of u), forces
// acting on layers and contact layer force components (with contact layers). While
// MANAGER_INTERFACE_UNIT is positive, the summary "Resulting cross-sectional properties" and
// the constraint table go to that unit too. bc(3) boundary conditions, x solution and q total
// load vector (NDOF), u multipliers (boundary-condition rows first), rcforce (nlay-1),
// hcforce (nlay).
void WRITE_AXI_MAIN_LISTING(const AxiMainResults& r, const int* bc, const double* x,
                            const double* q, const double* u, const double* rcforce,
                            const double* hcforce, int listing_unit);
