/*
 * Fills the table of points on each helix component's section where stresses are evaluated, and
 * prints it on request. The section's element type, together with the choice for general sections,
 * first settles whether it counts as a circle or a rectangle; that decides how the points are
 * placed and which columns are printed. Each component's points are stored before its table is
 * printed, because the printing reads them back from the shared table.
 */
#include "model/helix/helix_hotspots.hpp"

#include <cmath>
#include <string_view>

#include "data/model/helix_component_data.hpp"
#include "data/model/hotspot_data.hpp"
#include "data/model/model_scalars.hpp"
#include "numerics/kit/angles.hpp"
#include "platform/units.hpp"
#include "numerics/kit/pi_constants.hpp"

namespace {

constexpr int kCircular = 1;
constexpr int kRectangular = 2;

// Only general sections heed general_geometry, and any value but 1 makes them rectangular.
int geometry_of(int element, int general_geometry) {
  switch (element) {
    case element_type::CIRCULAR:
    case element_type::PIPE:
      return kCircular;
    case element_type::GENERAL:
      return general_geometry == kCircular ? kCircular : kRectangular;
    default:  // rectangular; a resulting section holds its thickness and width the same way
      return kRectangular;
  }
}

// Point numbers start at 1, so the first lies at 0: with n = 8, point 3 gets 2 pi * 2 / 8, or 90
// degrees.
double angle(int i, int n) { return kTwoPiSingle * static_cast<double>(i - 1) / static_cast<double>(n); }

void print_heading(int unit, int general_geometry) {
  recio::write(unit, "(//,5X,A,/,5X,A,//,5X,A,/,5X,A,//)", "Hot-spots for helix stress calculation",
               "--------------------------------------",
               "Used for stress tabulation and capacity curve calculation",
               general_geometry == kCircular
                   ? "Circular geometry used for elements specified as GENERAL"
                   : "Rectangular geometry used for elements specified as GENERAL");
}

void print_table(int unit, int k, int geometry) {
  const bool circular = geometry == kCircular;
  recio::write(unit, "(/,5X,'Identifier :  ',A,/,5X,'Geometry   :  ',A,/)",
               HELIX_COMPONENT_DATA.identifier(k), circular ? "Circular" : "Rectangular");
  if (circular) {
    recio::write(unit, "(3X,4(2X,A10))", "Hotspot", "Hotspot", "Hotspot", "Hotspot");
    recio::write(unit, "(3X,4(2X,A10))", "number", " (deg)", "X2-coord", "X3-coord");
  } else {
    recio::write(unit, "(3X,3(2X,A10))", "Hotspot", "Hotspot", "Hotspot");
    recio::write(unit, "(3X,3(2X,A10))", "number", "X2-coord", "X3-coord");
  }
  recio::write(unit, "(A)", std::string_view());
  const int n = HOTSPOT_DATA.count(k);
  for (int i = 1; i <= n; ++i) {
    const double x2 = HOTSPOT_DATA.X2(i, k);
    const double x3 = HOTSPOT_DATA.X3(i, k);
    if (circular) {
      // The angle is not stored; it is worked out again with the same function and count that
      // placed the point, so degrees and coordinates agree.
      recio::write(unit, "(5X,I3,7X,3(2X,E10.4))", i, RAD_TO_DEG_D(angle(i, n)), x2, x3);
    } else {
      recio::write(unit, "(5X,I3,7X,2(2X,E10.4))", i, x2, x3);
    }
  }
}

}  // namespace

void HELIX_HOTSPOTS(int circular_count, int general_geometry, int print_level, int listing_unit) {
  const bool print = print_level > 0 && MODEL_SCALARS.capacity_component_count > 0;
  if (print) print_heading(listing_unit, general_geometry);
  for (int k = 1; k <= MODEL_SCALARS.helix_component_count; ++k) {
    const ComponentRecord& f = HELIX_COMPONENT_DATA.record(k);
    const int geometry = geometry_of(HELIX_COMPONENT_DATA.element_type(k), general_geometry);
    if (geometry == kCircular) {
      const double r = f(component_field::RADIAL_SIZE) / 2.0;
      // Entries past the count keep what they held before, so a reader must stop at count(k).
      HOTSPOT_DATA.count(k) = circular_count;
      for (int i = 1; i <= circular_count; ++i) {
        const double theta = angle(i, circular_count);
        HOTSPOT_DATA.X2(i, k) = r * std::cos(theta);
        HOTSPOT_DATA.X3(i, k) = r * std::sin(theta);
      }
    } else {
      const double a = f(component_field::WIDTH) / 2.0;
      const double b = f(component_field::RADIAL_SIZE) / 2.0;
      // Width 12 and radial size 4 give (6, 2), (-6, 2), (6, -2) and (-6, -2). This order is not a
      // walk round the outline, as points 2 and 3 are diagonal opposites.
      const double corners[4][2] = {{a, b}, {-a, b}, {a, -b}, {-a, -b}};
      HOTSPOT_DATA.count(k) = 4;
      for (int i = 1; i <= 4; ++i) {
        HOTSPOT_DATA.X2(i, k) = corners[i - 1][0];
        HOTSPOT_DATA.X3(i, k) = corners[i - 1][1];
      }
    }
    // Skipping the print does not affect the points, which are already stored for this component.
    if (print && f(component_field::STRESS_CAPACITY) > 0.0 &&
        HELIX_COMPONENT_DATA.capacity_curve_flag(k) == 0)
      print_table(listing_unit, k, geometry);
  }
}
