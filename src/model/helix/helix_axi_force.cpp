/*
 * Projects the layer's three deformations onto the element's direction for the axial term, and
 * combines them into a curvature change for the bending term.
 */
#include "model/helix/helix_axi_force.hpp"

#include <cmath>

#include "framework/settings/run_settings.hpp"

void HELIX_AXI_FORCE(const double* u, double r, double alpha, double e, double x3, double& sa,
                     double& sb) {
  const double s = std::sin(alpha);
  const double c = std::cos(alpha);
  // The doubled-angle terms from the doubled angle itself, not from s and c.
  const double s2 = std::sin(2.0 * alpha);
  const double c2 = std::cos(2.0 * alpha);
  sa = e * (s * s * u[0] / r + c * c * u[1] + s * c * r * u[2]);
  if (LOCAL_BENDING_MODEL == 1) {
    sb = e * x3 *
         (s * s * c2 * u[0] - 2.0 * s * s * c * c * r * u[1] + 2.0 * s * c * c * c * r * r * u[2]) /
         (r * r);
  } else {
    // Each coefficient exceeds the other branch's by sin^2 times the matching strain coefficient:
    // at 45 degrees, u[0] has 0.25 here and 0 there.
    sb = e * x3 *
         (4.0 * s * s * c * c * u[0] - 4.0 * s * s * c * c * r * u[1] +
          s2 * (3.0 + c2) * r * r * u[2]) /
         (4.0 * r * r);
  }
}
