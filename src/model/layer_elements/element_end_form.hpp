#pragma once
// The end form of a layer element: the element for a unit length of pipe with both end values
// of the axial displacement and of the rotation as dofs, (radial dofs, u1, u2, phi1, phi2),
// in place of the element's (radial dofs, u, phi) per unit length. Holding the first end
// fixed (u1 = phi1 = 0) gives the element back.

// From the element matrix k ((nr + 2) by (nr + 2), by columns, its last two dofs u and phi)
// fills ke ((nr + 4) by (nr + 4), by columns): each of u and phi becomes the pair
// (-first end, +second end), so that an entry of ke is the element's entry times the signs
// of its two dofs. nr is the number of radial dofs (1 or 2).
void EXPAND_TO_END_FORM(const double* k, int nr, double* ke);

// From the end form ke ((nr + 4) by (nr + 4)) fills k ((nr + 2) by (nr + 2)) with the rows
// and columns of the radial dofs and of the second ends (u2, phi2).
void REDUCE_END_FORM(const double* ke, int nr, double* k);
