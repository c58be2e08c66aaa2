#pragma once
// The steps of the cross-section bending analysis (CROSS_SECTION_BENDING), in the order it
// runs them, on its working record. They read the model data (data/model/) and never write
// them; none fails or writes a message.
#include "bending/cross_section_bending/crsben_results.hpp"

// Sizes the record for the model, builds the component rows and the layer descriptions and
// computes every component's stiffness, slip curvatures and available friction, every
// cylinder layer's bending stiffness and the totals. The state of the axi-symmetric
// solution: rcforce, the radial contact forces between the layers (nlay values), hcforce,
// the circumferential force of each layer (nlay), x, the solution (NDOF).
void CRSBEN_STIFFNESS(const double* rcforce, const double* hcforce, const double* x,
                      CrsbenResults& r);

// The bending performance curve: npts points, from curvature 0 to a last point at or beyond
// curvature_limit, of the cross section's tangent bending stiffness and bending moment. None
// (npts 0) without helix components.
void CRSBEN_PERFORMANCE(CrsbenResults& r, double curvature_limit);

// The plot blocks of the curve on plot_unit (nothing when it is 0 or less): the stiffness
// and the moment, then, when two components begin to slip within the curve's first part,
// their close-ups up to just beyond the second slip range.
void CRSBEN_PLOTS(const CrsbenResults& r, int plot_unit);

// The stiffness tables on unit; manager_copy adds the bending performance table (the copy
// on the manager result interface file).
void CRSBEN_LISTING(const CrsbenResults& r, int unit, bool manager_copy);

// The CRSBEN blocks of the result interface file on unit.
void CRSBEN_RESULT_BLOCKS(const CrsbenResults& r, int unit);

// Stick and slip bending stiffness of layer ilay: its bstif plus the bstick, respectively
// the bslip, of its component rows.
void CRSBEN_LAYER_STIFFNESS(const CrsbenResults& r, int ilay, double& stick, double& slip);
