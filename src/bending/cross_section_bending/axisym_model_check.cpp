/*
 * Lets an analysis stop early with a message unless AXISYM_MODEL has an NDOF of at least 1.
 */
#include "bending/cross_section_bending/axisym_model_check.hpp"

#include "data/axisym/axisym_model.hpp"
#include "platform/units.hpp"

bool AXISYM_MODEL_BUILT(int listing_unit) {
  if (AXISYM_MODEL.NDOF >= 1) return true;
  recio::write(listing_unit, R"f((/,5X,A))f", "The axi-symmetric analysis has not been run");
  return false;
}
