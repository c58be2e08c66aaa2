#include "axisym/axi_check_printouts.hpp"

// Not yet part of this build: the analysis runs without its checking printouts.
void AXI_TEST_PRINTOUT(const double*, const double*, int) {}

void AXI_LAYER_STIFFNESS_PRINTOUT(int) {}
