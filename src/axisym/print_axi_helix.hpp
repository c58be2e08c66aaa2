#pragma once
// The helix element response of the axi-symmetric analysis: component forces and axial
// stresses of every helix component on listing_unit, and (when listing_unit is not the manager result
// interface unit) the block "AXI HELIX COMPONENT RESPONSE" of the result interface file.
// rcforce, hcforce (nlay), solution x and total load vector q (NDOF) as RIZODO3 has them;
// test_print above 0 adds the test prints.
void PRINT_AXI_HELIX(const double* rcforce, const double* hcforce, const double* x,
                     const double* q, int test_print, int listing_unit);
