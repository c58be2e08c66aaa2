// Keywords of the fatigue data file that name the analysed element and place its helix
// positions and hot-spots.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/input/fatigue_input_reading.hpp"
#include "framework/padded_copy.hpp"
#include "numerics/kit/angles.hpp"
#include "numerics/kit/pi_constants.hpp"
#include "platform/fixed_text.hpp"

namespace {

FatigueInputData& data() { return fatigue_data_being_read(); }

constexpr std::string_view kBendingDiameter = "bending stress diameter";
constexpr std::string_view kElasticModulus = "modulus of elasticity";

// A group that may stand once in the file: its keyword line (the current one) is kept in
// `line`; a second one is a read error naming both.
void once(const FatigueInputReading& r, int& line, std::string_view what) {
  if (line != 0)
    throw reader::ReadError{0, {"The " + std::string(what) + " defined twice: lines " +
                                std::to_string(line) + " and " +
                                std::to_string(r.in.line_number())}};
  line = r.in.line_number();
}

constexpr std::string_view kElementDefinition = "analysed element (a helix element or a cylinder) is";
constexpr std::string_view kPositionDefinition = "helix element positions are";
constexpr std::string_view kHotspotDefinition = "hot-spots of the element are";

// The element group's keyword line, then its layer number from the next line, a layer of the
// model: 1 or more here, at most the model's layers after "END". A helix element's line gives
// the component identifier after the number: the rest of the line, whole.
void read_layer(FatigueInputReading& r, bool helix_element) {
  once(r, r.element_line, kElementDefinition);
  r.in.next();
  int layer = 0;
  if (helix_element) {
    r.in.check_not_keyword("the layer number and the component identifier");
    std::string_view identifier = r.in.whole();
    reader::InputFile::word_values(reader::take_word(identifier), {"layer number"}, layer);
    // The model's helix components are matched by it.
    reader::check_name_characters(identifier, "the component identifier");
    copy_padded(r.helix_component_id, identifier);
  } else {
    r.in.values({"layer number"}, layer);
    copy_padded(r.helix_component_id, "dummy");
  }
  reader::check_bound(layer >= 1, "layer number", layer, "1 or more (a layer of the model)");
  data().LAYER = layer;
  // The layer and component are checked against the model after END, at this line, whose
  // error names a comma that split the layer number off.
  r.layer_line = r.in.line_number();
}

// The SN curve identifier line and the stress concentration factor line of an element group.
// The factor scales every stress range: 0 or below would turn any damage into none.
void read_curve_and_scf(FatigueInputReading& r) {
  r.in.next();
  r.in.check_not_keyword("the SN curve identifier");
  // The SN library's curves are matched by it.
  reader::check_name_characters(recio::trim_right(r.in.kept()), "the SN curve identifier");
  copy_padded(r.sn_curve_id, r.in.kept());
  r.sn_curve_line = r.in.line_number();
  r.in.next();
  r.in.values({"stress concentration factor"}, data().SCF);
  reader::check_bound(data().SCF > 0.0f, "stress concentration factor", data().SCF, "above 0");
  data().scf_place = r.in.place();
}

// The positions and hot-spots of the element are counted from 1 to the room of their tables.
void check_count(int n, int room, std::string_view name) {
  reader::check_bound(n >= 1 && n <= room, name, n, "1 to " + std::to_string(room));
}

// A count line for the keywords that give a count alone; a line that leaves the count out (a
// blank line) gives its default.
void read_count(FatigueInputReading& r, int& count, int default_count, int room,
                std::string_view name) {
  r.in.next();
  int n = default_count;
  r.in.values_or_defaults(0, {name}, n);
  check_count(n, room, name);
  count = n;
}

// An angle in degrees in radians; one that is a whole number of n parts of the circle as the
// evenly spread angles of n hold it (so that n positions given by their count and by the list of
// their angles are the same positions), any other through DEG_TO_RAD_R.
float angle_of_degrees(float degrees, int n) {
  const double k = std::round(static_cast<double>(degrees) * n / 360.0);
  if (std::fabs(k) <= 1.0e6 && static_cast<float>(k * 360.0 / n) == degrees)
    return EVEN_ANGLE(static_cast<int>(k), n);
  return DEG_TO_RAD_R(degrees);
}

// A count line and a line of that many angles in degrees, stored in radians. The angle line
// gives every angle, and no more (an angle beyond the count would be lost).
template <size_t N>
void read_angles(FatigueInputReading& r, int& count, std::array<float, N>& angles,
                 std::string_view name) {
  r.in.next();
  int n = 0;
  r.in.values({name}, n);
  check_count(n, static_cast<int>(N), name);
  count = n;
  r.in.next();
  // An angle beyond the count would be lost: the count and the line disagree.
  std::array<float, N + 1> probe{};
  const std::span<float> one_more(probe.data(), static_cast<size_t>(n) + 1);
  if (reader::InputFile::reads_as_values(r.in.whole(), one_more))
    throw reader::ReadError{0, {"The line gives more angles than the count, " + std::to_string(n)}};
  const std::span<float> used(angles.data(), static_cast<size_t>(count));
  r.in.values({"angle"}, used);
  for (float& a : used) a = angle_of_degrees(a, n);
}

// x2, x3 of the hot-spots on the circle of diameter d, the first on the x2 axis; in REAL,
// with the REAL value of 2 pi.
void circular_hotspots(FatigueInputData& f, int n, float d) {
  f.NHOT = n;
  const float radius = 0.5f * d;
  for (int i = 1; i <= f.NHOT; ++i) {
    const float angle = static_cast<float>(i - 1) * kTwoPiReal / static_cast<float>(f.NHOT);
    f.x2[static_cast<size_t>(i - 1)] = radius * std::cos(angle);
    f.x3[static_cast<size_t>(i - 1)] = radius * std::sin(angle);
  }
}

// The four corners of a w by t section.
void rectangular_hotspots(FatigueInputData& f, float w, float t) {
  const float x2 = 0.5f * w, x3 = 0.5f * t;
  f.NHOT = 4;
  const float corners[4][2] = {{x2, x3}, {-x2, x3}, {x2, -x3}, {-x2, -x3}};
  for (size_t i = 0; i < 4; ++i) {
    f.x2[i] = corners[i][0];
    f.x3[i] = corners[i][1];
  }
}

// n hot-spots given by a line "x2 x3" each.
void listed_hotspots(FatigueInputReading& r, FatigueInputData& f, int n) {
  check_count(n, kMaxFatigueHotspots, "number of hot-spots");
  f.NHOT = n;
  for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
    r.in.next();
    r.in.values({"x2 of the hot-spot", "x3 of the hot-spot"}, f.x2[i], f.x3[i]);
  }
}

}  // namespace

float EVEN_ANGLE(int k, int n) { return static_cast<float>(k) * kTwoPiReal / static_cast<float>(n); }

// The layer number and, after it, the component identifier; the SN curve; the SCF.
void READ_HELIX_ELEMENT(FatigueInputReading& r) {
  read_layer(r, true);
  read_curve_and_scf(r);
}

void READ_CYLINDER_ELEMENT(FatigueInputReading& r) {
  read_layer(r, false);
  read_curve_and_scf(r);
  data().CYLINDER_SWITCH = 1;
}

void READ_HELIX_POSITIONS(FatigueInputReading& r) {
  once(r, r.position_line, kPositionDefinition);
  read_count(r, data().NHEPOS, fatigue_defaults::kHelixPositions, kMaxHelixPositions,
             "number of helix element positions");
}

void READ_HELIX_POSITION_ANGLES(FatigueInputReading& r) {
  once(r, r.position_line, kPositionDefinition);
  read_angles(r, data().NHEPOS, data().hepos, "number of helix element positions");
  r.position_angles_given = true;
}

void READ_CIRCULAR_HOTSPOTS(FatigueInputReading& r) {
  once(r, r.hotspot_line, kHotspotDefinition);
  read_count(r, data().NCIRCHOT, fatigue_defaults::kCircularHotspots, kMaxFatigueHotspots,
             "number of hot-spots");
}

void READ_CIRCULAR_HOTSPOT_ANGLES(FatigueInputReading& r) {
  once(r, r.hotspot_line, kHotspotDefinition);
  read_angles(r, data().NCIRCHOT, data().HOTANG, "number of hot-spots");
  r.hotspot_angles_given = true;
}

// The form line: "CIRCULAR n d", "RECTANGULAR w t", "GENERAL" and a count line, or a count
// alone; the last two are followed by one coordinate line per hot-spot.
void READ_HOTSPOT_SPECIFICATION(FatigueInputReading& r) {
  FatigueInputData& f = data();
  once(r, r.hotspot_line, kHotspotDefinition);
  r.in.next();
  r.in.check_not_keyword("the form of the hot-spots (CIRCULAR, RECTANGULAR, GENERAL or a count)");
  std::string_view rest = r.in.whole();
  const std::string form = recio::upper_az_copy(reader::take_word(rest));
  if (form == "CIRCULAR") {
    int n = 0;
    float d = 0.0f;
    r.in.text_values(rest, {"number of hot-spots", "diameter of the circle"}, n, d);
    check_count(n, kMaxFatigueHotspots, "number of hot-spots");
    reader::check_bound(d > 0.0f, "diameter of the circle", d, "above 0");
    circular_hotspots(f, n, d);
  } else if (form == "RECTANGULAR") {
    float w = 0.0f, t = 0.0f;
    r.in.text_values(rest, {"width of the section", "thickness of the section"}, w, t);
    reader::check_bound(w > 0.0f, "width of the section", w, "above 0");
    reader::check_bound(t > 0.0f, "thickness of the section", t, "above 0");
    rectangular_hotspots(f, w, t);
  } else {
    if (r.in.is("GENERAL")) r.in.next();
    int n = 0;
    r.in.values({"number of hot-spots"}, n);
    listed_hotspots(r, f, n);
  }
  r.hotspot_coordinates_given = true;
}

// "TUBE d E" or "PIPE d E" (axial stress ratio 1), or "EQUIVALENT TUBE r d E",
// "EQUIVALENT PIPE r d E" or the three numbers alone.
void READ_HELIX_STRESS_SPECIFICATION(FatigueInputReading& r) {
  FatigueInputData& f = data();
  r.in.next();
  r.in.check_not_keyword("the equivalent tube (TUBE d E, EQUIVALENT TUBE r d E or r d E)");
  const auto is_tube = [](std::string_view word) {
    const std::string form = recio::upper_az_copy(word);
    return form == "TUBE" || form == "PIPE";
  };
  std::string_view rest = r.in.whole();
  const std::string_view word = reader::take_word(rest);
  if (is_tube(word)) {
    r.in.text_values(rest, {kBendingDiameter, kElasticModulus}, f.BENDING_DIAMETER,
                     f.ELASTIC_MODULUS);
    f.AXIAL_STRESS_RATIO = 1.0;
    f.HELIX_STRESS_SPEC = 2;
  } else {
    // "EQUIVALENT TUBE" (or "EQUIVALENT PIPE") before the three values, or the values alone.
    std::string_view values = r.in.whole();
    if (recio::upper_az_copy(word) == "EQUIVALENT" && is_tube(reader::take_word(rest)))
      values = rest;
    r.in.text_values(values, {"axial stress/tension ratio", kBendingDiameter, kElasticModulus},
                     f.AXIAL_STRESS_RATIO, f.BENDING_DIAMETER, f.ELASTIC_MODULUS);
    f.HELIX_STRESS_SPEC = 1;
  }
  // The hot-spots lie on half the diameter; the stresses scale with the modulus.
  reader::check_bound(f.BENDING_DIAMETER > 0.0, kBendingDiameter, f.BENDING_DIAMETER, "above 0");
  reader::check_bound(f.ELASTIC_MODULUS > 0.0, kElasticModulus, f.ELASTIC_MODULUS, "above 0");
}
