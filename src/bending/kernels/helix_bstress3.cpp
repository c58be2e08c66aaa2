#include <algorithm>

#include "bending/kernels/helix_bending_kernels.hpp"
#include "bending/kernels/helix_component_check.hpp"
#include "bending/kernels/helix_routine_errors.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_limits.hpp"
#include "data/model/model_scalars.hpp"
#include "model/helix/helix_component_section.hpp"
#include "model/helix/helix_element_view.hpp"
#include "model/helix_bending_stress.hpp"
#include "model/helix_friction_stress.hpp"
#include "model/helix_step_angles.hpp"
#include "numerics/kit/angles.hpp"
#include "numerics/kit/pi_constants.hpp"
#include "platform/array1.hpp"
#include "platform/stop_request.hpp"

namespace {

// Whether the friction capacity of layer ilay stops growing beyond pi/3 from the neutral
// point: layer 1 when it is a contact layer of three elements (FRICTION_CAP_FLAG).
bool friction_capped(int ilay) { return ilay == 1 && MODEL_SCALARS.FRICTION_CAP_FLAG == 1; }

// The pass over the steps; angle(k, kappa) gives the element's angle of step k (1-based) and
// its curvature, own is the angle at a step without curvature.
template <class StepAngle>
void bstress3_pass(int nt, int ilay, int iht, int ifric, const double* pfric, double* psb1,
                   double* psb2, double* psf, double x2, double x3, const ElementAngle& own,
                   StepAngle angle) {
  recio::Vec1View<const double> fric(pfric, nt);
  recio::Vec1View<double> sb1(psb1, nt), sb2(psb2, nt), sf(psf, nt);
  // Pitch, contact and ring layers give their elements a lay angle and radius of their own.
  const HelixElementView s = helix_view_with_element_geometry(ilay, iht);
  // One pass: the bending stress parts (HELIX_BSTRESS_POSITIONS) and the friction stress
  // (HELIX_FRICTION_STRESS or its capped form) of each step from one angle of the element.
  const HelixBendingFactors bending(s.alpha, s.e, x2, x3);
  HelixFrictionSteps friction(friction_capped(ilay), s.alpha, s.area, s.e, s.rc);
  // The angles of a block of steps first, so that their trigonometric calls follow one
  // another instead of waiting each for the stress formulas of the step before.
  constexpr int kBlock = 64;
  ElementAngle plane[kBlock];
  double kappa[kBlock];
  for (int first = 1; first <= nt; first += kBlock) {
    recio::check_stop_request();
    const int m = std::min(kBlock, nt - first + 1);
    for (int j = 0; j < m; ++j) plane[j] = angle(first + j, kappa[j]);
    for (int j = 0; j < m; ++j) {
      const int k = first + j;
      const ElementAngle& at = kappa[j] > 0.0 ? plane[j] : own;
      bending.pair(kappa[j], at.cos_phi, at.sin_phi, sb1(k), sb2(k));
      sf(k) = ifric == 0 ? 0.0 : friction.next(kappa[j], plane[j], fric(k));
    }
  }
}

}  // namespace

void HELIX_BSTRESS3(int nt, const double* pk2, const double* pk3, double x2, double x3,
                    double hpos, int ilay, int iht, int ifric, const double* pfric, double* psb1,
                    double* psb2, double* psf, int listing_unit, int& ierr) {
  if (!HELIX_ROUTINE_ARGUMENTS_OK("HELIX_BSTRESS3", ilay, iht, layer_type::HELIX_RING, nt,
                                  kTimeStepCountLabel, listing_unit)) {
    ierr = -1;
    return;
  }
  recio::Vec1View<const double> k2(pk2, nt), k3(pk3, nt);
  HelixStepAngles angles(ANGLE_WRAP_2PI_D(hpos));
  bstress3_pass(nt, ilay, iht, ifric, pfric, psb1, psb2, psf, x2, x3, angles.own(),
                [&](int k, double& kappa) { return angles.next(k2(k), k3(k), kappa); });
  ierr = 0;
}

void HELIX_BSTRESS3(int nt, const CurvatureDirections& directions, double x2, double x3,
                    double hpos, int ilay, int iht, int ifric, const double* pfric, double* psb1,
                    double* psb2, double* psf, int listing_unit, int& ierr) {
  if (!HELIX_ROUTINE_ARGUMENTS_OK("HELIX_BSTRESS3", ilay, iht, layer_type::HELIX_RING, nt,
                                  kTimeStepCountLabel, listing_unit)) {
    ierr = -1;
    return;
  }
  HelixDirectionStepAngles angles(ANGLE_WRAP_2PI_D(hpos), directions);
  bstress3_pass(nt, ilay, iht, ifric, pfric, psb1, psb2, psf, x2, x3, angles.own(),
                [&](int k, double& kappa) {
                  return angles.next(static_cast<size_t>(k - 1), kappa);
                });
  ierr = 0;
}

double SLIP_CURVATURE_FACTOR(int ilay) {
  return friction_capped(ilay) ? kThirdPiSingle : kHalfPiSingle;
}
