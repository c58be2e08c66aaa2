#include "axisym/print_axi_cylinder.hpp"

// Not yet part of this build: the analysis runs without its cylinder printout.
void PRINT_AXI_CYLINDER(const double*, const double*, int, int) {}
