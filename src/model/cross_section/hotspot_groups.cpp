// The hot-spot settings of the cross-section data: the number of hot-spots on the outline of
// circular sections, and the geometry taken for general elements.
#include <string>

#include "data/model/model_limits.hpp"
#include "model/cross_section/cross_section_groups.hpp"

void READ_HOTSPOT_GROUP(CrossSectionReading& r, std::string_view keyword) {
  if (keyword == "GENERAL HELIX ELEMENT CIRCULAR HOTSPOTS") {
    r.general_hotspot_geometry = 1;
  } else if (keyword == "GENERAL HELIX ELEMENT RECTANGULAR HOTSPOTS") {
    r.general_hotspot_geometry = 2;
  } else {
    r.in.next();
    int count = 0;
    r.in.values({"number of hot-spots"}, count);
    reader::check_bound(count >= 1 && count <= MAX_HOTSPOTS, "number of hot-spots", count,
                        "from 1 to " + std::to_string(MAX_HOTSPOTS));
    r.circular_hotspot_count = count;
  }
}
