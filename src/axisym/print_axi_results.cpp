/*
 * Evaluates the main results of a solved axi-symmetric state once, then hands that one result to
 * three writers in turn: the listing, the layer bar plots and the result blocks. The evaluation
 * must come first, and sharing its result keeps the three outputs consistent with each other.
 */
#include "axisym/print_axi_results.hpp"

#include "axisym/axi_layer_bar_plots.hpp"
#include "axisym/axi_main_listing.hpp"
#include "axisym/axi_main_results.hpp"
#include "axisym/axi_result_blocks.hpp"

// The test-print flag changes nothing here: RIZODO3 writes its own test printout.
void PRINT_AXI_RESULTS(int loads_given, double axial_force, double torsional_moment,
                       const int* bc, int /*test_print*/, const double* x, const double* q,
                       const double* u, const double* rcforce, const double* hcforce,
                       int plot_unit, int listing_unit) {
  const AxiMainResults r = AXI_MAIN_RESULTS(loads_given, axial_force, torsional_moment, bc, x, q,
                                            rcforce, hcforce);
  WRITE_AXI_MAIN_LISTING(r, bc, x, q, u, rcforce, hcforce, listing_unit);
  WRITE_AXI_LAYER_BAR_PLOTS(r, x, rcforce, plot_unit);
  WRITE_AXI_RESULT_BLOCKS(r, bc, x, rcforce, hcforce);
}
