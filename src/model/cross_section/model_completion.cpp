/*
 * Turns the values gathered by the reader into a finished model, each step leaning on the one
 * before it. Identifiers become component indices, constraints get running numbers, and each helix
 * layer then gets its radii, widths and lay angles from its component sizes. Only after that are
 * quantities and loads checked, laminates set up and the model echoed and written. Results are
 * stored in place in the shared model tables, while CrossSectionReading supplies the source lines
 * for errors. A failure leaves either as a thrown ReadError or as false from a derivation, which
 * COMPLETE_CROSS_SECTION turns into -1.
 */
#include "model/cross_section/model_completion.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/text_search.hpp"
#include "model/cross_section/cross_section_echo.hpp"
#include "model/cross_section/kept_value_lines.hpp"
#include "model/cross_section/layer_geometry_warnings.hpp"
#include "model/cross_section/layer_load_checks.hpp"
#include "model/cross_section/model_quantities.hpp"
#include "model/cross_section/model_interface_blocks.hpp"
#include "model/cross_section/unused_values.hpp"
#include "model/helix/helix_contact_layer_table.hpp"
#include "model/helix/helix_hotspots.hpp"
#include "model/helix/helix_layer_geometry.hpp"
#include "model/laminate/tcp_laminate_setup.hpp"
#include "model/multilinear_curve.hpp"
#include "model/stiffness_forms.hpp"
#include "numerics/kit/angles.hpp"
#include "platform/units.hpp"

namespace {

constexpr const char* kHeading = "(/,5X,'** Error in routine READ_CROSS_SECTION **')";

// Right-aligns the number in five places, as an I5 format does: layer 7 becomes four blanks and
// "7". A longer number is kept whole.
std::string with_layer(const char* text, int ilay) {
  std::string number = std::to_string(ilay);
  if (number.size() < 5) number.insert(0, 5 - number.size(), ' ');
  return text + number;
}

// A message to the listing only.
template <class F>
void to_listing(const reader::MessageUnits& units, F&& write) {
  // A negative listing unit means there is no listing, and the message is dropped.
  if (units.listing >= 0) write(units.listing);
}

// A read error of an earlier line, with an explanation.
[[noreturn]] void fail_at_line(int line, std::string detail) {
  throw reader::ReadError{0, {std::move(detail)}, line};
}

const ComponentRecord& component_of(int iht, int ilay) {
  // Works only once check_layers_and_resolve_identifiers has stored the component index, so the
  // size helpers below must not be used before that step.
  return HELIX_COMPONENT_DATA.record(HELIX_LAYER_DATA.component(iht, ilay));
}
double diameter_of(int iht, int ilay) { return component_of(iht, ilay)(component_field::RADIAL_SIZE); }
double width_of(int iht, int ilay) { return component_of(iht, ilay)(component_field::WIDTH); }

// Step 2: tests of every layer and identifier lookup; the errors are counted over all
// layers before the read-error exit, which names the line of the first unknown identifier
// (else the file's end).
void check_layers_and_resolve_identifiers(CrossSectionReading& r) {
  const reader::MessageUnits& units = r.in.messages();
  int errors = 0;
  int unknown_line = 0;
  std::string unknown;
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) {
    if (layer_type::is_cylinder(LAYER_DATA.type(ilay))) {
      // A cylinder layer has no helix components to look up; it is tested only for data that
      // belongs to helix layers, and both errors can be counted for one layer.
      if (LAYER_DATA.ring_flag(ilay) == 1) {
        to_listing(units, [&](int unit) {
          recio::write(unit, kHeading);
          recio::write(unit, "(5X,'Circumferential stiffness specified for non-helix layer no:',I5)", ilay);
        });
        ++errors;
      }
      if (RADIAL_CONSTRAINT_DATA.ncons(ilay) > 0) {
        to_listing(units, [&](int unit) {
          recio::write(unit, kHeading);
          recio::write(unit, "(5X,'Circumferential contact specified for non-helix layer no:',I5)", ilay);
        });
        ++errors;
      }
      continue;
    }
    for (int iht = 1; iht <= HELIX_LAYER_DATA.type_count(ilay); ++iht) {
      int index = 0;
      FIND_IN_LIST(HELIX_COMPONENT_DATA.identifier.data(), MODEL_SCALARS.helix_component_count,
                   r.LAYER_COMP_ID(iht, ilay), index);
      if (index > 0) {
        // From here on the layer refers to its component by this index; the derivations read sizes
        // through it.
        HELIX_LAYER_DATA.component(iht, ilay) = index;
        continue;
      }
      units.listing_first([&](int unit) {
        recio::write(unit, kHeading);
        recio::write(unit, "(5X,'Uknown vererul component : ',A)", r.LAYER_COMP_ID(iht, ilay));
      });
      ++errors;
      // Only the first unknown identifier is kept for the thrown error, but the loop goes on so
      // that each one gets its message.
      if (unknown_line == 0) {
        unknown_line = r.LAYER_COMP_LINE(iht, ilay);
        unknown = r.LAYER_COMP_ID(iht, ilay);
      }
    }
  }
  // An unknown identifier goes ahead of the cylinder errors because its line is known. With
  // cylinder errors alone, the plain ReadError below is thrown.
  if (unknown_line > 0)
    fail_at_line(unknown_line,
                 "The helix component " + unknown +
                     " is not defined: no HELIX COMPONENT of the file has that identifier");
  if (errors > 0) throw reader::ReadError{};
}

// Step 3: the number of the i-th constraint of each layer, the constraints being numbered
// over the layers in layer order.
void build_constraint_index() {
  const int nlay = MODEL_SCALARS.nlay;
  int max_cons = 0;
  for (int ilay = 1; ilay <= nlay; ++ilay)
    max_cons = std::max(max_cons, RADIAL_CONSTRAINT_DATA.ncons(ilay));
  recio::Mat1<int>& index = RADIAL_CONSTRAINT_DATA.CONSTRAINT_INDEX;
  // The table is as deep as the layer with the most constraints; entries beyond a layer's own
  // ncons are not filled by the loop below.
  index.resize(max_cons, nlay);
  int before = 0;
  for (int ilay = 1; ilay <= nlay; ++ilay) {
    // With constraint counts 3, 0 and 2, layer 1 gets numbers 1 to 3, layer 2 none and layer 3
    // gets 4 and 5. The stiffness and activation arrays are addressed by these numbers.
    for (int i = 1; i <= RADIAL_CONSTRAINT_DATA.ncons(ilay); ++i) index(i, ilay) = before + i;
    before += RADIAL_CONSTRAINT_DATA.ncons(ilay);
  }
}

int constraint_of(int i, int ilay) { return RADIAL_CONSTRAINT_DATA.CONSTRAINT_INDEX(i, ilay); }

// A ring whose contact force direction factor is 0 or below (lay angles above about 50
// degrees): the factor is kept as computed and the read goes on, but the force between
// neighbours then gives no meaningful radial load on the ring, so the run is warned.
void write_contact_direction_warning(const reader::MessageUnits& units, int ilay, double alpha,
                                     double k) {
  units.screen_first([&](int unit) {
    recio::write(unit,
                 R"f((/,5X,'** Warning in routine READ_CROSS_SECTION **',/,)f"
                 R"f(5X,'Contact force direction factor not positive for contact layer',/,)f"
                 R"f(5X,'The radial load of the ring of elements is not meaningful',/,)f"
                 R"f(5X,'Layer number........................: ',I5,/,)f"
                 R"f(5X,'Lay angle of the closed ring (deg)..: ',G12.6,/,)f"
                 R"f(5X,'Contact force direction factor K....: ',G12.6,/))f",
                 ilay, RAD_TO_DEG_D(alpha), k);
  });
}

// Sums the elements over the component types, 20 and 30 giving 50, and also stores the sum as the
// layer's element_count. The derivations use the result as the divisor of their weighted means.
int element_total(int ilay) {
  int total = 0;
  for (int iht = 1; iht <= HELIX_LAYER_DATA.type_count(ilay); ++iht)
    total += HELIX_LAYER_DATA.nht(iht, ilay);
  HELIX_LAYER_DATA.element_count(ilay) = total;
  return total;
}

// Copies the layer's radii into its section data, so it must run after both radii have their final
// values.
void set_section_radii(int ilay) {
  const LayerGeometry& geom = LAYER_DATA.geometry(ilay);
  LAYER_SECTION_DATA.section(ilay)(layer_section::INNER_RADIUS) = geom(layer_geom::INNER_RADIUS);
  LAYER_SECTION_DATA.section(ilay)(layer_section::OUTER_RADIUS) = geom(layer_geom::OUTER_RADIUS);
}

// Builds the layer outward from its given inner radius and lay angle. Each component type rests on
// the same inner radius, and the layer's pitch and outer radii are means weighted by element
// count. With an inner radius of 100, 10 elements of size 4 and 30 of size 8, the pitch radius is
// 4140 / 40 = 103.5 and the outer radius 4280 / 40 = 107.
void derive_tendon_layer(int ilay) {
  LayerGeometry& geom = LAYER_DATA.geometry(ilay);
  const double rin = geom(layer_geom::INNER_RADIUS);
  const int nelem = element_total(ilay);
  double width = 0.0, pitch_sum = 0.0, outer_sum = 0.0;
  for (int iht = 1; iht <= HELIX_LAYER_DATA.type_count(ilay); ++iht) {
    const double d = diameter_of(iht, ilay), w = width_of(iht, ilay);
    const int nht = HELIX_LAYER_DATA.nht(iht, ilay);
    HELIX_LAYER_DATA.inner_radius(iht, ilay) = rin;
    HELIX_LAYER_DATA.contact_width(iht, ilay) = w;
    HELIX_LAYER_DATA.pitch_radius(iht, ilay) = rin + d / 2.0;
    HELIX_LAYER_DATA.lay_angle(iht, ilay) = geom(layer_geom::LAY_ANGLE);
    width += nht * w;
    pitch_sum += nht * (rin + d / 2.0);
    outer_sum += nht * (rin + d);
  }
  geom(layer_geom::CONTACT_WIDTH) = width;
  geom(layer_geom::PITCH_RADIUS) = pitch_sum / nelem;
  geom(layer_geom::OUTER_RADIUS) = outer_sum / nelem;
  const double pitch = PITCH_FROM_LAY_ANGLE(geom(layer_geom::LAY_ANGLE), geom(layer_geom::PITCH_RADIUS));
  // The computed pitch is negated for a negative lay angle and kept as it is otherwise, at 0 too.
  geom(layer_geom::PITCH) = geom(layer_geom::LAY_ANGLE) < 0.0 ? -pitch : pitch;
  set_section_radii(ilay);
}

// Returns false after the stop for an identifier named twice.
bool derive_pitch_layer(CrossSectionReading& r, int ilay) {
  // The pitch radius of each component type is the input here, and the other radii follow from it:
  // a pitch radius of 50 with a size of 6 gives 47 inside and 53 outside. The layer's own radii
  // are again means weighted by element count.
  LayerGeometry& geom = LAYER_DATA.geometry(ilay);
  const int niht = HELIX_LAYER_DATA.type_count(ilay);
  const int nelem = element_total(ilay);
  double inner_sum = 0.0, width = 0.0, outer_sum = 0.0;
  for (int iht = 1; iht <= niht; ++iht) {
    const double d = diameter_of(iht, ilay);
    const int nht = HELIX_LAYER_DATA.nht(iht, ilay);
    const double rin = HELIX_LAYER_DATA.pitch_radius(iht, ilay) - d / 2.0;
    double& cw = HELIX_LAYER_DATA.contact_width(iht, ilay);
    // A negative contact width stands for one not given and is replaced by the component's width.
    // As cw is a reference, the replacement is stored in the table; a given 0 stays 0.
    if (cw < 0.0) cw = width_of(iht, ilay);
    HELIX_LAYER_DATA.inner_radius(iht, ilay) = rin;
    inner_sum += nht * rin;
    width += nht * cw;
    outer_sum += nht * (rin + d);
  }
  geom(layer_geom::INNER_RADIUS) = inner_sum / nelem;
  geom(layer_geom::CONTACT_WIDTH) = width;
  geom(layer_geom::OUTER_RADIUS) = outer_sum / nelem;
  set_section_radii(ilay);

  // Each identifier is compared with those after it, and the first equal pair ends the derivation.
  for (int i = 1; i <= niht; ++i)
    for (int j = i + 1; j <= niht; ++j) {
      if (r.LAYER_COMP_ID(i, ilay) != r.LAYER_COMP_ID(j, ilay)) continue;
      const reader::MessageUnits& units = r.in.messages();
      units.listing_first([&](int unit) {
        recio::write(unit, kHeading);
        recio::write(unit, "(5X,'Non unique identifiers for Helix pitch layer',/,5X,'Layer no :',I5)", ilay);
        // The full list of identifiers goes to the listing only; another unit gets just the
        // heading and the layer number.
        if (unit != units.listing) return;
        recio::write(unit, "(A)", "");
        for (int iht = 1; iht <= niht; ++iht) recio::write(unit, "(5X,A)", r.LAYER_COMP_ID(iht, ilay));
      });
      return false;
    }
  // The contact force models share the interface forces over this width.
  if (!(width > 0.0)) {
    // The negated comparison brings a width of NaN here as well as 0 or a negative sum.
    r.in.messages().listing_first([&](int unit) {
      recio::write(unit, kHeading);
      recio::write(unit, "(5X,'Zero contact pressure width for Helix pitch layer',/,5X,'Layer no :',I5)",
                   ilay);
    });
    return false;
  }
  return true;
}

// Step 4f: the radial curve of a contact layer from its force levels or component force
// table, turned into the layer's constraints and tabulated displacements.
void build_radial_curve(CrossSectionReading& r, int ilay, double d, double pitch, int nelem) {
  const int n = RADIAL_CONSTRAINT_DATA.ncons(ilay);
  const bool material = r.contact.MATERIAL_CONSTRAINT_COUNT(ilay) > 0;
  // With neither a material nor a force table, the constraints already hold what the layer needs
  // and stay untouched.
  if (!material && r.contact.FORCE_TABLE_POINT_COUNT(ilay) <= 0) return;
  // Element 0 stays 0 in each array and is the curve's starting point at the origin; the levels
  // use elements 1 to n, which is why the helpers are handed the address of element 1.
  std::vector<double> f(n + 1, 0.0), x(n + 1, 0.0), w(n + 1, 0.0), u(n + 1, 0.0);
  for (int i = 1; i <= n; ++i) {
    // At this point the stiffness and activation slots still hold the force levels and, for a
    // table, the deformations. The last loop of this function overwrites them with real ramps, so
    // it must not run twice on a layer.
    f[i] = RADIAL_CONSTRAINT_DATA.stiffness(constraint_of(i, ilay));
    x[i] = RADIAL_CONSTRAINT_DATA.activation_displacement(constraint_of(i, ilay));
  }
  if (material) {
    HELIX_CONTACT_LAYER_TABLE(&f[1], n, r.contact.material_modulus(ilay),
                              r.contact.material_poisson_ratio(ilay), d, pitch, nelem, &u[1]);
    // In the material case the given levels are used as the radial forces themselves, and only the
    // displacements are computed.
    w = f;
  } else {
    HELIX_LAYER_GEOMETRY(&f[1], &x[1], n, d, pitch, nelem, &w[1], &u[1]);
  }
  // The curve's ramps divide by the steps of the displacements. A point that is no finite
  // number comes from a value of the data beyond what the numbers hold, but a table's
  // deformation beyond the element's size, which gives no number at all, leaves the layer
  // without a curve.
  const QuantityName layer{"layer ", "", ilay};
  constexpr std::string_view kOfLevel = " of the radial curve at level ";
  const ValueSources sources = LAYER_VALUES(r, ilay);
  for (int i = 1; i <= n; ++i) {
    // For a material, infinity and NaN are both refused as quantities. For a table only infinity
    // is, and a NaN passes on to the test of the curve below.
    if (material || std::isinf(u[i]))
      REQUIRE_FINITE_QUANTITY(u[i], {"radial displacement", kOfLevel, i}, layer, sources);
    if (material || std::isinf(w[i]))
      REQUIRE_FINITE_QUANTITY(w[i], {"radial force", kOfLevel, i}, layer, sources);
    // Each displacement must exceed the one before, starting from u[0] = 0, so the first must be
    // positive. Displacements 0.2 and 0.2 fail at the second level, and a NaN fails because its
    // comparison is false.
    if (!(u[i] > u[i - 1]) || std::isnan(w[i]))
      fail_at_line(r.subgroup_line(ilay),
                   with_layer("No increasing radial curve from the table of layer no:", ilay));
  }
  std::vector<double> s(n + 1, 0.0), xb(n + 1, 0.0);
  int m = 0;
  // The n levels and the origin go in as n + 1 points; m comes back as the number of ramps in use.
  MULTILINEAR_CURVE_SETUP(w.data(), u.data(), n + 1, s.data(), xb.data(), m);
  r.contact.LAYER_FORCE_LEVEL_COUNT(ilay) = n + 1;
  // Despite the name, the radial displacements are stored here, origin included.
  // write_radial_constraints computes the forces from them.
  for (int k = 0; k <= n; ++k) r.contact.LAYER_FORCE_LEVELS(k + 1, ilay) = u[k];
  for (int i = 1; i <= n; ++i) {
    const int c = constraint_of(i, ilay);
    // The layer keeps its n constraints, so the numbers in CONSTRAINT_INDEX stay valid. If n is 4
    // and m is 3, the fourth gets zero stiffness and adds no force. Slopes are stored as
    // circumferential stiffness, which LAYER_RADIAL_CURVE converts back.
    RADIAL_CONSTRAINT_DATA.activation_displacement(c) = i <= m ? xb[i - 1] : 0.0;
    RADIAL_CONSTRAINT_DATA.stiffness(c) = i <= m ? RADIAL_TO_CIRC_STIFFNESS(s[i - 1]) : 0.0;
  }
}

// The line of the value of the name that layer ilay was given (0: none).
int line_given(const CrossSectionReading& r, int ilay, std::string_view name) {
  // The first entry with the name wins when a layer was given the value more than once.
  for (const LineValue& v : r.layer_given(ilay))
    if (v.name == name) return v.line;
  return 0;
}

// A contact layer whose pitch cannot close the ring of its elements: the pitch ties the
// layer's line to the lines of its components' radial sizes, and the read error stands at the
// line of the value behind it (the one farthest from 1), naming the others.
[[noreturn]] void refuse_open_ring(CrossSectionReading& r, int ilay, double pitch, int nelem, double d) {
  // These texts are matched against the names stored with the component values; a size recorded
  // under another name would be left out of the message.
  static constexpr std::string_view kSizes[] = {"diameter", "radial thickness", "inner diameter",
                                                "wall thickness"};
  LineValues values;
  for (const LineValue& v : r.layer_given(ilay))
    if (v.name == "pitch") values.push_back(v);
  std::vector<std::string> detail = {
      with_layer("Helix pitch too short for the elements of layer no:", ilay),
      "The pitch " + reader::value_text(pitch) + " (line " + std::to_string(r.pitch_line(ilay)) +
          ") cannot close the ring of its " + std::to_string(nelem) + " elements of mean diameter " +
          reader::value_text(d)};
  std::vector<int> named;
  for (int iht = 1; iht <= HELIX_LAYER_DATA.type_count(ilay); ++iht) {
    const int k = HELIX_LAYER_DATA.component(iht, ilay);
    // Two types of the layer may share one component, whose sizes are then listed once.
    if (std::find(named.begin(), named.end(), k) != named.end()) continue;
    named.push_back(k);
    for (const LineValue& v : r.component_given(k)) {
      if (std::find(std::begin(kSizes), std::end(kSizes), v.name) == std::end(kSizes)) continue;
      values.push_back(v);
      detail.push_back("The " + std::string(v.name) + " " + reader::value_text(v.value) +
                       " of helix component " + HELIX_COMPONENT_DATA.identifier(k) + ": line " +
                       std::to_string(v.line));
    }
  }
  const LineValue* behind = VALUE_BEHIND({&values});
  // Without a value to blame, the error stands at the line of the pitch.
  throw reader::ReadError{0, std::move(detail), behind != nullptr ? behind->line : r.pitch_line(ilay)};
}

// Finds the radius at which the elements close into a ring from the pitch and their mean diameter,
// then places the layer at its given pitch radius or, without one, at the closing radius. The
// radial curve is built next and shifted by the gap between the two where the layer asks for it,
// and the component and layer radii come last.
void derive_contact_layer(CrossSectionReading& r, int ilay) {
  const reader::MessageUnits& units = r.in.messages();
  LayerGeometry& geom = LAYER_DATA.geometry(ilay);
  const bool contact = LAYER_DATA.type(ilay) == layer_type::HELIX_CONTACT;
  if (LAYER_DATA.ring_flag(ilay) > 0) {
    MODEL_SCALARS.RING_LAYER_COUNT += 1;
    // A contact layer's sub-group gives its ring its stiffness; a ring stiffness of a group
    // that names the layer would be a second one.
    if (contact)
      fail_at_line(line_given(r, ilay, "ring stiffness"),
                   with_layer("Ring stiffness given for the contact layer no:", ilay) +
                       ", whose sub-group gives its stiffness");
  }
  const double pitch = geom(layer_geom::PITCH);
  const double given_radius = geom(layer_geom::PITCH_RADIUS);
  const int niht = HELIX_LAYER_DATA.type_count(ilay);
  const int nelem = element_total(ilay);  // 3 or more, as the layer's group checks
  double diameter_sum = 0.0;
  for (int iht = 1; iht <= niht; ++iht) diameter_sum += HELIX_LAYER_DATA.nht(iht, ilay) * diameter_of(iht, ilay);
  const double d = diameter_sum / nelem;
  // The ring's closing radius is found from its elements' mean diameter.
  REQUIRE_FINITE_QUANTITY(d, "element diameter", {"layer ", "", ilay}, LAYER_VALUES(r, ilay));
  // The test guards the closing radius computed next, and its negated form also refuses a radicand
  // of NaN.
  if (!(CONTACT_LAYER_PITCH_RADICAND(pitch, nelem, d / 2.0) > 0.0)) refuse_open_ring(r, ilay, pitch, nelem, d);
  const double locking = CONTACT_LAYER_PITCH_RADIUS(pitch, nelem, d / 2.0);
  double alpha = LAY_ANGLE_FROM_PITCH(pitch, locking);
  // The factor belongs to the closed ring, so it is taken before alpha may be replaced by the
  // angle at the given radius.
  const double k = CONTACT_FORCE_DIRECTION(alpha, nelem);
  if (!(k > 0.0)) write_contact_direction_warning(units, ilay, alpha, k);
  double radius = locking;
  // A negative pitch radius means none was given; the closing radius then serves as both radii and
  // the gap is 0.
  if (given_radius < 0.0) {
    geom(layer_geom::PITCH_RADIUS) = geom(layer_geom::LOCKING_PITCH_RADIUS) = locking;
  } else {
    radius = given_radius;
    alpha = LAY_ANGLE_FROM_PITCH(pitch, given_radius);
    // The locking radius is never left above the given one. With a closing radius of 100, a given
    // 103 keeps 100 and has a gap of 3, while a given 98 yields 98 and no gap.
    geom(layer_geom::LOCKING_PITCH_RADIUS) = std::min(given_radius, locking);
  }

  build_radial_curve(r, ilay, d, pitch, nelem);

  // This must follow build_radial_curve, which rewrites the activations and levels. Both are
  // shifted alike so that the tabulated points stay on the ramps: a gap of 3 moves an activation
  // of 0.5 to 3.5.
  if (r.contact.CONSTRAINT_GAP_INDEX(ilay) > 0) {
    const double gap = std::max(0.0, radius - geom(layer_geom::LOCKING_PITCH_RADIUS));
    for (int i = 1; i <= RADIAL_CONSTRAINT_DATA.ncons(ilay); ++i)
      RADIAL_CONSTRAINT_DATA.activation_displacement(constraint_of(i, ilay)) += gap;
    for (int j = 1; j <= r.contact.LAYER_FORCE_LEVEL_COUNT(ilay); ++j)
      r.contact.LAYER_FORCE_LEVELS(j, ilay) += gap;
  }

  double inner_sum = 0.0, width = 0.0, outer_sum = 0.0;
  for (int iht = 1; iht <= niht; ++iht) {
    const double de = diameter_of(iht, ilay), w = width_of(iht, ilay);
    const int nht = HELIX_LAYER_DATA.nht(iht, ilay);
    // The component types share one pitch radius here, not one inner radius as in a tendon layer:
    // at radius 103, sizes 4 and 8 start at 101 and 99.
    const double rin = radius - de / 2.0;
    HELIX_LAYER_DATA.pitch_radius(iht, ilay) = radius;
    HELIX_LAYER_DATA.inner_radius(iht, ilay) = rin;
    HELIX_LAYER_DATA.contact_width(iht, ilay) = w;
    HELIX_LAYER_DATA.lay_angle(iht, ilay) = alpha;
    inner_sum += nht * rin;
    width += nht * w;
    outer_sum += nht * (rin + de);
  }
  geom(layer_geom::LAY_ANGLE) = alpha;
  geom(layer_geom::INNER_RADIUS) = inner_sum / nelem;
  geom(layer_geom::CONTACT_WIDTH) = width;
  geom(layer_geom::OUTER_RADIUS) = outer_sum / nelem;
  geom(layer_geom::ELEMENT_DIAMETER) = d;
  geom(layer_geom::CONTACT_DIRECTION) = k;
  set_section_radii(ilay);
}

// Step 4; returns false after a stop of the read.
bool derive_helix_layers(CrossSectionReading& r) {
  // The counts are summed afresh in the loop, so they must start from 0.
  MODEL_SCALARS.nhlay = 0;
  MODEL_SCALARS.nhcomp = 0;
  MODEL_SCALARS.RING_LAYER_COUNT = 0;
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) {
    const int type = LAYER_DATA.type(ilay);
    if (!layer_type::is_helix(type)) continue;
    if (type == layer_type::HELIX_TENDON || type == layer_type::HELIX_BEAM) {
      if (LAYER_DATA.ring_flag(ilay) == 1) MODEL_SCALARS.RING_LAYER_COUNT += 1;
      derive_tendon_layer(ilay);
    } else if (type == layer_type::HELIX_PITCH) {
      if (LAYER_DATA.ring_flag(ilay) == 1) MODEL_SCALARS.RING_LAYER_COUNT += 1;
      // A pitch layer is counted here and then skips the shared counting at the loop's end, which
      // would otherwise count it twice.
      MODEL_SCALARS.nhlay += 1;
      MODEL_SCALARS.nhcomp += HELIX_LAYER_DATA.type_count(ilay);
      if (!derive_pitch_layer(r, ilay)) return false;
      continue;
    } else {
      // The remaining helix types come here, and derive_contact_layer does its own count of ring
      // layers.
      derive_contact_layer(r, ilay);
    }
    MODEL_SCALARS.nhlay += 1;
    MODEL_SCALARS.nhcomp += HELIX_LAYER_DATA.type_count(ilay);
  }
  return true;
}

}  // namespace

int COMPLETE_CROSS_SECTION(CrossSectionReading& r) {
  if (MODEL_SCALARS.nlay == 0) throw reader::ReadError{0, {"No layers in the cross-section data"}};
  // Only the upper limit is left to test for references from note_layer, which has already refused
  // numbers below 1.
  for (const LayerReference& ref : r.layer_references)
    if (ref.layer > MODEL_SCALARS.nlay)
      fail_at_line(ref.line, with_layer("The model has no layer no:", ref.layer));

  // The order matters: the derivations read sizes through the component index resolved here and
  // reach the constraints through CONSTRAINT_INDEX.
  check_layers_and_resolve_identifiers(r);
  if (MODEL_SCALARS.nhclay > 0) build_constraint_index();
  if (!derive_helix_layers(r)) return -1;
  if (MODEL_SCALARS.RING_LAYER_COUNT > 0 || MODEL_SCALARS.nhclay > 0) MODEL_SCALARS.RING_LAYER_FLAG = 1;
  // Both checks need the derived geometry, and they come before the echo so that a refused value
  // leaves neither an echo nor interface blocks.
  CHECK_MODEL_QUANTITIES(r);
  CHECK_LAYER_LOADS([&r](int ilay) { return LAYER_VALUES(r, ilay); });

  const int listing_unit = r.in.messages().listing;
  if (MODEL_SCALARS.composite_pipe_count > 0 && MODEL_SCALARS.COMPOSITE_BENDING_MODEL == 2) {
    int status = 0;
    LaminateSetupFailure failure;
    TCP_LAMINATE_SETUP(listing_unit, status, failure);
    // The failure record has a flag but no number, so a NaN is passed on purpose to raise the read
    // error for the ply's layer.
    if (failure.ply_not_finite)
      REQUIRE_FINITE_QUANTITY(std::numeric_limits<double>::quiet_NaN(), "stiffness in the laminate",
                              {"layer ", "", failure.ply_layer}, LAYER_VALUES(r, failure.ply_layer));
    if (status != 0) {
      // The set-up's block names the layer or pipe; the file and line of its values follow.
      const int line = failure.ply_layer > 0 ? r.ply_line(failure.ply_layer)
                                             : failure.pipe > 0 ? r.pipe_line(failure.pipe) : 0;
      // A line of 0 means the failure named neither a ply layer nor a pipe, and no location is
      // written.
      if (listing_unit >= 0 && line > 0)
        recio::write(listing_unit, "(5X,A,/,5X,'Line number...: ',I5)", r.in.file_name_text(), line);
      return -1;
    }
  }
  MODEL_SCALARS.stress_capacity_count = 0;
  MODEL_SCALARS.capacity_component_count = 0;
  ECHO_CROSS_SECTION(r.contact, r.echo_names, listing_unit);
  const int geometry_warnings = WARN_OF_LAYER_GEOMETRY(r.in.messages());
  WARN_OF_UNUSED_VALUES(r);  // the read's status holds them
  HELIX_HOTSPOTS(r.circular_hotspot_count, r.general_hotspot_geometry, 1, listing_unit);
  WRITE_MODEL_INTERFACE_BLOCKS(r.contact, RESULT_INTERFACE_UNIT);
  KEEP_CROSS_SECTION_VALUE_LINES(r);
  return geometry_warnings > 0 ? reader::READ_WARNING : reader::READ_OK;
}
