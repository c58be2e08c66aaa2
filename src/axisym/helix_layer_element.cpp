/*
 * Sums the stiffness and loads of a helix layer over its component types into one 3-dof element.
 * Element quantities are computed for a single helix and multiplied by the type's element count on
 * the way in, while HCSTIF keeps the unmultiplied matrix, which the helix printout later uses for
 * component forces.
 */
#include "axisym/layer_elements.hpp"

#include "data/axisym/axisym_model.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/thermal_load_data.hpp"
#include "model/helix/helix_element_view.hpp"
#include "model/layer_elements/helix_elements.hpp"
#include "model/layer_elements/layer_stiffness.hpp"
#include "model/stiffness_forms.hpp"
#include "numerics/kit/pi_constants.hpp"

namespace {
namespace cf = component_field;
}  // namespace

// The arrays of el are added to with +=, so el must arrive zeroed, as its default initialisers
// leave it.
void HELIX_LAYER_ELEMENT(int l, LayerElement& el) {
  AxisymModel& am = AXISYM_MODEL;
  el.ndof = 3;
  for (int t = 1; t <= HELIX_LAYER_DATA.type_count(l); ++t) {
    const HelixElementView v = helix_stiffness_view_with_pitch_layer_element_geometry(l, t);
    const int k = v.component;
    const ComponentRecord& rec = HELIX_COMPONENT_DATA.record(k);
    const double n_t = v.nht;
    const double r = v.rc;
    const double alpha = v.alpha;
    const double ea = v.area * v.e;

    // first_type_number maps a type to its column: with first number 4, type 2 fills column 5.
    double* k3 = &am.HCSTIF(1, HELIX_LAYER_DATA.first_type_number(l) + t - 1);
    HELIX_TYPE_STIFFNESS(l, t, k3);
    for (int i = 0; i < 9; ++i) el.ke[i] += n_t * k3[i];

    if (v.element_type == element_type::PIPE) {
      const double r_o = rec(cf::OUTER_DIAMETER) * 0.5;
      const double r_i = r_o - rec(cf::WALL_THICKNESS);
      const double p_i = rec(cf::INNER_PRESSURE), p_o = rec(cf::OUTER_PRESSURE);
      // End-cap force: inner pressure on the bore minus outer pressure on the full section, so p_i
      // 2, p_o 0 and r_i 3 give 18 pi per element.
      am.QP(am.IADOF) += kPiSingle * (p_i * r_i * r_i - p_o * r_o * r_o) * n_t;
      if (HELIX_COMPONENT_DATA.poisson_flag(k) == 1) {
        double q[3];
        HELIX_POISSON_LOAD(r, alpha, r_i, r_o, rec(cf::POISSON_RATIO), p_i, p_o, q);
        for (int i = 0; i < 3; ++i) el.poisson[i] += n_t * q[i];
      }
    }
    if (MODEL_SCALARS.NTHERM_HELIX > 0) {
      double q[3];
      HELIX_FORCE_LOAD(r, alpha, ea, THERMAL_LOAD_DATA.CTE(l, k), THERMAL_LOAD_DATA.DT(l, k), q);
      for (int i = 0; i < 3; ++i) el.thermal[i] += n_t * q[i];
    }
  }
  if (LAYER_DATA.ring_flag(l) == 1)
    el.ke[0] += CIRC_TO_RADIAL_STIFFNESS(LAYER_DATA.geometry(l)(layer_geom::RING_STIFFNESS));
}
