/*
 * Turns layer displacements into strains first and then applies Hooke's law, with the
 * three-dimensional form for thick cylinders and plane stress for thin ones. The thermal functions
 * return separate parts in the same component order, so a caller can add them term by term.
 * Nothing is kept between calls.
 */
#include "model/cylinder_stress.hpp"

#include <cmath>

void CYL_THICK_STRESS(double ri, double ro, double r, double e, double nu, const double* u,
                      double* sig, double* eps) {
  const double den = ro * ro - ri * ri;
  const double fact = e / ((1.0 + nu) * (1.0 - 2.0 * nu));
  const double ri2 = ri * ri / (r * r);
  const double ro2 = ro * ro / (r * r);
  // With A1 = (ro u[1] - ri u[0]) / den, this is du/dr = A1 - A2 / r^2, and the hoop strain below
  // is u/r = A1 + A2 / r^2. For ri = 1, ro = 2, r = 1 and u = (1, 2) both give 1.
  eps[0] = (1.0 + ri2) * ro / den * u[1] - (1.0 + ro2) * ri / den * u[0];
  eps[1] = (1.0 - ri2) * ro / den * u[1] - (1.0 - ro2) * ri / den * u[0];
  eps[2] = u[2];
  eps[3] = r * u[3];
  sig[0] = fact * ((1.0 - nu) * eps[0] + nu * (eps[1] + eps[2]));
  sig[1] = fact * ((1.0 - nu) * eps[1] + nu * (eps[0] + eps[2]));
  sig[2] = fact * ((1.0 - nu) * eps[2] + nu * (eps[0] + eps[1]));
  // The factors reduce to the shear modulus E / (2 (1 + nu)).
  sig[3] = fact * 0.5 * (1.0 - 2.0 * nu) * eps[3];
}

void CYL_THICK_THERMAL_STRESS(double /*ri*/, double /*ro*/, double /*r*/, double e, double nu,
                              double cte, double dt, double* sig, double* eps) {
  const double strain = -cte * dt;
  const double fact = e / ((1.0 + nu) * (1.0 - 2.0 * nu));
  eps[0] = eps[1] = eps[2] = strain;
  eps[3] = 0.0;
  sig[0] = sig[1] = sig[2] = fact * ((1.0 - nu) * strain + 2.0 * nu * strain);
  sig[3] = 0.0;
}

void CYL_THIN_STRESS(double ri, double ro, double e, double nu, const double* u, double* sig,
                     double* eps) {
  const double rm = (ri + ro) * 0.5;
  const double facn = e / (1.0 - nu * nu);
  eps[0] = u[0] / rm;
  eps[1] = u[1];
  eps[2] = rm * u[2];
  sig[0] = facn * (eps[0] + nu * eps[1]);
  sig[1] = facn * (nu * eps[0] + eps[1]);
  // Reduces to the same shear modulus as in the thick cylinder, since 1 - nu^2 = (1 - nu)(1 + nu).
  sig[2] = facn * eps[2] * (1.0 - nu) * 0.5;
}

void CYL_THIN_THERMAL_STRESS(double /*ri*/, double /*ro*/, double e, double nu, double cte,
                             double dt, double* sig, double* eps) {
  const double strain = -cte * dt;
  const double facn = e / (1.0 - nu * nu);
  eps[0] = eps[1] = strain;
  eps[2] = 0.0;
  sig[0] = sig[1] = facn * (strain + nu * strain);
  sig[2] = 0.0;
}

double POISSON_AXIAL_STRESS(double ri, double ro, double nu, double pin, double pout) {
  // Inner pressure gives tension: ri = 1, ro = 2, nu = 0.3, pin = 3 and pout = 0 give 0.6.
  return 2.0 * (ri * ri * pin - ro * ro * pout) / (ro * ro - ri * ri) * nu;
}

double THERMAL_STRESS(double e, double cte, double dt) { return -e * cte * dt; }

void CYL_BENDING_STRESS(double r, double theta, double e, double curv, double& sig, double& eps) {
  // The strain is 0 at theta = 0 and largest a quarter turn away.
  eps = std::sin(theta) * r * curv;
  sig = eps * e;
}
