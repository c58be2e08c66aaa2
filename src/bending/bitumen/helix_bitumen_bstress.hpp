#pragma once
// Bending stress kernel of a helix element embedded in bitumen instead of held by friction.
// The interlayer resists the element's axial sliding by a stiffness K and a viscosity C per
// unit length: with L = R / sin(alpha) (R the pitch radius (2 r_in + d) / 2 of the layer's
// inner radius and the element's first section size, alpha the layer's lay angle, EA = A E),
// the stiffness ratio k = K L^2 / EA and the time constant tau = C L^2 / EA, the interlayer
// state u follows tau du/dt + (1 + k) u = f with the forcing f = G kappa, G = L^2 cos^2(alpha)
// sin(alpha), integrated exactly over each time step for a forcing linear within the step
// (C at most 1e-12: u = f / (1 + k) at once). The element's axial stress is then
//   TSF = (E sin(alpha) u / R - E R cos^2(alpha) kappa) sin(phi),
// between full slip (k = 0, nothing) and full stick (k large, -E R cos^2(alpha) kappa
// sin(phi)); the elastic interlayer gives the full-stick stress times k / (1 + k).

// Statuses of HELIX_BITUMEN_BSTRESS.
inline constexpr int HELIX_BITUMEN_BSTRESS_OK = 0;
inline constexpr int HELIX_BITUMEN_BSTRESS_FAILED = -1;

// For steps i = 1..nt of the curvature history (curv2(i), curv3(i)) at the time step dt, for
// the point (x2, x3) of the element of component type iht of layer ilay (a helix tendon or
// beam layer) at the position angle apos:
//   apos (in/out)  reduced into [0, 2pi) in place, and used so;
//   tcurv(i), tcaxis(i) (out)  the signed curvature and its axis within [-pi/2, pi/2]
//       (HELIX_SIGNED_CURVATURE_ANGLE; 0 and 0 at a step without curvature, where phi is apos);
//   tsb2(i) (out)  the local bending stress HELIX_BENDING_STRESS at the element's angle phi
//       from the curvature axis;
//   tsf(i) (out)  the axial stress above; the state starts at 0 before step 1.
// ierr: HELIX_BITUMEN_BSTRESS_OK, or HELIX_BITUMEN_BSTRESS_FAILED after
// "** Error in routine HELIX_BITUMEN_BSTRESS **" on listing_unit with "Impossible Helix component
// specification " (another layer type, iht outside the layer's types), "Impossible load case
// specification " (nt below 1), or, for a viscous interlayer, "Impossible time step " (dt 0
// or below); the outputs and apos are then untouched.
void HELIX_BITUMEN_BSTRESS(int nt, const double* curv2, const double* curv3, double x2, double x3,
                           double& apos, int ilay, int iht, double dt, double k, double c,
                           double* tsb2, double* tsf, double* tcurv, double* tcaxis, int listing_unit,
                           int& ierr);
