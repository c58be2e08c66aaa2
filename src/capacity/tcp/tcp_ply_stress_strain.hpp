#pragma once
// Stress and strain of one ply of the composite pipe under analysis at one point of its
// wall, from the ply matrices set up once per analysis (TCP_PLY_DATA).

// r: radius of the point; theta: its angle around the pipe; q: the ply stiffness in cylinder
// axes; tr: the transfer matrix from the ply's degrees of freedom to the cylinder-axes
// strains at r; tt: the rotation of stresses into ply axes; te: the rotation of strains into
// ply axes (all 4 by 4 by columns); ea: the ply's axial modulus (TCP_PLY_AXIAL_MODULUS);
// u (4): the ply's degrees of freedom; kappa: the curvature of the cross section. Out, 4
// each: sig and eps in cylinder axes, sigp = tt sig and epsp = te eps in ply axes.
// eps = tr u and sig = q eps, plus the bending of COMPOSITE_BENDING_MODEL (MODEL_SCALARS):
//  0 - the beam term b = sin(theta) r kappa on the axial strain and ea b on the axial stress;
//  2 - the laminate term of ADD_LAMINATE_BENDING for the ply of layer CURRENT_TCP_LAYER, set
//      by the caller (the beam term for a layer of no composite pipe);
//  any other value - no bending term.
void TCP_PLY_STRESS_STRAIN(double r, double theta, const double* q, const double* tr,
                           const double* tt, const double* te, double ea, const double* u,
                           double kappa, double* sig, double* eps, double* sigp, double* epsp);
