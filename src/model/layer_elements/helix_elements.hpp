#pragma once
// Element matrix and load vectors of one helix element (a wire, strip, tube or core of a
// helix layer) in the axi-symmetric model, per unit length of pipe. Element dofs: the
// layer's radial displacement w, the axial strain u and the twist per unit length phi of the
// cross section. Arguments: r pitch radius, alpha lay angle (radians), EA, EI (bending
// about the element's normal axis), GIt. Matrices by columns, symmetric. Pure functions
// apart from the read of LOCAL_BENDING_MODEL; nothing is checked (r = 0 or cos(alpha) = 0
// divide by zero: the cross-section reader refuses them).
//
// With s = sin(alpha), c = cos(alpha), the element's strain is (s^2/r, c^2, r s c) . (w, u, phi)
// and its length per unit pipe length 1/c, so the axial part is (EA/c) v v^T.

// K(3,3) of one element. itype 0 (tendon layers) gives the axial part only; any other value
// adds the bending and torsion terms of the element: with LOCAL_BENDING_MODEL 1 those of the
// changes of its curvature s^2/r and torsion s c/r, otherwise those of the same times (1 + strain).
void HELIX_AXI_STIFFNESS(double r, double alpha, double ea, double git, double ei, int itype,
                         double* k);

// The end forms K(5,5) in (w, u1, u2, phi1, phi2) (element_end_form.hpp) of parts of K(3,3):
// the axial terms of an element of axial stiffness ea, and the bending terms of an element of
// bending stiffness ei of LOCAL_BENDING_MODEL 1 (the changes of curvature and torsion), the
// switch itself not read.
void HELIX_AXI_STIFFNESS_5X5(double r, double alpha, double ea, double* k);
void HELIX_BEND_STIFFNESS_5X5(double r, double alpha, double ei, double* k);

// q(3) = F (s^2/(r c), c, r s) with F = f1 f2 f3: the load of an axial element force F
// (the caller passes EA, cte and dt for the thermal load of one element).
void HELIX_FORCE_LOAD(double r, double alpha, double f1, double f2, double f3, double* q);

// q(3) = -N (s^2/(r c), c, r s): the load of a pipe element's Poisson axial force
// N = pi (ro^2 - ri^2) 2 nu (ri^2 pi_in - ro^2 p_out)/(ro^2 - ri^2) under its inner and outer
// pressures (ri, ro wall radii).
void HELIX_POISSON_LOAD(double r, double alpha, double ri, double ro, double nu, double p_in,
                        double p_out, double* q);
