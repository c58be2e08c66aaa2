/*
 * Writes the opening lines of listing blocks, either a layer's number and type or a title, framed
 * by one shared rule of dashes. The type text comes from a switch on the layer's type code.
 */
#include "model/cross_section/layer_echo_header.hpp"

#include <string>

#include "data/model/layer_data.hpp"
#include "platform/units.hpp"

namespace {

// Its 50 dashes fill the A50 fields of both formats, so change them together.
const std::string kRule(50, '-');

}  // namespace

std::string_view LAYER_ECHO_TYPE_TEXT(int layer_type_code) {
  switch (layer_type_code) {
    case layer_type::HELIX_TENDON:
    case layer_type::HELIX_BEAM:
      return "Helix layer";
    case layer_type::HELIX_PITCH:
      return "Helix pitch layer";
    case layer_type::HELIX_CONTACT:
      return "Helix contact layer";
    case layer_type::HELIX_RING:
      return "Helix ring stiffness layer";
    // A new helix code needs its own case, or it is listed as a cylinder.
    default:
      return "Cylinder layer";
  }
}

void WRITE_LAYER_ECHO_HEADER(int listing_unit, int ilay) {
  recio::write(listing_unit,
               R"f((//,5X,A50,/,5X,'Layer number ..............: ',I6,/,5X,'Type of layer..............: ',A,/,5X,A50,//))f",
               kRule, ilay, LAYER_ECHO_TYPE_TEXT(LAYER_DATA.type(ilay)), kRule);
}

void WRITE_ECHO_BANNER(int listing_unit, std::string_view title) {
  recio::write(listing_unit, R"f((//,5X,A50,/,5X,A50,/,5X,A50,//))f", kRule, title, kRule);
}
