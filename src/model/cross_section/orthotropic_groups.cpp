// The orthotropic material groups of the cross-section data.
#include "model/cross_section/cross_section_groups.hpp"

void READ_ORTHOTROPIC_FORMAT_GROUP(CrossSectionReading&, std::string_view keyword) {
  GROUP_NOT_BUILT(keyword);
}

void READ_ORTHOTROPIC_LAYER_GROUP(CrossSectionReading&, std::string_view keyword) {
  GROUP_NOT_BUILT(keyword);
}
