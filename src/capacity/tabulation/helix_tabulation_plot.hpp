#pragma once
// "helix_stress_tabulation.plo", the plot file of the helix stress tabulation under test
// print: per helix component five curves over the effective tension levels, and ahead of
// those of the first component four blocks of the cross section's axi-symmetric response.
#include <string_view>

#include "capacity/tabulation/helix_tabulation_work.hpp"

inline constexpr std::string_view kHelixTabulationPlotFile = "helix_stress_tabulation.plo";

// Opens the file on HELIX_TABULATION_PLOT_UNIT, emptied. 0 or the error code.
int OPEN_HELIX_TABULATION_PLOT();

// The blocks of component iht of layer ilay over tgrid(1..nt) from w: when w.COMPONENT_COUNT
// is 1 first the axial, torsional and radial deformation of the cross section and, with more
// than one layer, the radial contact forces between the layers; then the element's axial
// force, slip onset curvature, available friction, axial stress and bending stress.
// 0 or the code of the first failed write.
int WRITE_HELIX_TABULATION_PLOT(const HelixTabulationWork& w, int ilay, int iht,
                                const double* tgrid, int nt, int unit);
