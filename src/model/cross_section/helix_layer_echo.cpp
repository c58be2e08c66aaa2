// The echo of a helix layer: its geometry, friction and ring stiffness, its radial
// constraints and radial curve, and its helix components.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "data/model/contact_layer_results.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "model/cross_section/echo_lines.hpp"
#include "model/cross_section/echo_quantities.hpp"
#include "model/cross_section/layer_echo.hpp"
#include "model/cross_section/layer_radial_curve.hpp"
#include "model/helix/helix_layer_geometry.hpp"
#include "model/stiffness_forms.hpp"
#include "numerics/kit/angles.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {


// Label of a layer of one component type, or of several (averaged values).
std::string_view label(int types, std::string_view one, std::string_view several) {
  return types > 1 ? several : one;
}

// Prints the geometry in an order that depends on the layer type. Tendon and beam layers start
// with the lay angle, which their component types share, and pitch layers with the pitch; with
// several types, quantities that differ between them carry a label saying they are averages.
void echo_geometry(const EchoLines& out, int ilay) {
  const LayerGeometry& g = LAYER_DATA.geometry(ilay);
  const int types = HELIX_LAYER_DATA.type_count(ilay);
  const std::string_view pitch = "Helix pitch ..............................: ";
  const std::string_view pitch_radius = "Helix pitch radius........................: ";
  const std::string_view lay_angle = "Helix lay angle (deg).....................: ";
  const std::string_view inner = label(types, "Layer inner radius........................: ",
                                       "Average inner layer radius................: ");
  const std::string_view outer = label(types, "Layer outer radius........................: ",
                                       "Average outer layer radius................: ");
  const double lay_angle_deg = RAD_TO_DEG_D(g(layer_geom::LAY_ANGLE));
  switch (LAYER_DATA.type(ilay)) {
    case layer_type::HELIX_TENDON:
    case layer_type::HELIX_BEAM:
      out.real(lay_angle, lay_angle_deg);
      // The inner radius keeps its plain label here even with several types, while the outer
      // radius, pitch radius and pitch become averages.
      out.real("Layer inner radius........................: ", g(layer_geom::INNER_RADIUS));
      out.real(outer, g(layer_geom::OUTER_RADIUS));
      out.real(label(types, pitch_radius, "Average pitch radius (centre radius)......: "),
               g(layer_geom::PITCH_RADIUS));
      out.real(label(types, pitch, "Average helix pitch ......................: "), g(layer_geom::PITCH));
      break;
    case layer_type::HELIX_PITCH:
      out.real(pitch, g(layer_geom::PITCH));
      out.real(label(types, pitch_radius, "Average pitch radius (centre radius)......: "),
               g(layer_geom::PITCH_RADIUS));
      out.real(label(types, lay_angle, "Average helix lay angle (deg).............: "), lay_angle_deg);
      out.real(inner, g(layer_geom::INNER_RADIUS));
      out.real(outer, g(layer_geom::OUTER_RADIUS));
      break;
    default: {  // contact and ring stiffness layers
      // Ring stiffness layers share this branch without the locking pitch radius and the element
      // diameter, which are printed for contact layers alone.
      const bool contact = LAYER_DATA.type(ilay) == layer_type::HELIX_CONTACT;
      out.real(pitch, g(layer_geom::PITCH));
      out.real(pitch_radius, g(layer_geom::PITCH_RADIUS));
      if (contact) out.real("Helix locking pitch radius ...............: ", g(layer_geom::LOCKING_PITCH_RADIUS));
      out.real(lay_angle, lay_angle_deg);
      // CONTACT_DIRECTION holds the cosine of the angle, so it must lie from -1 to 1 for acos to
      // give a number: 0.5 prints as 60 degrees.
      out.real("Circumferential contact force direction...: ",
               RAD_TO_DEG_D(std::acos(g(layer_geom::CONTACT_DIRECTION))));
      if (contact)
        out.real(label(types, "Helix element diameter....................: ",
                       "Average helix element diameter............: "),
                 g(layer_geom::ELEMENT_DIAMETER));
      out.real(inner, g(layer_geom::INNER_RADIUS));
      out.real(outer, g(layer_geom::OUTER_RADIUS));
    }
  }
}

// Prints the friction coefficients and, where the ring flag is set, the ring stiffness. The
// circumferential coefficient appears when the layer has a ring or at least one radial constraint.
void echo_friction_and_ring(const EchoLines& out, int ilay) {
  out.real("Friction coefficient, inner side  ........: ", LAYER_DATA.inner_friction(ilay));
  out.real("Friction coefficient, outer side..........: ", LAYER_DATA.outer_friction(ilay));
  const bool ring = LAYER_DATA.ring_flag(ilay) == 1;
  if (ring || RADIAL_CONSTRAINT_DATA.ncons(ilay) > 0)
    out.real("Friction coefficient, cricumferential.....: ", LAYER_DATA.circumferential_friction(ilay));
  if (!ring) return;
  // The circumferential value is the one held; the radial one is formed from it for the listing.
  const double stored = LAYER_DATA.geometry(ilay)(layer_geom::RING_STIFFNESS);
  out.empty();
  out.line("Radial ring stiffness");
  out.line(std::string(21, '-'));
  out.empty();
  out.real("Radial stiffness........................: ", CIRC_TO_RADIAL_STIFFNESS(stored));
  out.real("Corresp. cricumferential stiffness......: ", stored);
}

// Two columns of reals under a heading of two lines, each column 12 wide between 2 blanks.
void echo_column_heading(int unit, std::string_view first, std::string_view second) {
  // Heading texts are given as 12 characters, trailing blanks included, so that they start over
  // the left edge of the 12 wide values of echo_column_row; a Fortran A12 field would set a
  // shorter text to the right.
  recio::write(unit, "(3X,2(2X,A12,2X))", first, second);
}
void echo_column_row(int unit, double first, double second) {
  recio::write(unit, "(3X,2(2X,G12.6,2X))", first, second);
}

// Prints up to three tables: the constraints, the layer force at the layer's force levels, and the
// compression and contact force of the results. The second and third are left out when the layer
// has no levels, the third also when COMPONENT_RESULTS_FLAG is not 1.
void echo_constraints(const ContactLayerTables& tables, const EchoLines& out, int ilay) {
  const int unit = out.unit;
  const LayerRadialCurve curve = LAYER_RADIAL_CURVE(ilay);
  out.empty();
  out.line("Circumferential contact - radial displacement constraints");
  out.line(std::string(57, '-'));
  out.empty();
  recio::write(unit, "(5X,A10,2(2X,A17))", "Constraint", "Radial activation", "Radial           ");
  recio::write(unit, "(5X,A10,2(2X,A17))", "number    ", "displacement     ", "stiffness        ");
  out.empty();
  for (int i = 1; i <= curve.count(); ++i)
    recio::write(unit, "(5X,4X,I2,4X,2(2X,G12.6,5X))", i, curve.activation[i - 1],
                 curve.stiffness[i - 1]);
  out.empty();

  const int levels = tables.LAYER_FORCE_LEVEL_COUNT(ilay);
  if (levels <= 0) return;
  echo_column_heading(unit, "Radial layer", "Radial layer");
  echo_column_heading(unit, "displacement", "force       ");
  out.empty();
  for (int k = 1; k <= levels; ++k) {
    // The force is worked out from the curve at the level's displacement, so this table follows
    // the constraints printed above it.
    const double u = tables.LAYER_FORCE_LEVELS(k, ilay);
    echo_column_row(unit, u, curve.force(u));
  }
  out.empty();
  if (MODEL_SCALARS.COMPONENT_RESULTS_FLAG != 1) return;
  // The contact forces and compressions held are those of one contact layer: no more of
  // them than are held are shown.
  const ContactLayerResults& results = CONTACT_LAYER_RESULTS;
  // The smaller of the two sizes keeps index i inside both arrays when their lengths differ.
  const int held = std::min(results.CONTACT_FORCE.size(), results.RADIAL_COMPRESSION.size());
  out.empty();
  echo_column_heading(unit, "Rad. comp.  ", "Rad. comp.  ");
  echo_column_heading(unit, "displacement", "force       ");
  out.empty();
  // The unloaded state is a fixed first row and takes the place of one level, hence levels - 1
  // below: 6 levels with 3 held values give the zero row and 3 more, with 10 held values the zero
  // row and 5.
  echo_column_row(unit, 0.0, 0.0);
  for (int i = 1; i <= std::min(levels - 1, held); ++i)
    echo_column_row(unit, results.RADIAL_COMPRESSION(i), results.CONTACT_FORCE(i));
}

// A code outside the table gives an empty text rather than an access out of range; the blanks that
// pad the names are taken off for printing.
std::string_view element_type_name(const EchoNameTables& names, int code) {
  const auto& table = names.element_type_names;
  return code >= 1 && code <= table.size() ? recio::trim_right(table(code)) : std::string_view();
}

// Shared by echo_material and the resulting elements, whose given stiffnesses reach these fields
// through unit moduli.
void echo_stiffnesses(const EchoLines& out, const ComponentRecord& f) {
  out.real("Axial stiffness, EA ......................: ", f(component_field::EA));
  out.real("Tangential (bi-normal) bending stiffness..: ", f(component_field::EI2));
  out.real("Radial (normal) bending stiffness.........: ", f(component_field::EI3));
  out.real("Torsional stiffness.......................: ", f(component_field::GIT));
}

// For elements given by a section and moduli. Resulting elements do not come here, since their
// area and moment fields hold stiffnesses and their moduli are 1.
void echo_material(const EchoLines& out, const ComponentRecord& f, bool poisson) {
  out.real("Modulus of elasticity.....................: ", f(component_field::MODULUS));
  out.real("Shear modulus.............................: ", f(component_field::SHEAR_MODULUS));
  if (poisson) out.real("Poissons ratio............................: ", f(component_field::POISSON_RATIO));
  out.real("Cross sectional area......................: ", f(component_field::AREA));
  out.real("Tangential (bi-normal) 2nd moment of area.: ", f(component_field::I2));
  out.real("Radial (normal) 2nd moment of area .......: ", f(component_field::I3));
  out.real("Torsional 2nd moment of area..............: ", f(component_field::TORSION_CONSTANT));
  echo_stiffnesses(out, f);
}

// Chooses the size lines by element type and leaves the rest to echo_material or echo_stiffnesses.
// RADIAL_SIZE is the diameter of a circle, the outer diameter of a pipe and the radial thickness
// of the other types.
void echo_section(const EchoLines& out, int c) {
  const ComponentRecord& f = HELIX_COMPONENT_DATA.record(c);
  const bool poisson = HELIX_COMPONENT_DATA.poisson_flag(c) == 1;
  const std::string_view surface = "External surface area.....................: ";
  switch (HELIX_COMPONENT_DATA.element_type(c)) {
    case element_type::CIRCULAR:
      out.real("Diameter of solid circular helix element..: ", f(component_field::RADIAL_SIZE));
      out.real(surface, f(component_field::PERIMETER));
      echo_material(out, f, poisson);
      break;
    case element_type::PIPE: {
      out.real("Outer diameter of helix pipe element......: ", f(component_field::RADIAL_SIZE));
      out.real("Thickness of helix pipe element...........: ", f(component_field::WALL_THICKNESS));
      out.real(surface, f(component_field::PERIMETER));
      out.real("Inner hydrostatic pipe pressure...........: ", f(component_field::INNER_PRESSURE));
      out.real("Outer hydrostatic pipe pressure...........: ", f(component_field::OUTER_PRESSURE));
      out.real("Endcap force..............................: ", PIPE_ENDCAP_FORCE(f));
      out.line(poisson ? "Poisson effect due to pressure............:  Included"
                       : "Poisson effect due to pressure............:  Not included");
      echo_material(out, f, poisson);
      break;
    }
    case element_type::RECTANGULAR:
      out.real("Width of rectangular helix element........: ", f(component_field::WIDTH));
      out.real("Thickness of rectangular helix element....: ", f(component_field::RADIAL_SIZE));
      out.real(surface, f(component_field::PERIMETER));
      echo_material(out, f, poisson);
      break;
    case element_type::GENERAL:
      out.real("Width of general helix element ...........: ", f(component_field::WIDTH));
      out.real("Thickness of general helix element .......: ", f(component_field::RADIAL_SIZE));
      out.real(surface, f(component_field::PERIMETER));
      echo_material(out, f, poisson);
      break;
    default:  // resulting: given by its stiffnesses
      out.real("Width of resulting helix element .........: ", f(component_field::WIDTH));
      out.real("Thickness of resulting helix element .....: ", f(component_field::RADIAL_SIZE));
      out.real(surface, f(component_field::PERIMETER));
      echo_stiffnesses(out, f);
  }
}

// With several component types in the layer, prints the width of one element and its share of the
// layer's total, then the sums if the type has more than one element: cw = 4, nht = 10 and a total
// of 100 give ratios of 0.04 and 0.4. A layer of one type prints just the width, and only when it
// is a pitch layer.
void echo_contact_width(const EchoLines& out, int ilay, int iht) {
  const int types = HELIX_LAYER_DATA.type_count(ilay);
  const int nht = HELIX_LAYER_DATA.nht(iht, ilay);
  const double cw = HELIX_LAYER_DATA.contact_width(iht, ilay);
  const double total = LAYER_DATA.geometry(ilay)(layer_geom::CONTACT_WIDTH);
  if (types > 1 && nht == 1) {
    out.real("Contact pressure width....................: ", cw);
    out.real("Contact pressure width ratio..............: ", cw / total);
  } else if (types > 1) {
    out.real("Contact pressure width, one element.......: ", cw);
    out.real("Contact pressure width ratio, one element.: ", cw / total);
    out.real("Contact pressure width, all elements......: ", nht * cw);
    out.real("Contact pressure width ratio, all elements: ", nht * cw / total);
  } else if (LAYER_DATA.type(ilay) == layer_type::HELIX_PITCH) {
    out.real("Contact pressure width per element........: ", cw);
  }
}

// Besides printing, this raises two counts in MODEL_SCALARS, so echoing the same layer again would
// count its capacities twice.
void echo_stress_capacity(const EchoLines& out, int c) {
  const double capacity = HELIX_COMPONENT_DATA.record(c)(component_field::STRESS_CAPACITY);
  // Written as a negation so that NaN, as well as 0 and the -1 of a capacity not given, comes
  // here.
  if (!(capacity > 0.0)) {
    out.line("Stress capacity...........................:  Not specified");
    return;
  }
  // Counts capacities of both kinds, curve or value; capacity_component_count below counts the
  // values alone.
  ++MODEL_SCALARS.stress_capacity_count;
  if (HELIX_COMPONENT_DATA.capacity_curve_flag(c) == 1) {
    out.text("Capacity curve file.......................: ", HELIX_COMPONENT_DATA.capacity_curve_file(c));
  } else {
    out.real("Stress capacity...........................: ", capacity);
    ++MODEL_SCALARS.capacity_component_count;
  }
}

// Prints the layer's component types one after another and gathers the total of elements for the
// closing lines, which appear when there is more than one type.
void echo_components(const EchoNameTables& names, const EchoLines& out, int ilay) {
  const int types = HELIX_LAYER_DATA.type_count(ilay);
  const int type = LAYER_DATA.type(ilay);
  const LayerGeometry& g = LAYER_DATA.geometry(ilay);
  out.empty();
  out.line("Helix components");
  out.line(std::string(16, '-'));
  out.empty();
  int elements = 0;
  for (int iht = 1; iht <= types; ++iht) {
    const int c = HELIX_LAYER_DATA.component(iht, ilay);
    const int nht = HELIX_LAYER_DATA.nht(iht, ilay);
    elements += nht;
    out.text("Component identifier......................: ", HELIX_COMPONENT_DATA.identifier(c));
    out.text("Type of helix element.....................: ",
             element_type_name(names, HELIX_COMPONENT_DATA.element_type(c)));
    out.integer("Number of helix elements..................: ", nht);
    const double rp = HELIX_LAYER_DATA.pitch_radius(iht, ilay);
    // Tendon and beam layers share one lay angle among their types, so the pitch differs by type
    // and is worked out from that angle and the type's own pitch radius.
    if (types > 1 && (type == layer_type::HELIX_TENDON || type == layer_type::HELIX_BEAM)) {
      const double alpha = g(layer_geom::LAY_ANGLE);
      const double pitch = PITCH_FROM_LAY_ANGLE(alpha, rp);
      out.empty();
      out.real("Element pitch radius (centre radius)......: ", rp);
      // A negative lay angle turns the sign of the computed pitch.
      out.real("Element pitch length......................: ", alpha < 0.0 ? -pitch : pitch);
    } else if (types > 1 && type == layer_type::HELIX_PITCH) {
      // Here the pitch is the shared value, so the inner radius, pitch radius and lay angle are
      // shown by type.
      out.real("Element inner radius......................: ", HELIX_LAYER_DATA.inner_radius(iht, ilay));
      out.real("Element pitch radius (centre radius)......: ", rp);
      out.real("Element lay angle (deg) ..................: ",
               RAD_TO_DEG_D(HELIX_LAYER_DATA.lay_angle(iht, ilay)));
    }
    echo_section(out, c);
    echo_contact_width(out, ilay, iht);
    echo_stress_capacity(out, c);
    if (types > 1) out.empty(2);
  }
  if (types > 1) {
    out.empty();
    out.integer("Number of helix component types ..........: ", types);
    out.integer("Total number of helix elements............: ", elements);
    out.real("Total layer contact pressure width........: ", g(layer_geom::CONTACT_WIDTH));
  }
}

}  // namespace

// Prints one helix layer in a fixed order: geometry, friction and ring, constraints if the layer
// has at least one, then components. The layer and component data must be filled before the call,
// as the echo takes its values from them.
void ECHO_HELIX_LAYER(const ContactLayerTables& tables, const EchoNameTables& names,
                      int listing_unit, int ilay) {
  const EchoLines out{listing_unit};
  echo_geometry(out, ilay);
  echo_friction_and_ring(out, ilay);
  if (RADIAL_CONSTRAINT_DATA.ncons(ilay) > 0) echo_constraints(tables, out, ilay);
  echo_components(names, out, ilay);
}
