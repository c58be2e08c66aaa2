#pragma once
// The layer bar plots of the axi-symmetric main results in the main plot file.
#include "axisym/axi_main_results.hpp"

// Writes four plot blocks to plot_unit, only while it is positive and the model has two or
// more layers: the axial force and the torsion moment of each layer, the radial contact
// pressure of each interface and the radial displacement of each layer. Each layer or
// interface is one curve of four points outlining a bar one unit wide; the point count is
// the text "4". x solution (NDOF), rcforce (nlay-1). A value that a 4-byte real cannot hold
// throws AnalysisFailure naming the quantity and its layer (framework/result_reals.hpp).
void WRITE_AXI_LAYER_BAR_PLOTS(const AxiMainResults& r, const double* x, const double* rcforce,
                               int plot_unit);
