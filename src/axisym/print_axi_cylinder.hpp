#pragma once
// The cylinder and ply response of the axi-symmetric analysis: stresses and strains of every
// cylinder layer and composite-pipe ply on listing_unit, and, with a plot unit above 0, the block
// "AXI CYLINDER RESPONSE" of the result interface file and the composite-pipe plot blocks.
// x, q (NDOF): solution and total load vector as RIZODO3 has them.
void PRINT_AXI_CYLINDER(const double* x, const double* q, int listing_unit, int plot_unit);
