#pragma once
// The response of one helix element to the axi-symmetric deformation of its layer.

// u(3): the layer's radial displacement, the cross section's axial strain and its twist per
// unit length (the solution at the layer's element dofs). r: pitch radius of the element,
// alpha: its lay angle (radians), e: the scale of the strain (callers pass the component's
// modulus, so that sa and sb are stresses), x3: the local coordinate of the bending stress
// (0 for sa alone, half the element's radial size for its surface, 1 per unit x3).
// sa (out): e times the strain along the element, e (s^2 u1 / r + c^2 u2 + s c r u3);
// sb (out): the local bending stress at x3: e x3 times the change of the element's curvature
// sin^2/r (LOCAL_BENDING_MODEL 1), or of that curvature times (1 + strain) (otherwise).
// Nothing is checked; r must not be 0.
void HELIX_AXI_FORCE(const double* u, double r, double alpha, double e, double x3, double& sa,
                     double& sb);
