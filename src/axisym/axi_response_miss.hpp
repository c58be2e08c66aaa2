#pragma once
// How far two responses of the axi-symmetric model lie apart, on the scale of the response:
// the measure by which a reused factorisation is held to QL's own solution.

// a and b (total values each) hold front_forces forces, then the NDOF displacements of
// AXISYM_MODEL, then forces again (the layout of a response record, or the row multipliers
// followed by the displacements). Returns the larger of: the largest force difference over
// the largest force of the two, and the largest displacement difference over the largest
// displacement of the two, the axial strain and the twist counted as displacements at the
// outer radius of the cross section. So a value that is 0 in theory and rounding noise in
// practice (a twist held at 0, the force between parted layers) counts at the response's
// scale. Both sets 0: 0. A NaN anywhere: infinity.
double AXI_RESPONSE_MISS(int front_forces, int total, const double* a, const double* b);
