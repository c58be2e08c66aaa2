#include "axisym/print_axi_helix.hpp"

// Not yet part of this build: the analysis runs without its helix element printout.
void PRINT_AXI_HELIX(const double*, const double*, const double*, const double*, int, int) {}
