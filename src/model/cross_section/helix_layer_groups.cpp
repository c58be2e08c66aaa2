// Helix tendon, beam and pitch layers.
#include <cmath>
#include <string>

#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "model/cross_section/cross_section_groups.hpp"
#include "model/helix/helix_layer_geometry.hpp"
#include "numerics/kit/angles.hpp"
#include "platform/fixed_text.hpp"

namespace {

// The friction line, then the zero pressures and the numbering of the component types.
void finish_layer(CrossSectionReading& r, int ilay, int niht) {
  // Called after the component type lines, so the line it moves to is the friction line.
  r.in.next();
  read_values(r.in, {"inner friction coefficient", "outer friction coefficient"},
              LAYER_DATA.inner_friction(ilay), LAYER_DATA.outer_friction(ilay));
  // Zero is accepted here, whereas the element counts, radii and typed widths of these groups must
  // be positive.
  require_not_negative(LAYER_DATA.inner_friction(ilay), "inner friction coefficient");
  require_not_negative(LAYER_DATA.outer_friction(ilay), "outer friction coefficient");
  r.give_layer(ilay, "inner friction coefficient", LAYER_DATA.inner_friction(ilay));
  r.give_layer(ilay, "outer friction coefficient", LAYER_DATA.outer_friction(ilay));
  NUMBER_COMPONENT_TYPES(r, ilay, niht);
}

}  // namespace

// Tendon and beam layers share one line format, and the keyword only picks the type code. Every
// keyword other than the two compared here gives a beam layer, so a further tendon spelling must
// be added to this test.
void READ_HELIX_TENDON_LAYER_GROUP(CrossSectionReading& r, std::string_view keyword) {
  const bool tendon = keyword == "HELIX TENDON LAYER" || keyword == "VERERUL TENDON LAYER";
  const int ilay = ADD_LAYER(tendon ? layer_type::HELIX_TENDON : layer_type::HELIX_BEAM);

  r.in.next();
  double inner_radius = 0.0, lay_angle_deg = 0.0;
  read_values(r.in, {"inner radius", "lay angle"}, inner_radius, lay_angle_deg);
  r.give_layer(ilay, "inner radius", inner_radius);
  r.give_layer(ilay, "lay angle", lay_angle_deg);
  require_positive(inner_radius, "inner radius");
  // The bending and friction formulas divide by the sine and the cosine of the lay angle.
  reader::check_bound(lay_angle_deg != 0.0 && std::fabs(lay_angle_deg) < 90.0, "lay angle",
                      lay_angle_deg, "between -90 and 90 degrees and not 0");

  const int niht = READ_TYPE_COUNT(r, ilay);
  ElementTotal elements;
  READ_COMPONENT_TYPE_LINES(r, ilay, niht, "the number of elements and the component identifier",
                            [&](int iht) {
    // The count is taken off the front of the line and the rest is the identifier, so an
    // identifier may contain blanks: "12 WIRE A" gives 12 elements and an identifier of two words.
    std::string_view line = r.in.whole();
    int nht = 0;
    reader::InputFile::word_values(reader::take_word(line), {"number of elements"}, nht);
    require_positive(nht, "number of elements");
    r.give_layer(ilay, "number of elements", nht);
    elements.add(nht);
    const std::string identifier(recio::trim_right(line));
    require(!identifier.empty(), "The component identifier is missing after the number of elements");
    HELIX_LAYER_DATA.nht(iht, ilay) = nht;
    r.LAYER_COMP_ID(iht, ilay) = identifier;
  });
  finish_layer(r, ilay, niht);
  // Stored in radians with its sign, while the value noted in r stays in degrees as typed: 35
  // becomes about 0.611.
  LAYER_DATA.geometry(ilay)(layer_geom::LAY_ANGLE) = DEG_TO_RAD_D(lay_angle_deg);
  LAYER_DATA.geometry(ilay)(layer_geom::INNER_RADIUS) = inner_radius;
}

// The keyword is ignored because this group has one layer type. The pitch is read and the lay
// angles are derived from it: one for each component type at its own radius, and one for the layer
// at the mean radius.
void READ_HELIX_PITCH_LAYER_GROUP(CrossSectionReading& r, std::string_view) {
  const int ilay = ADD_LAYER(layer_type::HELIX_PITCH);
  r.in.next();
  double pitch = 0.0;
  read_values(r.in, {"pitch"}, pitch);
  r.give_layer(ilay, "pitch", pitch);
  require_pitch(pitch);
  LAYER_DATA.geometry(ilay)(layer_geom::PITCH) = pitch;

  const int niht = READ_TYPE_COUNT(r, ilay);
  // Sums the pitch radii weighted by element count, for the layer's mean radius after the type
  // lines.
  double sum = 0.0;
  ElementTotal elements;
  READ_COMPONENT_TYPE_LINES(r, ilay, niht,
                            "the number of elements, pitch radius, contact width and component "
                            "identifier",
                            [&](int iht) {
    std::string_view line = r.in.whole();
    // The rest of the line is tested before the count, the radius and the width, so that the
    // message can name exactly what is still missing.
    require(!line.empty(), "The line is blank: the number of elements, pitch radius, "
                           "contact width and component identifier are needed");
    int nht = 0;
    reader::InputFile::word_values(reader::take_word(line), {"number of elements"}, nht);
    require_positive(nht, "number of elements");
    require(!line.empty(), "The pitch radius, contact width and component identifier are missing");
    double pitch_radius = 0.0;
    reader::InputFile::word_values(reader::take_word(line), {"pitch radius"}, pitch_radius);
    require_positive(pitch_radius, "pitch radius");  // a radius of 0 gives a lay angle of 0
    r.give_layer(ilay, "number of elements", nht);
    r.give_layer(ilay, "pitch radius", pitch_radius);
    require(!line.empty(), "The contact width and component identifier are missing");
    const std::string_view width_word = reader::take_word(line);
    // Only the keyword test uses the upper-case copy; a number is read from the word as typed.
    const std::string width_keyword = recio::upper_az_copy(width_word);
    // A typed width must be positive, so -1 cannot be mistaken for one.
    double width = -1.0;  // the component's width, set after "END"
    // STRUCTURAL in any letter case, or a single backslash, keeps the -1, and no contact width is
    // noted for the layer. Any other word has to be a number.
    if (width_keyword != "STRUCTURAL" && width_keyword != "\\") {
      reader::InputFile::word_values(width_word, {"contact width"}, width);
      // The layer's interface forces are shared among its elements by their contact widths.
      require_positive(width, "contact width");
      r.give_layer(ilay, "contact width", width);
    }
    const std::string identifier(recio::trim_right(line));
    require(!identifier.empty(), "The component identifier is missing after the contact width");
    HELIX_LAYER_DATA.nht(iht, ilay) = nht;
    HELIX_LAYER_DATA.contact_width(iht, ilay) = width;
    HELIX_LAYER_DATA.pitch_radius(iht, ilay) = pitch_radius;
    // The types share the layer's pitch, so types at different radii get different lay angles.
    HELIX_LAYER_DATA.lay_angle(iht, ilay) = LAY_ANGLE_FROM_PITCH(pitch, pitch_radius);
    r.LAYER_COMP_ID(iht, ilay) = identifier;
    sum += nht * pitch_radius;
    elements.add(nht);
  });
  finish_layer(r, ilay, niht);
  // With 10 elements at radius 100 and 30 at 120, the sum is 4600 and the mean 115. Each count is
  // positive, so the total is above 0 once a type line has been read.
  const double mean_radius = sum / elements.total;
  LAYER_DATA.geometry(ilay)(layer_geom::PITCH_RADIUS) = mean_radius;
  // This is the angle at the mean radius, not the mean of the types' angles.
  LAYER_DATA.geometry(ilay)(layer_geom::LAY_ANGLE) = LAY_ANGLE_FROM_PITCH(pitch, mean_radius);
}
