#pragma once
// The records of the laminate model of a composite pipe: the input of one ply (PlyIn), the
// state of one ply (Ply) and the plies of one pipe with their quadratic programme
// (Laminate). The operations on them live in model/laminate/ (laminate_operations.hpp);
// the laminate set-up keeps one Laminate per composite pipe in TCP_LAMINATE_DATA.
//
// All reals are doubles, angles in radians, radii in the length unit of the cross-section
// data. Six-component strain and stress vectors in cylinder axes: 1 radial, 2 hoop,
// 3 axial, 4 radial-hoop, 5 radial-axial, 6 hoop-axial shear (engineering shear strains).
// In a ply's material axes the same positions: axis 1 through the thickness, axes 2 and 3
// in the ply surface turned by the ply angle about axis 1 (axis 3 along the fibre; at angle
// 0 axis 2 is the hoop and axis 3 the axial direction). Matrices are 1-based and stored by
// columns.
#include "platform/array1.hpp"
#include "platform/fixed_array1.hpp"

// The input of one ply, as the set-up takes it from the ply layer's section record. The
// shear moduli and Poisson ratios stand in the order 12, 23, 13.
struct PlyIn {
  int IPLY = 0;        // ply number within its laminate, 1 for the innermost ply
  double ANGLE = 0.0;  // ply angle: the layer's material reference direction
  double RIN = 0.0;    // inner radius
  double ROUT = 0.0;   // outer radius
  double E11 = 0.0;
  double E22 = 0.0;
  double E33 = 0.0;
  double G12 = 0.0;
  double G23 = 0.0;  // shear modulus of the ply surface (axes 2 and 3)
  double G13 = 0.0;
  double P12 = 0.0;
  double P23 = 0.0;
  double P13 = 0.0;
};

using PlyMatrix = recio::Fixed2<double, 6, 6>;
using PlyVector = recio::Fixed1<double, 6>;

// The state of one ply under a unit bending curvature. Its displacement is U(r) sin(theta)
// radial, V(r) cos(theta) hoop and W(r) cos(theta) axial, beside the rigid bending motion;
// (U, V, W) is a sum of six homogeneous solutions, each a mode vector times a power of
// r / RIN (or a logarithm), and the particular solution (c1, c2, c3) r^2.
struct Ply {
  PlyMatrix T_PLY;       // turns stresses from material into cylinder axes
  PlyMatrix T_MINUS;     // the same matrix for minus the ply angle: its inverse
  PlyMatrix C_MATERIAL;  // stiffness in material axes
  PlyMatrix C_CYLINDER;  // stiffness in cylinder axes
  PlyVector EXPONENTS;   // exponents of the six homogeneous solutions
  recio::Fixed2<double, 3, 6> MODES;  // column j: radial, hoop, axial amplitude of solution j
  recio::Fixed1<double, 3> C_PARTICULAR;  // c1, c2, c3 of the particular solution
  PlyMatrix K_PLY;        // energy matrix of the six coefficients
  PlyVector F_PLY;        // linear energy term, its sign reversed
  PlyVector COEFFICIENTS; // solved coefficients of the homogeneous solutions
};

// The plies of one composite pipe, innermost first, and their quadratic programme: with
// n = NPLY, 6n unknowns (ply i's coefficients in positions 6i-5 .. 6i) and 3n-2 equality
// constraints (rows 3i-2 .. 3i: radial, hoop and axial displacement continuity at the
// interface of plies i and i+1; row 3n-2: no rigid translation of ply 1). A new laminate has
// no ply and empty arrays.
struct Laminate {
  int NPLY = 0;
  recio::Vec1<PlyIn> PLYINS;               // n
  recio::Vec1<Ply> PLIES;                  // n
  recio::Mat1<double> QP_MATRIX;           // 6n x 6n: the plies' K_PLY on the diagonal blocks
  recio::Mat1<double> CONSTRAINT_MATRIX;   // (3n-2) x 6n
  recio::Vec1<double> QP_VECTOR;           // 6n: the plies' F_PLY one after another
  recio::Vec1<double> CONSTRAINT_VECTOR;   // 3n-2: right-hand sides of the constraints
  recio::Vec1<double> SOLUTION;            // 6n
  recio::Vec1<double> MULTIPLIERS;         // 3n-2: multipliers of the constraints
};
