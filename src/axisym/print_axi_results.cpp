#include "axisym/print_axi_results.hpp"

// Not yet part of this build: the analysis runs without its main results listing.
void PRINT_AXI_RESULTS(int, double, double, const int*, int, const double*, const double*,
                       const double*, const double*, const double*, int, int) {}
