/*
 * Steps through a curvature history and gives, for each step, the bending stress, the stick/slip
 * friction stress, the signed curvature and its axis. The steps must be in load order, because the
 * friction depends on the path: the reference curvature, the previous curvature and the last axis
 * carry over from step to step. Bad input is reported and returns ierr = -1 with the output arrays
 * untouched.
 */
#include <cmath>

#include "bending/helix_bending_kernels.hpp"
#include "bending/helix_routine_errors.hpp"
#include "data/model/model_limits.hpp"
#include "model/helix/helix_element_section.hpp"
#include "model/helix_bending_stress.hpp"
#include "model/helix_curvature_angles.hpp"
#include "model/helix_friction_stress.hpp"
#include "numerics/kit/angles.hpp"
#include "platform/array1.hpp"

void HELIX_BSTRESS(int nt, const double* pk2, const double* pk3, double x2, double x3,
                   double& hpos, int ilay, int iht, int ifric, const double* pfric, double* psb,
                   double* psf, double* pcurvs, double* pcaxis, int lunit, int& ierr) {
  if (!HELIX_COMPONENT_EXISTS(ilay, iht, layer_type::HELIX_PITCH)) {
    HELIX_ROUTINE_ERROR_HEADING(lunit, "HELIX_BSTRESS");
    HELIX_COMPONENT_SPECIFICATION_ERROR(lunit, ilay, iht);
    ierr = -1;
    return;
  }
  if (nt < 1) {
    HELIX_ROUTINE_ERROR_HEADING(lunit, "HELIX_BSTRESS");
    HELIX_LOAD_CASE_SPECIFICATION_ERROR(lunit, kLoadCaseCountLabel, nt);
    ierr = -1;
    return;
  }
  recio::Vec1View<const double> k2(pk2, nt), k3(pk3, nt), fric(pfric, nt);
  recio::Vec1View<double> sb(psb, nt), sf(psf, nt), curvs(pcurvs, nt), caxis(pcaxis, nt);
  const HelixElementSection s =
      HELIX_ELEMENT_SECTION(ilay, iht, OwnElementGeometry::PitchContactRingLayers);
  const double alpha = s.lay_angle;
  // hpos is a reference, so the caller gets the wrapped angle back.
  hpos = ANGLE_WRAP_2PI_D(hpos);
  const double c = std::cos(alpha);
  // Slip curvature per unit friction at the neutral axis.
  const double c0 = 1.0 / (c * c * std::sin(std::fabs(alpha)) * s.area * s.modulus);
  double reference = 0.0;  // signed curvature at which the friction is zero
  double previous = 0.0;   // signed curvature of the step before
  double theta = 0.0;      // axis of the last step with a curvature
  double plane = hpos;     // the element's angle from that axis
  for (int k = 1; k <= nt; ++k) {
    double kappa = 0.0;
    double psi = 0.0;
    HELIX_SIGNED_CURVATURE_ANGLE(k2(k), k3(k), hpos, theta, kappa, psi);
    // A straight step has no axis of its own: 0 is stored, while the element keeps its angle from
    // the last curved step, or hpos if there was none.
    if (kappa == 0.0) {
      caxis(k) = 0.0;
      psi = plane;
    } else {
      caxis(k) = theta;
      plane = psi;
    }
    HELIX_BENDING_STRESS(kappa, alpha, psi, s.modulus, x2, x3, sb(k));
    double friction = 0.0;
    if (ifric > 0) {
      const double limit = fric(k) * c0 * X_OVER_SIN(FOLDED_ANGLE(psi));
      // The first step has no predecessor to turn from and starts with the reference at zero
      // curvature.
      if (k > 1) FRICTION_SLIDER_TURN(reference, previous, kappa, limit);
      HELIX_BENDING_STRESS_TERM(FRICTION_SLIDER_FORCE(kappa, reference, limit), s.pitch_radius,
                                alpha, psi, s.modulus, friction);
    }
    sf(k) = friction;
    curvs(k) = kappa;
    // Updated last, since the turn test above compares this step with the one before.
    previous = kappa;
  }
  ierr = 0;
}
