#pragma once
// The stick/slip series of one helix position in HELIX_TS_STRESS, by the kernel of the
// bending method that a helix bending analysis was given.

// Methods of the helix bending analyses ("CURVATURE METHOD", "FORCE METHOD", the default).
inline constexpr int CURVATURE_METHOD = 1;
inline constexpr int FORCE_METHOD = 2;

// Fills TSF, TSB2, TCURV and TCAXIS of HELIX_TS_STRESS (allocated to N steps) from the
// curvature components curv2(1..N), curv3(1..N) and its TFRIC, for the point (x2, x3) of
// component type iht of layer ilay at the position angle hpos, with the friction switch ifric:
// - CURVATURE_METHOD: HELIX_BSTRESS fills the four; hpos comes back reduced into [0, 2pi).
// - any other method: HELIX_BSTRESS3 gives TSF and its two bending stress parts, whose sum is
//   TSB2; TCURV and TCAXIS are the signed polar form of the curvature (CURVATURE_TO_POLAR);
//   hpos is not changed.
// ierr: that of the kernel (its messages on listing_unit); after a failure the four arrays are
// unchanged.
void HELIX_TS_KERNEL(int method, const double* curv2, const double* curv3, double x2, double x3,
                     double& hpos, int ilay, int iht, int ifric, int listing_unit, int& ierr);
