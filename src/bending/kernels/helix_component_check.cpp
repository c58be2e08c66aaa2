#include "bending/kernels/helix_component_check.hpp"

#include "bending/kernels/helix_routine_errors.hpp"

#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"

bool HELIX_COMPONENT_EXISTS(int ilay, int iht, int max_type) {
  if (ilay < 1 || ilay > MODEL_SCALARS.nlay) return false;
  const int type = LAYER_DATA.type(ilay);
  return type >= layer_type::HELIX_TENDON && type <= max_type && iht >= 1 &&
         iht <= HELIX_LAYER_DATA.type_count(ilay);
}

bool HELIX_ROUTINE_ARGUMENTS_OK(std::string_view routine, int ilay, int iht, int max_type,
                                int count, std::string_view count_label, int listing_unit) {
  if (!HELIX_COMPONENT_EXISTS(ilay, iht, max_type)) {
    HELIX_ROUTINE_ERROR_HEADING(listing_unit, routine);
    HELIX_COMPONENT_SPECIFICATION_ERROR(listing_unit, ilay, iht);
    return false;
  }
  if (count < 1) {
    HELIX_ROUTINE_ERROR_HEADING(listing_unit, routine);
    HELIX_LOAD_CASE_SPECIFICATION_ERROR(listing_unit, count_label, count);
    return false;
  }
  return true;
}
