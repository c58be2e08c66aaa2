/*
 * Collects the pressure, Poisson and thermal loads of one layer from the global model data.
 * LAYER_LOADS clears the result and then takes either the cylinder or the helix path. Pressure
 * loads are appended one by one in a fixed order, while Poisson and thermal loads are summed into
 * vectors. The element formulas come from the cylinder and helix functions; this code chooses
 * among them, applies the flags and multiplies helix loads by the number of elements.
 */
#include "model/layer_elements/layer_loads.hpp"

#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/thermal_load_data.hpp"
#include "model/helix/helix_element_view.hpp"
#include "model/layer_elements/cylinder_elements.hpp"
#include "model/layer_elements/helix_elements.hpp"
#include "numerics/kit/pi_constants.hpp"

namespace {

namespace ls = layer_section;
namespace cf = component_field;

// Nothing is merged, so one dof may appear several times. The count is not tested against
// MAX_PRESSURE_LOADS: a cylinder adds at most five entries, and a helix layer at most one per
// component type.
void add_pressure(LayerLoads& loads, int dof, double value) {
  loads.pressure[loads.pressure_count++] = {dof, value};
}

// A 3-dof cylinder's pressures on its single radial dof: the inner pressure pushes out at a,
// the outer one in at b.
void thin_wall_pressures(LayerLoads& loads, int l, double a, double b) {
  const LayerSectionData& sd = LAYER_SECTION_DATA;
  // Pressure times circumference, positive outwards. With 10 at a = 0.1 and 2 at b = 0.11 the load
  // is 2 pi (1 - 0.22), about 4.9.
  add_pressure(loads, 1, kTwoPiSingle * (sd.inner_pressure(l) * a - sd.outer_pressure(l) * b));
  if (sd.initial_contact_flag(l) == 1)
    add_pressure(loads, 1, kTwoPiSingle * (sd.initial_inner_contact_pressure(l) * a -
                                           sd.initial_outer_contact_pressure(l) * b));
}

// The same on the inner and outer radial dofs of a 4-dof cylinder.
void thick_wall_pressures(LayerLoads& loads, int l, double a, double b) {
  const LayerSectionData& sd = LAYER_SECTION_DATA;
  add_pressure(loads, 1, kTwoPiSingle * sd.inner_pressure(l) * a);
  add_pressure(loads, 2, -(kTwoPiSingle * sd.outer_pressure(l) * b));
  // Contact pressures stay separate entries after the hydrostatic ones, which keeps the order of
  // addition, and they do not enter the end cap.
  if (sd.initial_contact_flag(l) == 1) {
    add_pressure(loads, 1, kTwoPiSingle * sd.initial_inner_contact_pressure(l) * a);
    add_pressure(loads, 2, -(kTwoPiSingle * sd.initial_outer_contact_pressure(l) * b));
  }
}

// The switch must set ndof before the end cap is added, because the axial dof is taken as ndof -
// 1: 2 of 3 for a single radial dof, 3 of 4 for two.
void cylinder_loads(int l, LayerLoads& loads) {
  const SectionRecord& s = LAYER_SECTION_DATA.section(l);
  const double a = s(ls::INNER_RADIUS), b = s(ls::OUTER_RADIUS);
  const double e = s(ls::MODULUS), nu = s(ls::POISSON_RATIO);
  const double dt = s(ls::TEMPERATURE_CHANGE), cte = s(ls::THERMAL_EXPANSION);
  // The count belongs to the whole model, so once it is positive this layer's own temperature
  // change and expansion coefficient are used, whatever they hold.
  const bool thermal = MODEL_SCALARS.NTHERM_CYL > 0;
  switch (LAYER_DATA.type(l)) {
    case layer_type::THIN_CYLINDER:
      loads.ndof = 3;
      thin_wall_pressures(loads, l, a, b);
      if (thermal) CYL_THIN_THERMAL_LOAD(a, b, e, nu, cte, dt, loads.thermal);
      break;
    case layer_type::THICK_CYLINDER:
      loads.ndof = 4;
      thick_wall_pressures(loads, l, a, b);
      if (thermal) CYL_THICK_THERMAL_LOAD(a, b, e, nu, cte, dt, loads.thermal);
      break;
    case layer_type::THIN_CYLINDER_BEAM:
      loads.ndof = 3;
      thin_wall_pressures(loads, l, a, b);
      // This call also writes the fourth thermal entry, as zero.
      if (thermal) CYL_BEAM_THERMAL_LOAD(a, b, e, nu, cte, dt, loads.thermal);
      break;
    case layer_type::GENERAL_3DOF:
      loads.ndof = 3;
      thin_wall_pressures(loads, l, a, b);
      break;
    // No thermal load is formed here, nor for GENERAL_3DOF above, so the vector keeps its zeros.
    default:  // orthotropic layers and plies, general 4-dof cylinders
      loads.ndof = 4;
      thick_wall_pressures(loads, l, a, b);
  }
  // The end cap of the hydrostatic pressures.
  add_pressure(loads, loads.ndof - 1,
               kPiSingle * (LAYER_SECTION_DATA.inner_pressure(l) * a * a -
                            LAYER_SECTION_DATA.outer_pressure(l) * b * b));
}

// Per component type, n_t times the loads of one element at the place of its stiffness.
void helix_loads(int l, LayerLoads& loads) {
  loads.ndof = 3;
  for (int t = 1; t <= HELIX_LAYER_DATA.type_count(l); ++t) {
    // HELIX_TYPE_STIFFNESS uses the same view, so loads and stiffness share one radius and lay
    // angle; changing only one of them would break that match.
    const HelixElementView v = helix_stiffness_view_with_pitch_layer_element_geometry(l, t);
    const int k = v.component;
    const ComponentRecord& rec = HELIX_COMPONENT_DATA.record(k);
    const double n_t = v.nht;
    if (v.element_type == element_type::PIPE) {
      const double r_o = rec(cf::OUTER_DIAMETER) * 0.5;
      const double r_i = r_o - rec(cf::WALL_THICKNESS);
      const double p_i = rec(cf::INNER_PRESSURE), p_o = rec(cf::OUTER_PRESSURE);
      // The end cap acts on the axial dof and uses the element's own bore and outer radius, not
      // the layer's: p_i = 20, r_i = 5 and p_o = 0 give 500 pi for each element.
      add_pressure(loads, 2, kPiSingle * (p_i * r_i * r_i - p_o * r_o * r_o) * n_t);
      if (HELIX_COMPONENT_DATA.poisson_flag(k) == 1) {
        double q[3];
        HELIX_POISSON_LOAD(v.rc, v.alpha, r_i, r_o, rec(cf::POISSON_RATIO), p_i, p_o, q);
        for (int i = 0; i < 3; ++i) loads.poisson[i] += n_t * q[i];
      }
    }
    if (MODEL_SCALARS.NTHERM_HELIX > 0) {
      double q[3];
      // The axial force EA cte dt uses the expansion and temperature stored for this layer and
      // component, so types in one layer may differ.
      HELIX_FORCE_LOAD(v.rc, v.alpha, v.area * v.e, THERMAL_LOAD_DATA.CTE(l, k),
                       THERMAL_LOAD_DATA.DT(l, k), q);
      for (int i = 0; i < 3; ++i) loads.thermal[i] += n_t * q[i];
    }
  }
}

}  // namespace

void LAYER_LOADS(int l, LayerLoads& loads) {
  // The reset is needed because the helpers append to the pressure list and add to the vectors; a
  // reused object would otherwise carry over earlier loads.
  loads = LayerLoads{};
  if (layer_type::is_helix(LAYER_DATA.type(l)))
    helix_loads(l, loads);
  else
    cylinder_loads(l, loads);
}
