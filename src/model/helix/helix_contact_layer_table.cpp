/*
 * Finds how far a closed ring of touching elements shrinks at each radial force level. A level is
 * first turned into the contact force between neighbours, that into a flattening of the element,
 * and the ring is then closed again with the thinner element at the same pitch.
 */
#include "model/helix/helix_contact_layer_table.hpp"

#include <cmath>

#include "data/model/contact_layer_results.hpp"
#include "data/model/model_scalars.hpp"
#include "model/helix/helix_layer_geometry.hpp"
#include "numerics/kit/pi_constants.hpp"

double HELIX_ELEMENT_CONTACT_FORCE(double k, double f, int n, double alpha) {
  // With n = 3, alpha = 0 and k = sin(60 deg) = 0.866, a load f of 3 gives 3 / 3 / 1.732 = 0.577.
  return std::cos(alpha) * f / static_cast<double>(n) / (2.0 * k);
}

double WIRE_CONTACT_COMPLIANCE(double q, double e, double nu, double d) {
  const double c = 2.0 * (1.0 - nu * nu) / e;
  // The width grows with the root of q, so the reduction is not proportional to the load.
  const double half_width = 1.600000023841858 * std::sqrt(0.5 * d * q * c);
  return q * c * (0.6666666865348816 + 2.0 * std::log(2.0 * d / half_width)) / kPiSingle;
}

void HELIX_CONTACT_LAYER_TABLE(const double* f, int count, double e, double nu, double d, double l,
                               int n, double* u) {
  for (int i = 0; i < count; ++i) u[i] = 0.0;
  if (n < 3) return;
  const bool keep_results = MODEL_SCALARS.COMPONENT_RESULTS_FLAG == 1;
  if (keep_results) {
    CONTACT_LAYER_RESULTS.allocated = true;
    CONTACT_LAYER_RESULTS.CONTACT_FORCE.resize(count);
    CONTACT_LAYER_RESULTS.RADIAL_COMPRESSION.resize(count);
  }
  const double r0 = CONTACT_LAYER_PITCH_RADIUS(l, n, d / 2.0);
  const double a0 = LAY_ANGLE_FROM_PITCH(l, r0);
  const double k0 = CONTACT_FORCE_DIRECTION(a0, n);
  for (int i = 0; i < count; ++i) {
    const double q = HELIX_ELEMENT_CONTACT_FORCE(k0, f[i], n, a0);
    const double delta = WIRE_CONTACT_COMPLIANCE(q, e, nu, d);
    // For six nearly straight elements the ring radius is twice the element radius, so d = 10 and
    // delta = 0.1 give 10 - 9.9 = 0.1.
    u[i] = r0 - CONTACT_LAYER_PITCH_RADIUS(l, n, (d - delta) / 2.0);
    if (keep_results) {
      CONTACT_LAYER_RESULTS.CONTACT_FORCE(i + 1) = q;
      CONTACT_LAYER_RESULTS.RADIAL_COMPRESSION(i + 1) = delta / 2.0;
    }
  }
}
