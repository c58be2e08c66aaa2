// PRINT_HOTSPOT_HEADER: the head of one fatigue result in the listing.
#include <string_view>

#include "data/fatigue/fatigue_input_data.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "fatigue/input/fatigue_parameter_summary.hpp"
#include "fatigue/short_term/helix_fatigue_run.hpp"
#include "framework/number_texts.hpp"
#include "numerics/kit/angles.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

// The slashes put the blank line on the outer side of the rule: before it when it opens the block,
// after it when it closes it.
void rule(int listing_unit, bool opening) {
  recio::write(listing_unit, opening ? R"f((/,5X,50('=')))f" : R"f((5X,50('='),/))f");
}
void integer_line(int listing_unit, std::string_view label, int value) {
  recio::write(listing_unit, R"f((5X,A,A))f", label, full_int_text(value, 4));
}
// Takes radians and prints degrees with three decimals in nine columns, so 1.5708 comes out as
// 90.000.
void angle_line(int listing_unit, std::string_view label, float radians) {
  recio::write(listing_unit, R"f((5X,A,F9.3))f", label, RAD_TO_DEG_R(radians));
}
void geometry_line(int listing_unit, std::string_view geometry) {
  recio::write(listing_unit, R"f((5X,'Helix hotspot geometry........: ',A))f", geometry);
}

constexpr std::string_view kHotspotNumber = "Hotspot number................: ";
constexpr std::string_view kHotspotLocation = "Hotspot location (deg)........: ";

}  // namespace

// The layer, component, position and hot-spot numbers count from 1. The caller must keep ihot and
// ipos within the arrays of the fatigue data: a 0 would turn into a huge index after the cast to
// size_t.
void PRINT_HOTSPOT_HEADER(int icase, int layer, int component, int ipos, int ihot,
                          std::string_view result_id, int listing_unit) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  const bool helix = f.STRESS_METHOD >= 1;
  // Leaves before the first rule, so such a case gets no partial block in the listing.
  if (!helix && f.CYLINDER_SWITCH != 1) return;
  const float hotspot_angle = f.HOTANG[static_cast<size_t>(ihot - 1)];
  // Shared by the helix and cylinder branches. The two literals join into one format, and the
  // slash that ends the first starts the second line.
  const auto coordinates = [&] {
    recio::write(listing_unit,
                 R"f((5X,'Hotspot coordinate, X2........: ',G12.6,/,)f"
                 R"f(5X,'Hotspot coordinate, X3........: ',G12.6))f",
                 f.x2[static_cast<size_t>(ihot - 1)], f.x3[static_cast<size_t>(ihot - 1)]);
  };
  rule(listing_unit, true);
  integer_line(listing_unit, "Layer number..................: ", layer);
  if (helix) {
    integer_line(listing_unit, "Helix component number........: ", component);
    recio::write(listing_unit, R"f((5X,'Helix component...............: ',A))f",
                 FATIGUE_COMPONENT_IDENTIFIER(layer, component));
    const bool helix_model = f.STRESS_METHOD == 1;
    const int k = HELIX_LAYER_DATA.component(component, layer);
    // The component number is range-checked before it is used for the lookup; out of range, the
    // type becomes 0 instead of being read from the table.
    const int type = k >= 1 && k <= MAX_HELIX_COMPONENTS ? HELIX_COMPONENT_DATA.element_type(k) : 0;
    // A tube model takes every section but the circular and pipe ones as an equivalent circle.
    const auto equivalent_circle = [&] {
      geometry_line(listing_unit, "Equivalent circular");
      integer_line(listing_unit, kHotspotNumber, ihot);
      angle_line(listing_unit, kHotspotLocation, hotspot_angle);
    };
    switch (type) {
      case element_type::CIRCULAR:
      case element_type::PIPE:
        geometry_line(listing_unit, "Circular");
        integer_line(listing_unit, kHotspotNumber, ihot);
        angle_line(listing_unit, kHotspotLocation, hotspot_angle);
        break;
      case element_type::RECTANGULAR:
        if (helix_model) {
          geometry_line(listing_unit, "Rectangular");
          integer_line(listing_unit, kHotspotNumber, ihot);
        } else {
          equivalent_circle();
        }
        break;
      case element_type::GENERAL:
      case element_type::RESULTING:
        // Under the helix model these sections get only the hot-spot number, with no geometry or
        // angle line.
        if (helix_model) {
          integer_line(listing_unit, kHotspotNumber, ihot);
        } else {
          equivalent_circle();
        }
        break;
      default: break;
    }
    coordinates();
    if (helix_model)
      angle_line(listing_unit, "Helix location (deg)..........: ", f.hepos[static_cast<size_t>(ipos - 1)]);
    integer_line(listing_unit, "Case number...................: ", icase);
  } else {
    geometry_line(listing_unit, "Circular");
    // Here the location comes before the number, the reverse of the helix branch.
    angle_line(listing_unit, kHotspotLocation, hotspot_angle);
    integer_line(listing_unit, kHotspotNumber, ihot);
    coordinates();
  }
  rule(listing_unit, false);
  recio::write(listing_unit, R"f((/,5X,'ID : ',A,/))f", recio::trim_right(result_id));
}
