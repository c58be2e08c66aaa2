#pragma once
// Closed-form stresses and strains of isotropic cylinder layers from their degrees of
// freedom in the axi-symmetric model, their thermal parts, the Poisson axial stress of a
// closed pipe under pressure, the stress of a fully restrained bar and the bending stress
// of a cylinder. Pure functions; no input is tested (callers give RO > RI > 0, E > 0,
// 0 <= NU < 0.5, RI <= R <= RO); no message.
//
// Thick cylinder: U = (radial displacement at RI, at RO, axial strain, twist per unit
// length); EPS and SIG = (radial, hoop, axial, engineering hoop-axial shear) at radius R.
// Thin cylinder, at the mean radius: U = (radial displacement, axial strain, twist);
// EPS and SIG = (hoop, axial, shear). Only the product cte * dt enters the thermal forms;
// their strains hold the temperature change back (-cte dt) and the callers add them.

// The thick cylinder isotropic in three dimensions with u(r) = A1 r + A2 / r fitted to
// U(1), U(2).
void CYL_THICK_STRESS(double ri, double ro, double r, double e, double nu, const double* u,
                      double* sig, double* eps);
// eps = (-cte dt) x (1, 1, 1, 0); sig = E / (1 - 2 NU) x that strain, shear 0. ri, ro and r
// do not enter.
void CYL_THICK_THERMAL_STRESS(double ri, double ro, double r, double e, double nu, double cte,
                              double dt, double* sig, double* eps);
// Plane stress at the mean radius RM: hoop strain U(1)/RM, axial U(2), shear RM U(3).
void CYL_THIN_STRESS(double ri, double ro, double e, double nu, const double* u, double* sig,
                     double* eps);
// eps = (-cte dt) x (1, 1, 0); sig = E / (1 - NU) x that strain, shear 0. ri, ro do not enter.
void CYL_THIN_THERMAL_STRESS(double ri, double ro, double e, double nu, double cte, double dt,
                             double* sig, double* eps);
// 2 (RI^2 pin - RO^2 pout) / (RO^2 - RI^2) NU: the axial stress that the pressures cause
// through the Poisson effect.
double POISSON_AXIAL_STRESS(double ri, double ro, double nu, double pin, double pout);
// -E cte dt: the stress of a bar whose thermal expansion is fully held back.
double THERMAL_STRESS(double e, double cte, double dt);
// eps = sin(theta) r curv, sig = E eps.
void CYL_BENDING_STRESS(double r, double theta, double e, double curv, double& sig, double& eps);
