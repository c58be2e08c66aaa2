/*
 * Adds pressure and temperature stresses to a caller's running value, each only when the model has
 * such data, so value must be set beforehand.
 */
#include "model/helix/helix_component_section.hpp"

#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/thermal_load_data.hpp"
#include "model/cylinder_stress.hpp"
#include "model/helix_pipe_stress.hpp"

void ADD_POISSON_THERMAL_STRESS(int ilay, int iht, double factor, double& value) {
  if (MODEL_SCALARS.poisson_pipe_count > 0) {
    double s = 0.0;
    HELIX_PIPE_ASTRESS(ilay, iht, s);
    value += factor * s;
  }
  if (MODEL_SCALARS.NTHERM_HELIX > 0) {
    // Turns the type's number within the layer into the component number that indexes the modulus
    // and, with ilay, the thermal data.
    const int k = HELIX_LAYER_DATA.component(iht, ilay);
    const double e = HELIX_COMPONENT_DATA.record(k)(component_field::MODULUS);
    value +=
        factor * THERMAL_STRESS(e, THERMAL_LOAD_DATA.CTE(ilay, k), THERMAL_LOAD_DATA.DT(ilay, k));
  }
}
