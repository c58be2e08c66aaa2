#pragma once
// The stresses of one helix component type at one tension level of the stress tabulation:
// the axi-symmetric state of the tension solved once, then, over a list of curvature levels
// (bending about the 2-axis, in the order given, as one stick/slip history) and around the
// element at npos positions, its stick/slip bending and friction stresses, the total stress
// at each of its hot-spots, the von Mises stress of a pipe element's wall, the utilisation
// against its capacity curve, and the result database records.

// Statuses.
inline constexpr int HELIX_STRESS_OK = 0;
inline constexpr int HELIX_STRESS_FAILED = -1;

// In: component type iht of helix layer ilay; the tension level axf (effective axial force of
// the cross section) and the torsional moment tmom; the ncurv curvature levels curvl; npos
// positions around the element, at the angles (k - 1) 2pi / (npos - 1) (2pi of single
// precision; 0 alone for one position).
// Out, arrays by the caller:
//   smax(ncurv)   per level, the largest magnitude of the total stress over the positions and
//                 the hot-spots (0 for a component without hot-spots);
//   sfpos(npos)   per position, the friction stress at the last level; hpos(npos) the angles;
//   ipipe         1 for a pipe element, else 0 (and vmmax all 0);
//   vmmax(ncurv)  per level, the largest von Mises stress of a pipe's wall over the positions;
//   savm(ncurv)   pipes: per level, the axial stress saxi + friction stress at the first
//                 position of that largest von Mises stress (untouched for other elements);
//   axfe          the axial force of the element (its stiffness times its displacements,
//                 along it; plus the Poisson force of a Poisson pipe);
//   saxi, sbaxi   its axi-symmetric axial stress (Poisson and thermal parts included) and
//                 local bending stress per unit x3;
//   fric, cslip   its available friction per unit length and slip onset curvature;
//   icap          the component's capacity-curve flag; with 1, util(ncurv) the utilisation
//                 at the last position against HE_CAPACITY_CURVE_DATA (which the caller has
//                 loaded), else util untouched;
//   rcf(nlay), xaxi(NDOF)  the contact forces and displacements of the axi-symmetric state.
// With RESULT_DATABASE_SWITCH 1, per position k the records (by APPEND_RESULT_RECORD, the
// identifier of HELIX_RESULT_IDENTIFIER(ilay, iht, DB_TENSION_INDEX, k) with its suffix):
// "_sa" friction stress + saxi, "_sb2" the bending stress at unit x2, "_sb3" sbaxi + the
// bending stress at unit x3, and with icap 1 "_utf" the utilisation.
// ierr: HELIX_STRESS_OK, or HELIX_STRESS_FAILED after "** Error in routine HELIX_STRESS **" on
// listing_unit, with a "Fatal data error" group for a layer outside the model, a layer that is not a
// helix layer, a component type outside the layer's, or ncurv below 1; alone after the
// messages of a failed solve or a failed record. Outputs written before a failure keep their
// values.
// loads, when given: where the input gives axf and tmom, named as the value behind a failed
// solve (axisym/axi_solve.hpp).
struct AxiInputLoads;
void HELIX_STRESS(int ilay, int iht, double axf, const double* curvl, double tmom, int ncurv,
                  int npos, double* smax, double* sfpos, double* hpos, int& ipipe,
                  double* vmmax, double& axfe, double& saxi, double& sbaxi, double& fric,
                  double& cslip, int& icap, double* util, double* savm, double* rcf,
                  double* xaxi, int listing_unit, int& ierr, const AxiInputLoads* loads = nullptr);
