#pragma once
// The operations of the laminate model of a composite pipe, on the records of
// data/model/laminate_records.hpp, grouped by record in the order: ply input, ply, laminate.
// The first argument is the record worked on; a ply's operations take the ply's own input
// record beside it (the ply keeps no copy of its radii).
//
// Life of a laminate: LAMINATE_ALLOCATE -> PLYIN_SET of every ply -> LAMINATE_INIT_PLIES ->
// LAMINATE_ASSEMBLE -> LAMINATE_SOLVE -> the ply queries, any number of times.
// Strains, stresses and moments are per unit bending curvature: the axial strain of the
// section is -r sin(theta) at radius r and angle theta around the pipe.
// The operations are not re-entrant: MATERIAL_STATUS of TCP_LAMINATE_DATA is shared.
#include "data/model/laminate_records.hpp"

// --- Ply input ---

// Stores the ply number and the twelve values (fields ANGLE to P13, in their order) and
// tests the material: true when E11, E22, E33, G12, G23, G13 are above 0 and |P12| <
// sqrt(E11/E22), |P23| < sqrt(E22/E33), |P13| < sqrt(E11/E33) (a not-a-number fails).
// MATERIAL_STATUS of TCP_LAMINATE_DATA reads "Stable material" or "Unstable material
// paremeters". Writes no message: the caller reports an unstable material.
bool PLYIN_SET(PlyIn& in, int iply, double angle, double rin, double rout, double e11, double e22,
               double e33, double g12, double g23, double g13, double p12, double p23,
               double p13);

// --- Ply ---

// Fills T_PLY, T_MINUS, C_MATERIAL, C_CYLINDER, EXPONENTS, MODES and C_PARTICULAR from the
// input record alone. False when the material gives no usable bending solution: exponents
// or modes not finite (the characteristic equation has no two positive real roots), or no
// particular solution (its matrix singular with a right-hand side outside its range); the
// ply's fields are then as far as they got. A singular particular matrix with a consistent
// right-hand side (an isotropic ply) takes a solution of the singular system: the free part
// is a homogeneous solution of the ply and comes out of the laminate's minimum.
bool PLY_INIT(Ply& ply, const PlyIn& in);
// K_PLY and F_PLY: the ply's strain energy per unit length and unit curvature squared,
// 1/2 a' K_PLY a - F_PLY' a + (terms free of a), integrated through the thickness with 5
// Gauss-Legendre points. Needs PLY_INIT.
void PLY_INTEGRATE(Ply& ply, const PlyIn& in);
// The ply's bending moment per unit curvature: its share of the section's bending stiffness.
// Needs a solved laminate.
double PLY_MOMENT(const Ply& ply, const PlyIn& in);
// Strains (PLY_STRAIN) and stresses (PLY_STRESS) in cylinder axes, and the same in the ply's
// material axes, at radius r and angle theta, into out(1..6). Components 1, 2, 3 and 6 vary
// with sin(theta), 4 and 5 with cos(theta). Need a solved laminate.
void PLY_STRAIN(const Ply& ply, const PlyIn& in, double r, double theta, double* out);
void PLY_STRESS(const Ply& ply, const PlyIn& in, double r, double theta, double* out);
void PLY_MATERIAL_STRAIN(const Ply& ply, const PlyIn& in, double r, double theta, double* out);
void PLY_MATERIAL_STRESS(const Ply& ply, const PlyIn& in, double r, double theta, double* out);

// --- Laminate ---

// NPLY = n, and every array sized for n plies (a negative extent counts as 0). An array that
// already has its size keeps its contents; new contents are zero.
void LAMINATE_ALLOCATE(Laminate& lam, int n);
// PLY_INIT and then PLY_INTEGRATE of every ply with its own input record, innermost first.
// Returns 0, or the number of the first ply whose PLY_INIT failed (the plies after it are
// left as they were). The input records must be set before.
int LAMINATE_INIT_PLIES(Laminate& lam);
// Empties every array; NPLY keeps its value.
void LAMINATE_FREE(Laminate& lam);
// Builds the programme: minimise 1/2 x' QP_MATRIX x - QP_VECTOR' x subject to
// CONSTRAINT_MATRIX x = CONSTRAINT_VECTOR. Integrates every ply again; needs PLY_INIT of
// every ply.
void LAMINATE_ASSEMBLE(Laminate& lam);
// Solves the programme with QL; SOLUTION, MULTIPLIERS and the plies' COEFFICIENTS receive
// what QL returns, whatever its status. Returns QL's IFAIL (0 solved; 1 too many
// iterations, 2 accuracy insufficient, 5 work array too short, above 10 inconsistent
// constraints). Writes no message of its own: the caller reports a failure
// (LAMINATE_SOLVE_FAILURE_TEXT); QL writes its own to unit 6.
int LAMINATE_SOLVE(Laminate& lam);
// The sum of PLY_MOMENT over the plies; 0 for a laminate of no plies.
double LAMINATE_MOMENT(const Laminate& lam);
