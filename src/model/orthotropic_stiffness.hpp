#pragma once
// Stiffness of an orthotropic material with material axis 1 radial and axes 2 and 3 in the
// wall of a cylinder, turned about axis 1 by an angle: the material stiffness, the rotation
// between material and cylinder axes, the stiffness in cylinder axes, and the axial modulus
// and bending stress of such a layer.
//
// Components 1 to 4: radial, hoop, axial, hoop-axial shear in cylinder axes; axis 1, axis 2
// (in the wall, normal to the fibre), axis 3 (fibre), 2-3 shear in material axes. Shear
// strains are engineering strains. Matrices are 4 by 4, stored by columns (16 doubles, first
// index fastest). No routine reads shared data or writes a message.

// CM = the material stiffness: the inverse of the compliance of the three normal components
// (S11 = 1/E1, S22 = 1/E2, S33 = 1/E3, S12 = -P12/E1, S13 = -P13/E1, S23 = -P23/E2), with
// CM(4,4) = G and no coupling of the shear to the normal components.
void ORTHO_STIFFNESS_3D(double e1, double e2, double e3, double g, double p12, double p13,
                        double p23, double* cm);

// TP = the matrix that turns stresses from material into cylinder axes (SIG = TP SIGL) for a
// material turned by `angle` (radians); TP of -angle is its inverse, and strains go from
// cylinder into material axes by the transpose of TP. At angle 0 the material axes 2 and 3
// are the hoop and the axial direction.
void PLY_TRANSFORMATION_MATRIX(double angle, double* tp);

// CC = TP CM TP^T: the stiffness in cylinder axes of the material (E11 .. P23, with G23 the
// shear modulus of the wall plane) turned by `angle`. CC is symmetric.
void ORTHO_PLY_STIFFNESS(double e11, double e22, double e33, double g23, double p12, double p13,
                         double p23, double angle, double* cc);

// The axial modulus of a layer of stiffness CC (cylinder axes) whose radial and hoop stresses
// are zero: det(CC(1:3,1:3)) / (C11 C22 - C12^2). Reads the upper triangle of CC(1:3,1:3).
double ORTHO_CONDENSED_MODULUS(const double* cc);

// Bending strain and stress at radius r and circumferential angle theta (radians) of a layer
// of stiffness CC under the curvature curv: eps = sin(theta) r curv, sig = eps times the
// axial modulus of ORTHO_CONDENSED_MODULUS.
void ORTHO_BENDING_STRESS(double r, double theta, const double* cc, double curv, double& sig,
                          double& eps);
