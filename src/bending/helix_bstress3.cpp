#include <algorithm>

#include "bending/helix_bending_kernels.hpp"
#include "bending/helix_routine_errors.hpp"
#include "data/model/model_limits.hpp"
#include "model/helix/helix_element_section.hpp"
#include "model/helix_bending_stress.hpp"
#include "model/helix_friction_stress.hpp"
#include "numerics/kit/angles.hpp"

void HELIX_BSTRESS3(int nt, const double* curv2, const double* curv3, double x2, double x3,
                    double hpos, int ilay, int iht, int ifric, const double* fric, double* sb1,
                    double* sb2, double* sf, int lunit, int& ierr) {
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
  const HelixElementSection s =
      HELIX_ELEMENT_SECTION(ilay, iht, OwnElementGeometry::PitchContactRingLayers);
  const double position = ANGLE_WRAP_2PI_D(hpos);
  HELIX_BSTRESS_POSITIONS(nt, curv2, curv3, s.lay_angle, s.modulus, x2, x3, position, sb1, sb2);
  if (ifric == 0) {
    std::fill(sf, sf + nt, 0.0);
  } else if (FRICTION_CAPPED(ilay)) {
    HELIX_FRICTION_STRESS_CAPPED(nt, curv2, curv3, fric, s.lay_angle, s.area, s.modulus,
                                 s.pitch_radius, position, sf);
  } else {
    HELIX_FRICTION_STRESS(nt, curv2, curv3, fric, s.lay_angle, s.area, s.modulus,
                          s.pitch_radius, position, sf);
  }
  ierr = 0;
}

double SLIP_CURVATURE_FACTOR(int ilay) {
  return FRICTION_CAPPED(ilay) ? 1.0471975803375244 : 1.5707963705062866;
}
