#pragma once
// Wall stresses of one isotropic cylinder layer under one load level, for the stress
// tabulation of the cylinder layers.

// Solves the axi-symmetric response of the cross section under the axial force fa and the
// torsional moment tm (AXSYRESP) and evaluates layer ilay - a thin cylinder (11), a thick
// cylinder (12) or a thin cylinder beam (13) - under it, with the bending stress
// E r curv added to and subtracted from the axial stress at each wall radius r.
// Out:
//   svm     the largest von Mises stress over the outer and the inner wall and both signs
//           of the bending stress (the torsional shear does not enter);
//   fax     the axial force the layer carries (its element force at the axial dof);
//   sig(6)  radial, hoop and axial stress at the outer wall, then the same at the inner wall:
//           a thin cylinder gives minus its hydrostatic pressures as radial stresses and the
//           membrane stresses at both walls; a thin cylinder beam only the axial stress, in
//           sig(3) and sig(6). Thermal stresses are included when the model has cylinder
//           thermal entries.
//   ierr    0, or -1 when ilay is not a layer of those three types, when the axi-symmetric
//           model has not been built, or when the solve fails; then
//           "** Error in routine CYLINDER_STRESS **" goes to listing_unit (after the solver's own
//           messages) and every output is 0.
void CYLINDER_STRESS(double fa, double tm, double curv, int ilay, double& svm, double& fax,
                     double* sig, int listing_unit, int& ierr);

// The same for ncurv curvature levels curv(1..ncurv) of one load state, with one solve:
// svm(ncurv) per level, fax and sig(6) as above (they do not depend on the curvature).
// Each svm(k) equals what CYLINDER_STRESS gives for curv(k), with the same messages and
// statuses; ncurv below 1 is an error too. loads, when given: where the input gives fa and
// tm, named as the value behind a failed solve (axisym/axi_solve.hpp).
struct AxiInputLoads;
void CYLINDER_STRESS_LEVELS(double fa, double tm, const double* curv, int ncurv, int ilay,
                            double* svm, double& fax, double* sig, int listing_unit, int& ierr,
                            const AxiInputLoads* loads = nullptr);
