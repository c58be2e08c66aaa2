#include "axisym/layer_elements.hpp"

#include "data/axisym/axisym_model.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "model/layer_elements/cylinder_elements.hpp"
#include "model/layer_elements/layer_stiffness.hpp"
#include "numerics/kit/pi_constants.hpp"

namespace {

namespace ls = layer_section;

// Radial loads of the pressures on the single radial dof of a 3-dof cylinder: the inner
// pressure pushes out at a, the outer one in at b.
void thin_wall_pressures(AxisymModel& am, int l, double a, double b) {
  const LayerSectionData& sd = LAYER_SECTION_DATA;
  double& q = am.QP(am.MRDOF(l));
  q += kTwoPiSingle * (sd.inner_pressure(l) * a - sd.outer_pressure(l) * b);
  if (sd.initial_contact_flag(l) == 1)
    q += kTwoPiSingle *
         (sd.initial_inner_contact_pressure(l) * a - sd.initial_outer_contact_pressure(l) * b);
}

// The same on the inner and outer radial dofs of a 4-dof cylinder.
void thick_wall_pressures(AxisymModel& am, int l, double a, double b) {
  const LayerSectionData& sd = LAYER_SECTION_DATA;
  double& qa = am.QP(am.MRDOF(l));
  double& qb = am.QP(am.MRDOF(l) + 1);
  qa += kTwoPiSingle * sd.inner_pressure(l) * a;
  qb -= kTwoPiSingle * sd.outer_pressure(l) * b;
  if (sd.initial_contact_flag(l) == 1) {
    qa += kTwoPiSingle * sd.initial_inner_contact_pressure(l) * a;
    qb -= kTwoPiSingle * sd.initial_outer_contact_pressure(l) * b;
  }
}

}  // namespace

void CYLINDER_LAYER_ELEMENT(int l, LayerElement& el) {
  AxisymModel& am = AXISYM_MODEL;
  const SectionRecord& s = LAYER_SECTION_DATA.section(l);
  const double a = s(ls::INNER_RADIUS), b = s(ls::OUTER_RADIUS);
  const double e = s(ls::MODULUS), nu = s(ls::POISSON_RATIO);
  const double dt = s(ls::TEMPERATURE_CHANGE), cte = s(ls::THERMAL_EXPANSION);
  const bool thermal = MODEL_SCALARS.NTHERM_CYL > 0;
  el.ndof = CYLINDER_LAYER_STIFFNESS(l, el.ke);
  switch (LAYER_DATA.type(l)) {
    case layer_type::THIN_CYLINDER:
      thin_wall_pressures(am, l, a, b);
      if (thermal) CYL_THIN_THERMAL_LOAD(a, b, e, nu, cte, dt, el.thermal);
      break;
    case layer_type::THICK_CYLINDER:
      thick_wall_pressures(am, l, a, b);
      if (thermal) CYL_THICK_THERMAL_LOAD(a, b, e, nu, cte, dt, el.thermal);
      break;
    case layer_type::THIN_CYLINDER_BEAM:
      thin_wall_pressures(am, l, a, b);
      if (thermal) CYL_BEAM_THERMAL_LOAD(a, b, e, nu, cte, dt, el.thermal);
      break;
    case layer_type::GENERAL_3DOF:
      thin_wall_pressures(am, l, a, b);
      break;
    default:  // orthotropic layers and plies, general 4-dof cylinders
      thick_wall_pressures(am, l, a, b);
  }
  // End cap of the hydrostatic pressures.
  am.QP(am.IADOF) += kPiSingle * (LAYER_SECTION_DATA.inner_pressure(l) * a * a -
                                  LAYER_SECTION_DATA.outer_pressure(l) * b * b);
}
