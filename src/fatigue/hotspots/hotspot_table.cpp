// Hot-spots of the fatigue element and their printed table.
#include "fatigue/hotspots/hotspot_table.hpp"

#include <algorithm>
#include <cmath>

#include "data/fatigue/fatigue_input_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "model/helix/helix_element_view.hpp"
#include "numerics/kit/angles.hpp"
#include "platform/units.hpp"

namespace {

// Works out where on an element's cross section fatigue is evaluated, and can print those points.
// SET_FATIGUE_HOTSPOTS asks choose for a variant and its size, turns them into NHOT, x2 and x3 of
// the fatigue data, then hands the same variant to print_table, which picks headings and columns
// by it. FATIGUE_HOTSPOT_TABLE does this on the shared FATIGUE_INPUT_DATA. The layer data, the
// stress settings and, for the polar variants, HOTANG and NCIRCHOT must be set beforehand.
enum class Variant { None, Cylinder, EquivalentTube, Plain, Corners };

// choose fills this by position, so the order of the fields matters; a default-made one means no
// hot-spots.
struct Hotspots {
  Variant variant = Variant::None;
  double radius = 0.0;  // polar variants
  double half_h = 0.0;  // corners: half the second and the first dimension
  double half_d = 0.0;
};

// The element component of (iht, ilay), or 0 when there is none in the model.
int component_of(int iht, int ilay) {
  if (iht < 1 || iht > MAX_COMPONENT_TYPES) return 0;
  const int k = HELIX_LAYER_DATA.component(iht, ilay);
  return k >= 1 && k <= MAX_HELIX_COMPONENTS ? k : 0;
}

Hotspots choose(const FatigueInputData& f, int ilay, int iht) {
  const int type = LAYER_DATA.type(ilay);
  if (f.CYLINDER_SWITCH > 0) {
    if (type <= layer_type::HELIX_PITCH) return {};
    return {Variant::Cylinder, LAYER_SECTION_DATA.section(ilay)(layer_section::OUTER_RADIUS)};
  }
  if (type > layer_type::HELIX_RING) return {};
  // Must come before the view is built, so that the view is only asked for a component in the
  // model. component_of takes iht first, the view ilay first.
  if (component_of(iht, ilay) == 0) return {};
  // The tube of the element's outer radius: a pitch layer's elements at their own radius.
  const HelixElementView v = helix_view_with_pitch_layer_element_geometry(ilay, iht);
  const double d = v.d;
  const double h = v.width;
  const int element = v.element_type;
  // Tested before the stress specification, so method 3 wins when both are set.
  if (f.STRESS_METHOD == 3) return {Variant::EquivalentTube, d + v.r_in};
  // Stands before the element type tests, so it holds for every element type.
  if (f.HELIX_STRESS_SPEC > 0) return {Variant::Plain, 0.5 * f.BENDING_DIAMETER};
  if (element == element_type::CIRCULAR || element == element_type::PIPE)
    return {Variant::Plain, 0.5 * d};
  if (element == element_type::RECTANGULAR || element == element_type::GENERAL) {
    if (f.STRESS_METHOD == 1) return {Variant::Corners, 0.0, 0.5 * h, 0.5 * d};
    // With d = 6 and h = 8 the radius is 0.5 * sqrt(36 + 64) = 5, the distance from the centre to
    // the corner (4, 3).
    return {Variant::EquivalentTube, 0.5 * std::sqrt(d * d + h * h)};
  }
  return {};
}

void print_table(const FatigueInputData& f, const Hotspots& spots, int unit) {
  recio::write(unit, R"f((//,5X,'Hotspots for fatigue damage calculation',/,5X,39('-'),/))f");
  if (spots.variant == Variant::Cylinder) {
    recio::write(unit, R"f((5X,'Cylinder layer radius..: ',G12.6,/))f", spots.radius);
  } else if (spots.variant == Variant::EquivalentTube) {
    recio::write(unit, R"f((5X,'Radius of equivalent tube model..: ',G12.6,/))f", spots.radius);
  }
  // Corners do not come from HOTANG, so their table has no angle column.
  if (spots.variant == Variant::Corners) {
    recio::write(unit, R"f((3X,3(2X,A10)))f", "Hotspot   ", "Hotspot   ", "Hotspot   ");
    recio::write(unit, R"f((3X,3(2X,A10),/))f", "number    ", "X2-coord  ", "X3-coord  ");
    for (int i = 1; i <= f.NHOT; ++i)
      recio::write(unit, R"f((5X,I3,7X,2(2X,G10.4)))f", i, f.x2[i - 1], f.x3[i - 1]);
    return;
  }
  recio::write(unit, R"f((3X,4(2X,A10)))f", "Hotspot   ", "Hotspot   ", "Hotspot   ", "Hotspot   ");
  recio::write(unit, R"f((3X,4(2X,A10),/))f", "number    ", " (deg)    ", "X2-coord  ", "X3-coord  ");
  for (int i = 1; i <= f.NHOT; ++i) {
    recio::write(unit, R"f((5X,I3,7X,3(2X,G10.4)))f", i, RAD_TO_DEG_R(f.HOTANG[i - 1]),
                 f.x2[i - 1], f.x3[i - 1]);
  }
}

}  // namespace

void FATIGUE_HOTSPOT_TABLE(int ilay, int iht, int iprint, int listing_unit) {
  SET_FATIGUE_HOTSPOTS(FATIGUE_INPUT_DATA, ilay, iht, iprint, listing_unit);
}

void SET_FATIGUE_HOTSPOTS(FatigueInputData& f, int ilay, int iht, int iprint, int listing_unit) {
  // The layer is range-checked first because choose looks up its type at once.
  const Hotspots spots = ilay >= 1 && ilay <= MAX_LAYERS ? choose(f, ilay, iht) : Hotspots{};
  if (spots.variant == Variant::None) {
    f.NHOT = 0;
  } else if (spots.variant == Variant::Corners) {
    // The four corners whatever the angles.
    const double h = spots.half_h, d = spots.half_d;
    f.NHOT = 4;
    f.x2[0] = h, f.x3[0] = d;
    f.x2[1] = -h, f.x3[1] = d;
    f.x2[2] = h, f.x3[2] = -d;
    f.x2[3] = -h, f.x3[3] = -d;
  } else {
    // A negative count becomes 0, which skips both the loop and the table.
    f.NHOT = std::clamp(f.NCIRCHOT, 0, kMaxFatigueHotspots);
    for (int i = 0; i < f.NHOT; ++i) {
      const float angle = f.HOTANG[static_cast<size_t>(i)];
      f.x2[static_cast<size_t>(i)] = static_cast<double>(std::cos(angle)) * spots.radius;
      f.x3[static_cast<size_t>(i)] = static_cast<double>(std::sin(angle)) * spots.radius;
    }
  }
  // Printing comes last because the table reads back the NHOT, x2 and x3 just stored; a negative
  // unit suppresses it.
  if (iprint == 1 && f.NHOT > 0 && listing_unit >= 0) print_table(f, spots, listing_unit);
}
