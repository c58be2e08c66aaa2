#pragma once
// Stress and strain of one ply of the composite pipe under analysis at one point of its
// wall, from the ply matrices set up once per analysis (TCP_PLY_DATA).

// r: radius of the point; theta: its angle around the pipe (the bending strain is
// r kappa sin(theta) under the beam model); q: the ply stiffness in cylinder axes; tr: the
// transfer matrix from the ply's degrees of freedom to the cylinder-axes strains at r; tt:
// the rotation of stresses into ply axes; te: the rotation of strains into ply axes (all
// 4 by 4 by columns); u (4): the ply's degrees of freedom; kappa: the curvature of the
// cross section. Out, 4 each: sig and eps in cylinder axes (eps = tr u, sig = q eps plus the
// bending term ADD_ORTHO_BENDING, which under the laminate model reads the ply of layer
// CURRENT_TCP_LAYER, set by the caller), sigp = tt sig and epsp = te eps in ply axes.
void TCP_PLY_STRESS_STRAIN(double r, double theta, const double* q, const double* tr,
                           const double* tt, const double* te, const double* u, double kappa,
                           double* sig, double* eps, double* sigp, double* epsp);
