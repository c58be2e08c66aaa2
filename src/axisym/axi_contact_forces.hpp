#pragma once
// Contact forces of a solution of the axi-symmetric programme.

// 6.2831854820251465 a b (2 pi of single precision).
double TWOPI_PRODUCT(double a, double b);

// From the solution x (NDOF) and the multipliers u (at least M, the constraint rows first):
//  1. hcf(1..nlay) = 0; rcf is not cleared (RIZODO3 zeroes RCFORCE once, so rcf(nlay) stays 0);
//  2. rcf(i) = the multiplier of the row of the interface between layers i and i+1, the
//     radial contact force per unit length (positive in compression), i = 1..nlay-1;
//  3. per helix contact layer l with radial constraints: hcf(l) = -(sum of the multipliers of
//     its constraint rows) / (2 pi);
//  4. per layer with the ring stiffness flag: hcf(l) += 2 pi k w, k its ring stiffness
//     (circumferential form) and w its radial displacement.
// hcf is the circumferential force: the layer's radial force per unit length is 2 pi hcf.
// Reads AXISYM_MODEL and the model data.
void AXI_CONTACT_FORCES(const double* x, const double* u, double* rcf, double* hcf);
