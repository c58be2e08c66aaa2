/*
 * Compares the radii of neighbouring layers, then works out how much of its circle each helix
 * layer fills, and reports each excess as a warning block. The fill adds up the half angles of the
 * elements, found by one rule for round sections and by another for the rest. The figures are read
 * from the shared model data, so the derived radii and lay angles must be in place before the
 * call.
 */
#include "model/cross_section/layer_geometry_warnings.hpp"

#include <algorithm>
#include <cmath>

#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "numerics/kit/pi_constants.hpp"
#include "platform/units.hpp"

namespace {

// Component types are numbered within their layer, so the record is found through the component
// number stored for the type.
const ComponentRecord& element_record(int iht, int ilay) {
  return HELIX_COMPONENT_DATA.record(HELIX_LAYER_DATA.component(iht, ilay));
}

bool is_round(int iht, int ilay) {
  const int type = HELIX_COMPONENT_DATA.element_type(HELIX_LAYER_DATA.component(iht, ilay));
  return type == element_type::CIRCULAR || type == element_type::PIPE;
}

// Half the angle around the pipe's axis that one element spans on a pitch circle of radius
// r at lay angle alpha. Round elements of diameter d touch their neighbours when their centres
// lie this far apart on the circle: the radius of the closed ring of n elements at lay angle
// alpha is (d/2) sqrt(1 + cot^2(pi/n) / cos^2 alpha), and this angle is pi/n solved from it. An
// element larger than the circle spans half of it. Other sections span their width w across
// the lay, an arc of w / cos alpha.
double round_half_angle(double d, double r, double alpha) {
  const double c = std::cos(alpha);
  const double t = std::tan(alpha);
  // With d = 10, r = 10 and alpha = 0, s is 0.5 and the half angle 30 degrees, so six elements
  // close the ring.
  const double s = (d / 2.0) / (c * std::sqrt(r * r + (d / 2.0) * (d / 2.0) * t * t));
  // s reaches 1 when d/2 reaches r, at any lay angle; asin has no value beyond that.
  return s >= 1.0 ? kPiDouble / 2.0 : std::asin(s);
}

double arc_half_angle(double w, double r, double alpha) {
  // A width of 10 at r = 10 and a lay angle of 60 degrees gives 10 / (2 * 10 * 0.5) = 1 radian.
  // The cap at pi stops one element from counting as more than a full circle.
  return std::min(w / (2.0 * r * std::cos(alpha)), kPiDouble);
}

bool is_ring(int ilay) {
  const int type = LAYER_DATA.type(ilay);
  return type == layer_type::HELIX_CONTACT || type == layer_type::HELIX_RING;
}

void write_overlap(const reader::MessageUnits& units, int ilay, double inner, int below,
                   double outer) {
  units.screen_first([&](int unit) {
    recio::write(unit,
                 R"f((/,5X,'** Warning in routine READ_CROSS_SECTION **',/,)f"
                 R"f(5X,'Layers overlap: a layer begins inside the layer below it',/,)f"
                 R"f(5X,'Layer number.........................: ',I5,/,)f"
                 R"f(5X,'Inner radius of the layer............: ',G12.6,/,)f"
                 R"f(5X,'Layer below..........................: ',I5,/,)f"
                 R"f(5X,'Outer radius of the layer below......: ',G12.6,/))f",
                 ilay, inner, below, outer);
  });
}

void write_misfit(const reader::MessageUnits& units, int ilay, int elements, int fitting,
                  double fill) {
  units.screen_first([&](int unit) {
    recio::write(unit,
                 R"f((/,5X,'** Warning in routine READ_CROSS_SECTION **',/,)f"
                 R"f(5X,'Helix elements do not fit round their circle',/,)f"
                 R"f(5X,'Layer number.........................: ',I5,/,)f"
                 R"f(5X,'Elements of the layer................: ',I10,/,)f"
                 R"f(5X,'Elements of this mix that fit........: ',I10,/,)f"
                 R"f(5X,'Share of the circle they take (%)....: ',F12.1,/))f",
                 ilay, elements, fitting, 100.0 * fill);
  });
}

}  // namespace

LayerExtent LAYER_EXTENT(int ilay) {
  if (!layer_type::is_helix(LAYER_DATA.type(ilay))) {
    const SectionRecord& s = LAYER_SECTION_DATA.section(ilay);
    return {s(layer_section::INNER_RADIUS), s(layer_section::OUTER_RADIUS)};
  }
  // The first type replaces both start values. A layer without types would keep them, and the
  // overlap test then stays false.
  LayerExtent extent{HUGE_VAL, -HUGE_VAL};
  for (int iht = 1; iht <= HELIX_LAYER_DATA.type_count(ilay); ++iht) {
    const double rin = HELIX_LAYER_DATA.inner_radius(iht, ilay);
    extent.inner = std::min(extent.inner, rin);
    // The smallest inner and the largest outer radius may come from different types.
    extent.outer = std::max(extent.outer, rin + element_record(iht, ilay)(component_field::RADIAL_SIZE));
  }
  return extent;
}

double HELIX_LAYER_FILL(int ilay) {
  const bool ring = is_ring(ilay);
  double half_angles = 0.0;
  for (int iht = 1; iht <= HELIX_LAYER_DATA.type_count(ilay); ++iht) {
    const ComponentRecord& e = element_record(iht, ilay);
    const double r = HELIX_LAYER_DATA.pitch_radius(iht, ilay);
    const double alpha = HELIX_LAYER_DATA.lay_angle(iht, ilay);
    double half = 0.0;
    if (ring) {
      // Ring layers take one diameter from the layer's geometry for all their types, not the size
      // in the component record.
      half = round_half_angle(LAYER_DATA.geometry(ilay)(layer_geom::ELEMENT_DIAMETER), r, alpha);
    } else if (is_round(iht, ilay)) {
      half = round_half_angle(e(component_field::RADIAL_SIZE), r, alpha);
    } else {
      half = arc_half_angle(e(component_field::WIDTH), r, alpha);
    }
    half_angles += HELIX_LAYER_DATA.nht(iht, ilay) * half;
  }
  // Half angles are summed, so a full circle is pi: six elements of 30 degrees give exactly 1.
  return half_angles / kPiDouble;
}

int WARN_OF_LAYER_GEOMETRY(const reader::MessageUnits& units) {
  int warnings = 0;
  for (int ilay = 2; ilay <= MODEL_SCALARS.nlay; ++ilay) {
    const double outer = LAYER_EXTENT(ilay - 1).outer;
    const double inner = LAYER_EXTENT(ilay).inner;
    // With an outer radius of 100 the limit is 0.0001, so an inner radius of 99.99 warns. Gaps
    // pass, and so does a NaN, because the comparison is negated.
    if (!(outer - inner > kLayerOverlapTolerance * std::fabs(outer))) continue;
    write_overlap(units, ilay, inner, ilay - 1, outer);
    ++warnings;
  }
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) {
    if (!layer_type::is_helix(LAYER_DATA.type(ilay))) continue;
    const double fill = HELIX_LAYER_FILL(ilay);
    if (!(fill > 1.0 + kElementFitTolerance)) continue;
    const int elements = HELIX_LAYER_DATA.element_count(ilay);
    // 50 elements with a fill of 1.25 give 40 that fit. The tolerance keeps a quotient such as
    // 39.9999999 from being cut to 39.
    const int fitting = static_cast<int>(std::floor(elements / fill * (1.0 + kElementFitTolerance)));
    write_misfit(units, ilay, elements, fitting, fill);
    ++warnings;
  }
  return warnings;
}
