#pragma once
// AXISYM_MODEL: the linear axi-symmetric model of the cross section and its first solution.
// Written by the axi-symmetric analysis (RIZODO3): dof tables, element matrices and load
// vectors of every layer, the system stiffness C, the load vectors, the constraint rows of
// the quadratic programme, the solution X and the contact forces. The composite-pipe extreme
// analysis saves QP at its start and puts it back at its end; nothing else writes it.
// Read by the axi-symmetric printouts, the solves of further load states (AXSYRESP and the
// response-file writers), the tabulations, the helix contact force model, and the bending,
// stress, capacity and composite-pipe analyses.
//
// Degrees of freedom: radial dofs layer by layer from the innermost (one per layer, two -
// inner and outer face - for the 4-dof layers), then IADOF = NRDOF + 1 (axial strain of the
// cross section) and ITDOF = NRDOF + 2 (twist per unit length), then one circumferential
// dof per radial constraint of the helix contact layers.
// Constraint rows, in this order: NFIXDOF fixed dofs (ITDOF, IADOF, radial dof 1), the
// bonded interfaces between consecutive composite-pipe plies, the other interfaces, the
// radial constraints. Rows 1..ME read A x + B = 0, rows ME+1..M read A x + B >= 0.
// All arrays are 1-based, first index fastest; every array is zero before RIZODO3 fills it.
#include "platform/array1.hpp"

inline constexpr int MXLDOF = 4;  // largest number of element dofs of a layer

struct AxisymModel {
  int NDOF = 0;     // number of dofs, the unknowns of the programme
  int NRDOF = 0;    // number of radial dofs
  int IADOF = 0;    // axial dof, NRDOF + 1
  int ITDOF = 0;    // torsional dof, NRDOF + 2
  int NFIXDOF = 0;  // fixed dofs (0 to 3): the first constraint rows
  int ME = 0;       // equality rows: NFIXDOF + bonded interfaces
  int M = 0;        // all rows: NFIXDOF + (nlay - 1) + radial constraints

  recio::Vec1<int> MRDOF;    // (nlay+1) first radial dof of each layer; (nlay+1) = NRDOF
  recio::Vec1<int> MCDOF;    // (nlay+1) first circumferential dof of a layer with radial
                             // constraints, else 0; (nlay+1) = NDOF with contact layers, else 0
  recio::Vec1<int> ICONLAY;  // (nlay+1) first constraint row of a layer's radial constraints
  recio::Vec1<int> NLDOF;    // (nlay) element dofs of each layer, 3 or 4
  recio::Mat1<int> LAYDOF;   // (MXLDOF, nlay) system dof of each element dof

  recio::Mat1<double> LAYSTIF;  // (16, nlay) element matrix, NLDOF^2 values by columns
  recio::Mat1<double> EF;       // (3, nlay) Poisson load vector of each layer's element dofs
  recio::Mat1<double> EFDT;     // (4, nlay) thermal load vector of each layer's element dofs
  recio::Mat1<double> HCSTIF;   // (9, max(nhcomp,1)) 3x3 matrix of one element per component type

  recio::Mat1<double> C;     // (NDOF, NDOF) system stiffness, symmetric
  recio::Vec1<double> QP;    // (NDOF) pressure loads: pressures, end caps, additional end cap
  recio::Vec1<double> QPR;   // (NDOF) Poisson loads of the pipe elements of helix layers
  recio::Vec1<double> QDT;   // (NDOF) thermal loads
  recio::Vec1<double> X;     // (NDOF) displacements of the first solution
  recio::Mat1<double> A;     // (M, NDOF) constraint matrix, one row per constraint
  recio::Vec1<double> B;     // (NDOF) constraint constants, 1..M used

  // (nlay) radial contact force per unit length between layers i and i+1, positive in
  // compression; entry nlay stays 0.
  recio::Vec1<double> RCFORCE;
  // (nlay) circumferential force of each helix contact or ring layer (its radial force per
  // unit length is 2 pi times this), 0 for other layers.
  recio::Vec1<double> HCFORCE;
};

inline AxisymModel AXISYM_MODEL;

inline void RESET_AXISYM_MODEL() { AXISYM_MODEL = AxisymModel{}; }
