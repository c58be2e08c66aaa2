#pragma once
// Stick/slip bending stress kernels of one point of one helix element over a series of cross
// section curvatures (the steps of a bending history). The curvature of step k has the
// components curv2(k) about the 2-axis and curv3(k) about the 3-axis; the element lies at the
// position angle hpos (radians) of its layer and the point at (x2, x3) of its section. While
// friction holds the element it follows the bending of the section (stick); once the force
// that friction can build up over the arc from the neutral axis is exceeded it slips, and the
// friction stress stays at that capacity until the load turns back (a friction slider with
// reversal memory; the memory lives within one call).
//
// Both kernels read the model data of layer ilay and component type iht through its helix
// element view (lay angle, pitch radius (2 r_in + D) / 2, area and modulus: HELIX_BSTRESS3
// with the element geometry, HELIX_BSTRESS with the pitch layer element geometry) and
// MODEL_SCALARS.FRICTION_CAP_FLAG. fric(k) is the available friction per unit length along
// the helix at step k. Series are nt values, index 1..nt. One pass over the steps, no
// allocation.
//
// At a step of zero curvature the element keeps the bending plane of the last step with a
// curvature (the 2-axis before any), so the slip memory carries across it and a history
// about the 3-axis gives the stresses of the same history about the 2-axis at the position a
// quarter turn away.
//
// Errors (ierr -1, outputs untouched): a layer outside the model or of another type, or iht
// outside its component types: "** Error in routine <name> **" and "Impossible Helix
// component specification " with the two numbers; nt below 1: the heading and "Impossible
// load case specification " with the count. Otherwise ierr 0.

struct CurvatureDirections;  // model/helix_step_angles.hpp

// Force method: the memory is the axial force that full stick would give. Layers of types 1
// to 5. sb1(k) and sb2(k) (out): the bending stress parts of the x2 and the x3 term; sf(k)
// (out): the friction stress, 0 throughout when ifric is 0, else by the friction capacity at
// the point's angle from the neutral axis (capped at pi/3 on layer 1 under
// FRICTION_CAP_FLAG); a turn is tested against the capacity of the step before; magnitudes
// below 1e-8 give 0. hpos is not changed: the kernel computes with it reduced into [0, 2pi).
void HELIX_BSTRESS3(int nt, const double* curv2, const double* curv3, double x2, double x3,
                    double hpos, int ilay, int iht, int ifric, const double* fric, double* sb1,
                    double* sb2, double* sf, int listing_unit, int& ierr);

// HELIX_BSTRESS3 over the directions of the curvature series worked out before
// (CURVATURE_DIRECTIONS of curv2 and curv3, helix_step_angles.hpp): the same results, bit for
// bit, without the arc tangent of every step, for the passes at several positions.
void HELIX_BSTRESS3(int nt, const CurvatureDirections& directions, double x2, double x3,
                    double hpos, int ilay, int iht, int ifric, const double* fric, double* sb1,
                    double* sb2, double* sf, int listing_unit, int& ierr);

// Curvature method: the memory is the signed section curvature. Layers of types 1 to 3. hpos
// (in and out) is reduced into [0, 2pi) in place. sb(k) (out): the bending stress; sf(k)
// (out): the friction stress, 0 throughout unless ifric > 0; curvs(k), caxis(k) (out): the
// signed curvature and its axis in [-pi/2, pi/2] (negative curvature when curv2(k) < 0; an
// axis within 1e-5 of the 3-axis gives pi/2 of single precision and curvs = curv3(k)); a
// step of zero curvature gives curvs 0 and caxis 0. A turn is tested against the slip
// curvature of the step itself.
void HELIX_BSTRESS(int nt, const double* curv2, const double* curv3, double x2, double x3,
                   double& hpos, int ilay, int iht, int ifric, const double* fric, double* sb,
                   double* sf, double* curvs, double* caxis, int listing_unit, int& ierr);

// The ratio of full-slip to initial-slip curvature of layer ilay: pi/3 on layer 1 under
// FRICTION_CAP_FLAG, otherwise pi/2 (single-precision values).
double SLIP_CURVATURE_FACTOR(int ilay);
