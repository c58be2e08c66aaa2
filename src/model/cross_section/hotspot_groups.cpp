// The hot-spot settings of the cross-section data.
#include "model/cross_section/cross_section_groups.hpp"

void READ_HOTSPOT_GROUP(CrossSectionReading&, std::string_view keyword) { GROUP_NOT_BUILT(keyword); }
