#pragma once
// Stiffness and ply stresses of a cylindrically orthotropic layer (an orthotropic cylinder
// layer, or one ply of a composite pipe) of the axi-symmetric model. Its degrees of freedom
// U: (1) radial displacement at the inner radius RI, (2) radial displacement at the outer
// radius RO, (3) axial strain, (4) twist per unit length. Elastic constants as the layer's
// section record holds them (E11, E22, E33, G23, P12, P13, P23; angle = reference direction
// or ply angle, radians); components and matrices as in orthotropic_stiffness.hpp. Pure
// functions; no message.

// K (4 by 4, by columns) = the integral from RI to RO of 2 pi r TRM(r)^T CC TRM(r) dr by
// 5-point Gauss-Legendre quadrature (pi of single precision): the energy matrix of the
// layer's degrees of freedom per unit length. cc: stiffness in cylinder axes.
void LAYER_STIFFNESS_GAUSS(double ri, double ro, const double* cc, double* k);

// K of the layer: LAYER_STIFFNESS_GAUSS with the stiffness of ORTHO_PLY_STIFFNESS.
void ORTHO_LAYER_STIFFNESS(double angle, double e11, double e22, double e33, double g23,
                           double p12, double p13, double p23, double ri, double ro, double* k);

// Strains eps = TRM(r) u and stresses sig = CC eps (4 each, cylinder axes) at radius r of a
// layer of stiffness CC (cylinder axes) under its degrees of freedom u(1..4).
void ORTHO_WALL_STRESS(double ri, double ro, double r, const double* cc, const double* u,
                       double* sig, double* eps);

// sigl, epsl (4 each) = the stress sig and the strain eps (cylinder axes) in the material
// axes of a ply turned by `angle`: the stress by the inverse of the stress rotation and the
// strain by its transpose, so that sigl = CM epsl holds in the material's own axes.
void PLY_MATERIAL_AXES(double angle, const double* sig, const double* eps, double* sigl,
                       double* epsl);

// Stresses and strains at radius r of the layer under the degrees of freedom u(1..4):
// sig, eps (4 each) in cylinder axes; sigl, epsl (4 each) in material axes
// (PLY_MATERIAL_AXES).
void ORTHO_PLY_STRESS(double ri, double ro, double r, double angle, double e11, double e22,
                      double e33, double g23, double p12, double p13, double p23, const double* u,
                      double* sig, double* eps, double* sigl, double* epsl);
