/*
 * Gives the loads that hold an isotropic tube's free thermal expansion, as closed formulas written
 * straight into the caller's array.
 */
#include "model/layer_elements/cylinder_elements.hpp"

#include "numerics/kit/pi_constants.hpp"

void CYL_THIN_THERMAL_LOAD(double a, double b, double e, double nu, double cte, double dt,
                           double* q) {
  // Free expansion strains hoop and axis alike, so the stiffness factor (1 + nu)/(1 - nu^2)
  // reduces to 1/(1 - nu).
  const double f = kPiDouble * e * cte * dt * (b * b - a * a) / (1.0 - nu);
  const double rm = (a + b) / 2.0;
  q[0] = f / rm;
  q[1] = f;
  q[2] = 0.0;
}

void CYL_THICK_THERMAL_LOAD(double a, double b, double e, double nu, double cte, double dt,
                            double* q) {
  const double g = kPiDouble * e * cte * dt / (1.0 - 2.0 * nu);
  q[0] = -2.0 * a * g;
  q[1] = 2.0 * b * g;
  q[2] = (b * b - a * a) * g;
  q[3] = 0.0;
}

void CYL_BEAM_THERMAL_LOAD(double a, double b, double e, double /*nu*/, double cte, double dt,
                           double* q) {
  q[0] = 0.0;
  // The array needs four entries although the beam stiffness has three dofs.
  q[1] = kPiDouble * e * cte * dt * (b * b - a * a);
  q[2] = 0.0;
  q[3] = 0.0;
}
