#pragma once
// The exact strain field through the wall of a cylindrically orthotropic tube for given
// radial displacements of its two faces, axial strain and twist: the transfer matrix TRM
// (4 by 4, stored by columns) maps the degrees of freedom (radial displacement at R1, radial
// displacement at R2, axial strain, twist per unit length) to the strains (radial, hoop,
// axial, engineering hoop-axial shear) at radius R. The radial displacement of the wall is
//   u(r) = A1 r^k + A2 r^-k + BETA ez r + DELTA phi r^2,   k = sqrt(C22/C11),
//   BETA = -(C13 - C23)/(C11 - C22),   DELTA = -(2 C14 - C24)/(4 C11 - C22),
// which solves the radial equilibrium of the wall; A1 and A2 fit the face displacements.
// Rows: du/dr, u/r, ez, r phi. Pure functions; no message.

// Chooses the field by the relative difference |C22 - C11| / (|C22| + |C11|): below the
// single-precision 1e-10 (widened) the isotropic field (k = 1), otherwise the orthotropic one.
// cc: the stiffness in cylinder axes (ORTHO_PLY_STIFFNESS).
void TUBE_TRANSFER_MATRIX(double r, double r1, double r2, const double* cc, double* trm);

// The orthotropic field (k different from 1) from the entries of CC that enter it; c12, c33,
// c34 and c44 are passed but do not enter.
void ORTHO_TUBE_TRANSFER(double r, double r1, double r2, double c11, double c12, double c13,
                         double c14, double c22, double c23, double c24, double c33, double c34,
                         double c44, double* trm);

// The isotropic field (k = 1): u(r) = A1 r + A2 / r + DELTA phi r^2 with
// DELTA = -(2 C14 - C24)/(3 C11); the axial strain does not move the faces.
void ISO_TUBE_TRANSFER(double r, double r1, double r2, double c11, double c14, double c24,
                       double* trm);
