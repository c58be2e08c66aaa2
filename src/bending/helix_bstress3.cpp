#include <algorithm>

#include "bending/helix_bending_kernels.hpp"
#include "bending/helix_routine_errors.hpp"
#include "data/model/model_limits.hpp"
#include "model/helix/helix_element_section.hpp"
#include "model/helix_bending_stress.hpp"
#include "model/helix_friction_stress.hpp"
#include "model/helix_step_angles.hpp"
#include "numerics/kit/angles.hpp"
#include "platform/array1.hpp"

void HELIX_BSTRESS3(int nt, const double* pk2, const double* pk3, double x2, double x3,
                    double hpos, int ilay, int iht, int ifric, const double* pfric, double* psb1,
                    double* psb2, double* psf, int lunit, int& ierr) {
  if (!HELIX_COMPONENT_EXISTS(ilay, iht, layer_type::HELIX_RING)) {
    HELIX_ROUTINE_ERROR_HEADING(lunit, "HELIX_BSTRESS3");
    HELIX_COMPONENT_SPECIFICATION_ERROR(lunit, ilay, iht);
    ierr = -1;
    return;
  }
  if (nt < 1) {
    HELIX_ROUTINE_ERROR_HEADING(lunit, "HELIX_BSTRESS3");
    HELIX_LOAD_CASE_SPECIFICATION_ERROR(lunit, kTimeStepCountLabel, nt);
    ierr = -1;
    return;
  }
  recio::Vec1View<const double> k2(pk2, nt), k3(pk3, nt), fric(pfric, nt);
  recio::Vec1View<double> sb1(psb1, nt), sb2(psb2, nt), sf(psf, nt);
  const HelixElementSection s =
      HELIX_ELEMENT_SECTION(ilay, iht, OwnElementGeometry::PitchContactRingLayers);
  // One pass: the bending stress parts (HELIX_BSTRESS_POSITIONS) and the friction stress
  // (HELIX_FRICTION_STRESS or its capped form) of each step from one angle of the element.
  HelixStepAngles angles(ANGLE_WRAP_2PI_D(hpos));
  const HelixBendingFactors bending(s.lay_angle, s.modulus, x2, x3);
  HelixFrictionSteps friction(FRICTION_CAPPED(ilay), s.lay_angle, s.area, s.modulus,
                              s.pitch_radius);
  // The angles of a block of steps first, so that their trigonometric calls follow one
  // another instead of waiting each for the stress formulas of the step before.
  constexpr int kBlock = 64;
  ElementAngle plane[kBlock];
  double kappa[kBlock];
  for (int first = 1; first <= nt; first += kBlock) {
    const int m = std::min(kBlock, nt - first + 1);
    for (int j = 0; j < m; ++j) plane[j] = angles.next(k2(first + j), k3(first + j), kappa[j]);
    for (int j = 0; j < m; ++j) {
      const int k = first + j;
      const ElementAngle& at = kappa[j] > 0.0 ? plane[j] : angles.own();
      bending.pair(kappa[j], at.cos_phi, at.sin_phi, sb1(k), sb2(k));
      sf(k) = ifric == 0 ? 0.0 : friction.next(kappa[j], plane[j], fric(k));
    }
  }
  ierr = 0;
}

double SLIP_CURVATURE_FACTOR(int ilay) {
  return FRICTION_CAPPED(ilay) ? 1.0471975803375244 : 1.5707963705062866;
}
