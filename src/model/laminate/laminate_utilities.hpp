#pragma once
// Free-standing helpers of the laminate model: the steps that the ply and laminate
// operations are built from, each usable on its own, and the laminate queries of a ply
// layer of the cross section.
#include <string>
#include <vector>

#include "data/model/laminate_records.hpp"

// True when the nine stability conditions of PLYIN_SET hold. Sets `status` (a text whose
// length the caller has set) to "Stable material", or "Unstable material paremeters" when a
// condition fails, cut or blank-padded to its length. No message.
bool MATERIAL_STABILITY_TEST(const PlyIn& in, std::string& status);

// t(1..6, 1..6), stored by columns, = the matrix that turns a stress from the material axes
// of a ply of this angle (radians) into cylinder axes: cleared, then its non-zero entries
// set. Its transpose turns a strain from cylinder into material axes.
void PLY_ROTATION_MATRIX(double angle, double* t);

// MODES of a ply whose C_CYLINDER and EXPONENTS are set: m_1 = (1, 1, 0), the rigid
// translation; m_2, its logarithmic companion; m_3 .. m_6 the null vectors of the
// equilibrium operator M(k) at the exponents 3 .. 6, of unit length (sign as the vector
// product of two rows of M(k) gives it).
void PLY_MODES(Ply& ply);

// The displacement modes d(3, 6) (radial, hoop, axial amplitudes of the six homogeneous
// solutions) and their radial derivatives e(3, 6) at radius r of the ply; stored by columns.
void PLY_DISPLACEMENT_MODES(const Ply& ply, const PlyIn& in, double r, double* d);
void PLY_DERIVATIVE_MODES(const Ply& ply, const PlyIn& in, double r, double* e);

// The strain amplitudes ep(1..6) of the particular solution at radius r (the input record is
// not read).
void PLY_PARTICULAR_STRAIN(const Ply& ply, const PlyIn& in, double r, double* ep);

// c = a x b for vectors of three.
void CROSS_PRODUCT(const double* a, const double* b, double* c);

// Solves the quadratic programme of QL (numerics/ql/ql.hpp) with m constraints, the first
// me equalities, and n unknowns: minimise x'Cx/2 + d'x subject to A x + b = 0 (rows 1..me),
// A x + b >= 0 (the others), xl <= x <= xu; c(n, n), a(m, n). x(1..n) receives the
// solution, u(1..m) the multipliers of the constraints; the work arrays are its own. QL's
// messages go to unit 6. ifail: QL's status, passed through.
void QL_SOLVE(int m, int me, int n, double* c, const double* d, const double* a,
              const double* b, const double* xl, const double* xu, double* x, double* u,
              int& ifail);

// Appends one laminate in its initial state (no ply, empty arrays); the others keep their
// contents.
void LAMINATES_GROW(std::vector<Laminate>& laminates);

// For the ply layer ilay of a solved laminate (TCP_LAMINATE_DATA): the strains and stresses
// per unit curvature at (r, theta) in cylinder axes (s, t) and in material axes (sm, tm);
// components 1, 2, 3 and 6 (radial, hoop, axial, hoop-axial shear), times the curvature k,
// are subtracted from entries 1 to 4 of the four accumulators. No test of the layer.
void PLY_POINT_STRESS_STRAIN(int ilay, double r, double theta, double k, double* s4, double* t4,
                             double* sm4, double* tm4);
