/*
 * Checks layer, component type and count ahead of a helix stress calculation. The component tests
 * all rest on HELIX_COMPONENT_PROBLEM, where an empty text means a usable component, and differ in
 * the highest layer type they admit.
 */
#include "bending/kernels/helix_component_check.hpp"

#include "bending/bending_analyses.hpp"
#include "bending/kernels/helix_routine_errors.hpp"
#include "data/model/model_limits.hpp"
#include "model/helix/helix_component_choice.hpp"

bool HELIX_COMPONENT_EXISTS(int ilay, int iht, int max_type) {
  return HELIX_COMPONENT_PROBLEM(ilay, iht, max_type).empty();
}

std::string HELIX_BENDING_COMPONENT_PROBLEM(int ilay, int iht) {
  return HELIX_COMPONENT_PROBLEM(ilay, iht, layer_type::HELIX_PITCH);
}

std::string HELIX_BITUMEN_BENDING_COMPONENT_PROBLEM(int ilay, int iht) {
  return HELIX_COMPONENT_PROBLEM(ilay, iht, layer_type::HELIX_BEAM);
}

// The component is tested first, so when the count is wrong too, only the component group is
// written.
bool HELIX_ROUTINE_ARGUMENTS_OK(std::string_view routine, int ilay, int iht, int max_type,
                                int count, std::string_view count_label, int listing_unit) {
  if (!HELIX_COMPONENT_EXISTS(ilay, iht, max_type)) {
    HELIX_ROUTINE_ERROR_HEADING(listing_unit, routine);
    HELIX_COMPONENT_SPECIFICATION_ERROR(listing_unit, ilay, iht);
    return false;
  }
  // A count of 0 is refused too, so a kernel past this check has at least one step.
  if (count < 1) {
    HELIX_ROUTINE_ERROR_HEADING(listing_unit, routine);
    HELIX_LOAD_CASE_SPECIFICATION_ERROR(listing_unit, count_label, count);
    return false;
  }
  return true;
}
