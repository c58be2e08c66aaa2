/*
 * Tests the layer number, the layer's type and the component type in that order, and returns the
 * first failure as a sentence for the user.
 */
#include "model/helix/helix_component_choice.hpp"

#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_limits.hpp"
#include "data/model/model_scalars.hpp"

namespace {

std::string layers_taken(int max_type) {
  switch (max_type) {
    case layer_type::HELIX_BEAM: return "a helix tendon or beam layer";
    case layer_type::HELIX_PITCH: return "a helix tendon, beam or pitch layer";
    default: return "a helix layer";
  }
}

}  // namespace

std::string HELIX_COMPONENT_PROBLEM(int ilay, int iht, int max_type) {
  const int nlay = MODEL_SCALARS.nlay;
  // This comes first because the lookups below are indexed by ilay. With five layers, 0 and 6 are
  // refused.
  if (ilay < 1 || ilay > nlay)
    return "The model has no layer " + std::to_string(ilay) + ": its layers are 1 to " +
           std::to_string(nlay);
  const int type = LAYER_DATA.type(ilay);
  // The range test relies on the codes of the accepted helix types lying together from
  // HELIX_TENDON up to max_type.
  if (type < layer_type::HELIX_TENDON || type > max_type)
    return "Layer " + std::to_string(ilay) + " is a " + std::string(layer_type::kind_name(type)) +
           " layer: the analysis takes " + layers_taken(max_type);
  const int types = HELIX_LAYER_DATA.type_count(ilay);
  if (iht < 1 || iht > types)
    return "Layer " + std::to_string(ilay) + " has " + std::to_string(types) +
           (types == 1 ? " component type" : " component types") + ": the group names type " +
           std::to_string(iht);
  return {};
}
