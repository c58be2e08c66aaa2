/*
 * Decides whether a layer carries force between neighbouring elements and turns its
 * circumferential force into a contact line load and the friction that goes with it.
 */
#include <cmath>

#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "model/helix/helix_contact_force.hpp"
#include "model/helix/helix_contact_layer_table.hpp"
#include "numerics/kit/pi_constants.hpp"

bool HAS_CIRCUMFERENTIAL_CONTACT(int ilay) {
  if (ilay < 1 || ilay > MODEL_SCALARS.nlay || !layer_type::is_helix(LAYER_DATA.type(ilay))) return false;
  if (LAYER_DATA.ring_flag(ilay) != 1 && RADIAL_CONSTRAINT_DATA.ncons(ilay) <= 0) return false;
  // A layer without a direction factor (tendon, beam and pitch layers with ring stiffness)
  // has no force between neighbours to report.
  return LAYER_DATA.geometry(ilay)(layer_geom::CONTACT_DIRECTION) != 0.0;
}

void HELIX_CONTACT_LINE_LOAD(int ilay, const double* hc, double& q, double& qf) {
  q = qf = 0.0;
  // The layer test goes first: it keeps the index into hc in range and k away from 0, by which the
  // force is divided. A zero, positive or NaN hc leaves both outputs at 0.
  if (!HAS_CIRCUMFERENTIAL_CONTACT(ilay) || !(hc[ilay - 1] < 0.0)) return;
  const LayerGeometry& g = LAYER_DATA.geometry(ilay);
  const double k = g(layer_geom::CONTACT_DIRECTION);
  const double t = 2.0 * kPiSingle * std::abs(hc[ilay - 1]);
  // The outer 2 cancels the 2 in the divisor of the contact force, so q = cos(alpha) t / (n k).
  q = 2.0 * HELIX_ELEMENT_CONTACT_FORCE(k, t, HELIX_LAYER_DATA.element_count(ilay),
                                        g(layer_geom::LAY_ANGLE));
  qf = q * LAYER_DATA.circumferential_friction(ilay);
}
