#include "model/cross_section/model_value_uses.hpp"

#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"

namespace {

using reader::ValueReader;

// Why the part of the model that reads a value is not there (layer: the layer the value is
// given to); empty when it is.
std::string part_missing(ValueReader part, int layer) {
  const auto layer_is = [&] {
    return "layer " + std::to_string(layer) + " is a " +
           layer_type::kind_name(LAYER_DATA.type(layer)) + " layer";
  };
  switch (part) {
    case ValueReader::CylinderLayer:
      if (!layer_type::is_helix(LAYER_DATA.type(layer))) return {};
      return layer_is() + ", not a cylinder layer";
    case ValueReader::NeighbourContactLayer: {
      // Only the elements of a ring (contact and ring stiffness layers) press on their
      // neighbours.
      const int type = LAYER_DATA.type(layer);
      if (type == layer_type::HELIX_CONTACT || type == layer_type::HELIX_RING) return {};
      return layer_is() + ", without contact forces between neighbouring elements";
    }
    case ValueReader::HelixLayers:
      return MODEL_SCALARS.nhlay == 0 ? "the model has no helix layer" : "";
    case ValueReader::CompositePipe:
      return MODEL_SCALARS.composite_pipe_count == 0 ? "the model has no composite pipe" : "";
    case ValueReader::Any:
    case ValueReader::HelixModelOfGivenForce:
    case ValueReader::OutOfPlanePlyStress:
    case ValueReader::CurvedFunctionalState:
      break;
  }
  return {};
}

}  // namespace

std::string WHY_MODEL_VALUE_NOT_USED(reader::GivenValue value, int ilay, const reader::RunValueUses& run) {
  return reader::WHY_NOT_USED(value, run, part_missing(reader::NEEDS_OF(value).read_by, ilay));
}
