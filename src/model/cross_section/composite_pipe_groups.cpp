// The composite-pipe groups of the cross-section data.
#include "model/cross_section/cross_section_groups.hpp"

void READ_COMPOSITE_BENDING_MODEL_GROUP(CrossSectionReading&, std::string_view keyword) {
  GROUP_NOT_BUILT(keyword);
}

void READ_COMPOSITE_PIPE_GROUP(CrossSectionReading&, std::string_view keyword) {
  GROUP_NOT_BUILT(keyword);
}
