/*
 * Gives the axial stress or force that pressure causes in a pipe component through the Poisson
 * effect. Both public routines look the component up with poisson_pipe_component, which returns 0
 * for anything that does not qualify, and pass only a positive index on to poisson_stress.
 */
#include "model/helix_pipe_stress.hpp"

#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "model/cylinder_stress.hpp"

namespace {

// The component of type iht of layer ilay when it is a pipe with the Poisson flag, else 0.
int poisson_pipe_component(int ilay, int iht) {
  // The order of the tests matters: each index is checked against the model's count and the array
  // size before it is used to read the next table.
  if (MODEL_SCALARS.poisson_pipe_count < 1) return 0;
  if (ilay < 1 || ilay > MODEL_SCALARS.nlay || ilay > MAX_LAYERS) return 0;
  if (!layer_type::is_helix(LAYER_DATA.type(ilay))) return 0;
  if (iht < 1 || iht > HELIX_LAYER_DATA.type_count(ilay) || iht > MAX_COMPONENT_TYPES) return 0;
  const int k = HELIX_LAYER_DATA.component(iht, ilay);
  // A type whose identifier was never resolved names no component.
  if (k < 1 || k > MAX_HELIX_COMPONENTS) return 0;
  if (HELIX_COMPONENT_DATA.element_type(k) != element_type::PIPE) return 0;
  if (HELIX_COMPONENT_DATA.poisson_flag(k) != 1) return 0;
  return k;
}

// Needs an index that poisson_pipe_component has accepted, as it checks nothing itself. An outer
// diameter of 20 with a wall of 2 gives the radii 10 and 8.
double poisson_stress(int k) {
  const ComponentRecord& c = HELIX_COMPONENT_DATA.record(k);
  const double ro = c(component_field::OUTER_DIAMETER) * 0.5;
  const double ri = ro - c(component_field::WALL_THICKNESS);
  return POISSON_AXIAL_STRESS(ri, ro, c(component_field::POISSON_RATIO),
                              c(component_field::INNER_PRESSURE),
                              c(component_field::OUTER_PRESSURE));
}

}  // namespace

void HELIX_PIPE_ASTRESS(int ilay, int iht, double& s) {
  s = 0.0;
  if (const int k = poisson_pipe_component(ilay, iht); k > 0) s = poisson_stress(k);
}

void HELIX_PIPE_AFORCE(int ilay, int iht, double& s) {
  // Zero is set first, so a layer or type that does not qualify overwrites whatever the caller had
  // in s.
  s = 0.0;
  if (const int k = poisson_pipe_component(ilay, iht); k > 0)
    s = poisson_stress(k) * HELIX_COMPONENT_DATA.record(k)(component_field::AREA);
}
