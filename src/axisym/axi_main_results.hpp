#pragma once
// The results that the main results listing, its manager copy, the AXI blocks of the result
// interface file and the layer bar plots show for one solution of the axi-symmetric model.
#include <vector>

#include "platform/array1.hpp"

struct AxiMainResults {
  bool axial_free = true;    // boundary condition 1 is not 1
  bool torsion_free = true;  // boundary condition 2 is not 1
  double Te = 0.0;        // effective axial force applied
  double torque = 0.0;    // torsional moment applied
  double endcap = 0.0;    // QP(IADOF): end caps of the pressures and the additional end cap
  double Tt = 0.0;        // true axial force, Te + endcap
  double Adef = 0.0;      // X(IADOF)
  double Tdef = 0.0;      // X(ITDOF)
  double Rdef = 0.0;      // X(NRDOF), outer radial displacement of the outermost layer
  double outer_radial_load = 0.0;  // Q(NRDOF), without QPR(NRDOF) with Poisson pipes
  // Stiffnesses: -1.0 unless computed (then positive).
  double Astf = -1.0;
  double Tstf = -1.0;
  double Rstf = -1.0;
  // Signed displacement ratios, each with its flag (1 when computed).
  double torsion_axial_ratio = 0.0;
  int torsion_axial_flag = 0;
  double radial_axial_ratio = 0.0;
  int radial_axial_flag = 0;
  // Per layer (1..nlay): axial force, torsion moment and radial force of the layer element,
  // net of its Poisson and thermal reactions; helix_radial_force is the element's own radial
  // force f(1); a layer with radial constraints (a helix contact layer) adds its
// circumferential contact: radial_force = helix_radial_force + contact_radial_force.
  recio::Vec1<double> axial_force;
  recio::Vec1<double> torsion_moment;
  recio::Vec1<double> radial_force;
  recio::Vec1<double> helix_radial_force;
  // 2 pi hcforce(l) for a layer with radial constraints, else 0.
  recio::Vec1<double> contact_radial_force;
  double sum_axial_force = 0.0;
  double sum_torsion_moment = 0.0;
  double sum_radial_force = 0.0;
  // Per interface i (1..nlay-1): rcforce(i) / (2 pi r), r the inner radius of layer i+1.
  recio::Vec1<double> contact_pressure;
};

// Derives the results from the arguments of PRINT_AXI_RESULTS (loads flag, Te, torque,
// boundary conditions bc(3), solution x, total load vector q, rcforce (nlay-1) and hcforce
// (nlay)) and AXISYM_MODEL and the model data. Stiffnesses and ratios are formed only from
// displacements and loads above 1.0e-20 in magnitude (single precision), strictly.
AxiMainResults AXI_MAIN_RESULTS(int loads_given, double te, double torque, const int* bc,
                                const double* x, const double* q, const double* rcforce,
                                const double* hcforce);

