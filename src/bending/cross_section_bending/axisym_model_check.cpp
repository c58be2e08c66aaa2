#include "bending/cross_section_bending/axisym_model_check.hpp"

#include "data/axisym/axisym_model.hpp"
#include "platform/units.hpp"

bool AXISYM_MODEL_BUILT(int lunit) {
  if (AXISYM_MODEL.NDOF >= 1) return true;
  recio::write(lunit, R"f((/,5X,A))f", "The axi-symmetric analysis has not been run");
  return false;
}
