#include <algorithm>
#include <cmath>

#include "bending/kernels/helix_bending_kernels.hpp"
#include "bending/kernels/helix_component_check.hpp"
#include "bending/kernels/helix_routine_errors.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_limits.hpp"
#include "model/helix/helix_component_section.hpp"
#include "model/helix/helix_element_view.hpp"
#include "model/helix_bending_stress.hpp"
#include "model/helix_friction_stress.hpp"
#include "model/helix_step_angles.hpp"
#include "numerics/kit/angles.hpp"
#include "platform/array1.hpp"
#include "platform/stop_request.hpp"

void HELIX_BSTRESS(int nt, const double* pk2, const double* pk3, double x2, double x3,
                   double& hpos, int ilay, int iht, int ifric, const double* pfric, double* psb,
                   double* psf, double* pcurvs, double* pcaxis, int listing_unit, int& ierr) {
  if (!HELIX_ROUTINE_ARGUMENTS_OK("HELIX_BSTRESS", ilay, iht, layer_type::HELIX_PITCH, nt,
                                  kLoadCaseCountLabel, listing_unit)) {
    ierr = -1;
    return;
  }
  recio::Vec1View<const double> k2(pk2, nt), k3(pk3, nt), fric(pfric, nt);
  recio::Vec1View<double> sb(psb, nt), sf(psf, nt), curvs(pcurvs, nt), caxis(pcaxis, nt);
  // A pitch layer gives its elements a lay angle and radius of their own.
  const HelixElementView s = helix_view_with_pitch_layer_element_geometry(ilay, iht);
  const double alpha = s.alpha;
  hpos = ANGLE_WRAP_2PI_D(hpos);
  const double c = std::cos(alpha);
  // Slip curvature per unit friction at the neutral axis.
  const double c0 = 1.0 / (c * c * std::sin(std::fabs(alpha)) * s.area * s.e);
  HelixSignedStepAngles angles(hpos);
  const HelixBendingFactors bending(alpha, s.e, x2, x3);
  const HelixStickStressFactor stick(s.rc, alpha, s.e);
  double reference = 0.0;  // signed curvature at which the friction is zero
  double previous = 0.0;   // signed curvature of the step before
  // The angles of a block of steps first, so that their trigonometric calls follow one
  // another instead of waiting each for the stress formulas of the step before.
  constexpr int kBlock = 64;
  ElementAngle plane[kBlock];
  double kappa[kBlock], axis[kBlock];
  for (int first = 1; first <= nt; first += kBlock) {
    recio::check_stop_request();
    const int m = std::min(kBlock, nt - first + 1);
    for (int j = 0; j < m; ++j) {
      plane[j] = angles.next(k2(first + j), k3(first + j), kappa[j]);
      axis[j] = angles.theta();
    }
    for (int j = 0; j < m; ++j) {
      const int k = first + j;
      // At a step without curvature the friction keeps the plane of the last step with one
      // (and its slip memory); the bending formula takes the element's own position.
      const ElementAngle& at = kappa[j] != 0.0 ? plane[j] : angles.own();
      caxis(k) = kappa[j] != 0.0 ? axis[j] : 0.0;
      sb(k) = bending.stress(kappa[j], at.cos_phi, at.sin_phi);
      double friction = 0.0;
      if (ifric > 0) {
        const double limit = fric(k) * c0 * plane[j].folded_over_sin;
        if (k > 1) FRICTION_SLIDER_TURN(reference, previous, kappa[j], limit);
        friction =
            stick.stress(FRICTION_SLIDER_FORCE(kappa[j], reference, limit), plane[j].sin_phi);
      }
      sf(k) = friction;
      curvs(k) = kappa[j];
      previous = kappa[j];
    }
  }
  ierr = 0;
}
