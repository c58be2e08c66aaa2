#pragma once
// Element matrices and thermal load vectors of the isotropic cylinder layers of the
// axi-symmetric model, per unit length of pipe. Element dofs: a 3-dof element has (radial
// displacement w, axial strain u, twist per unit length phi); the thick cylinder has (inner
// radial displacement w_a, outer radial displacement w_b, u, phi). Arguments: a inner radius,
// b outer radius, E modulus, nu Poisson's ratio, cte thermal expansion coefficient, dt
// temperature change. Matrices are symmetric, by columns, in the caller's array. Pure
// functions; nothing is checked (a = b, nu = 1 for the thin forms or nu = 0.5 for the thick
// one divide by zero: the cross-section reader refuses such layers).

// Thin cylinder (plane stress at the mean radius r_m): K(3,3) =
// [[k_a/r_m^2, nu k_a/r_m, 0], [nu k_a/r_m, k_a, 0], [0, 0, k_t]] with
// k_a = pi E (b^2 - a^2)/(1 - nu^2) and k_t = G J = pi E (b^4 - a^4)/(4 (1 + nu)), formed
// through the end form (CYL_THIN_STIFFNESS_5X5) with its first end held.
void CYL_THIN_STIFFNESS(double a, double b, double e, double nu, double* k);
// The same K(3,3) written directly.
void CYL_THIN_STIFFNESS_3X3(double a, double b, double e, double nu, double* k);
// The end form K(5,5) in (w, u1, u2, phi1, phi2): the axial and torsional stiffness act
// between the two ends, the Poisson coupling between w and each end (element_end_form.hpp).
void CYL_THIN_STIFFNESS_5X5(double a, double b, double e, double nu, double* k);

// Thick cylinder (generalised plane strain, the exact Lame field): K(4,4) in (w_a, w_b, u, phi),
// formed through the end form (CYL_THICK_STIFFNESS_6X6) with its first end held.
void CYL_THICK_STIFFNESS(double a, double b, double e, double nu, double* k);
// The same K(4,4) written directly.
void CYL_THICK_STIFFNESS_4X4(double a, double b, double e, double nu, double* k);
// The end form K(6,6) in (w_a, w_b, u1, u2, phi1, phi2).
void CYL_THICK_STIFFNESS_6X6(double a, double b, double e, double nu, double* k);

// Thin cylinder beam: K(3,3) = diag(EA/((1 - nu^2) r_m^2), EA, k_t), EA = pi E (b^2 - a^2):
// no Poisson coupling and the axial stiffness without 1/(1 - nu^2).
void CYL_BEAM_STIFFNESS(double a, double b, double e, double nu, double* k);

// K(3,3) = diag(d1, d2, d3), the arguments in the order d2, d3, d1.
void DIAGONAL_MATRIX_3X3(double d2, double d3, double d1, double* k);

// Thermal load vectors: the loads whose solution is the free thermal expansion of the layer.
// Thin cylinder: q(3) = (F/r_m, F, 0), F = pi E cte dt (b^2 - a^2)/(1 - nu).
void CYL_THIN_THERMAL_LOAD(double a, double b, double e, double nu, double cte, double dt,
                           double* q);
// Thick cylinder: q(4) = (-2a g, 2b g, (b^2 - a^2) g, 0), g = pi E cte dt/(1 - 2 nu).
void CYL_THICK_THERMAL_LOAD(double a, double b, double e, double nu, double cte, double dt,
                            double* q);
// Thin cylinder beam: q(4) = (0, pi E cte dt (b^2 - a^2), 0, 0); nu is not used.
void CYL_BEAM_THERMAL_LOAD(double a, double b, double e, double nu, double cte, double dt,
                           double* q);
