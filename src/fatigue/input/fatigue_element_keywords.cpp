// Keywords of the fatigue data file that name the analysed element and place its helix
// positions and hot-spots.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/input/fatigue_input_reading.hpp"
#include "framework/padded_copy.hpp"
#include "numerics/kit/angles.hpp"
#include "numerics/kit/pi_constants.hpp"

namespace {

FatigueInputData& data() { return fatigue_data_being_read(); }

constexpr std::string_view kBendingDiameter = "bending stress diameter";
constexpr std::string_view kElasticModulus = "modulus of elasticity";

// The layer number from the current line (its first value).
void read_layer(FatigueInputReading& r) {
  int layer = 0;
  r.in.values({"layer number"}, layer);
  data().LAYER = layer;
}

// The SN curve identifier line and the stress concentration factor line of an element group.
// The factor scales every stress range: 0 or below would turn any damage into none.
void read_curve_and_scf(FatigueInputReading& r) {
  r.in.next();
  copy_padded(r.sn_curve_id, r.in.kept());
  r.in.next();
  r.in.values({"stress concentration factor"}, data().SCF);
  if (!(data().SCF > 0.0f))
    throw reader::ReadError{0, {"The stress concentration factor must be above 0"}};
}

// A count line, kept within 1..room, for the keywords that give a count alone; a line that
// leaves the count out (a blank line) gives its default.
void read_count(FatigueInputReading& r, int& count, int default_count, int room,
                std::string_view name) {
  r.in.next();
  int n = default_count;
  r.in.values_or_defaults(0, {name}, n);
  count = std::clamp(n, 1, room);
}

// A count line and a line of that many angles in degrees, stored in radians. A count above
// the room of the table is a read error of its line; below 1 it counts as 1. The angle line
// gives every angle.
template <size_t N>
void read_angles(FatigueInputReading& r, int& count, std::array<float, N>& angles) {
  r.in.next();
  int n = 0;
  r.in.values({"number of angles"}, n);
  reader::check_room(n, static_cast<int>(N));
  count = std::max(n, 1);
  r.in.next();
  const std::span<float> used(angles.data(), static_cast<size_t>(count));
  r.in.values({"angle"}, used);
  for (float& a : used) a = DEG_TO_RAD_R(a);
}

// x2, x3 of the hot-spots on the circle of diameter d, the first on the x2 axis; in REAL,
// with the REAL value of 2 pi.
void circular_hotspots(FatigueInputData& f, int n, float d) {
  f.NHOT = std::clamp(n, 1, kMaxFatigueHotspots);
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

// n hot-spots given by a line "x2 x3" each; n above the table's room is a read error of the
// line that gives it.
void listed_hotspots(FatigueInputReading& r, FatigueInputData& f, int n) {
  reader::check_room(n, kMaxFatigueHotspots);
  f.NHOT = n;
  for (size_t i = 0; i < static_cast<size_t>(std::max(n, 0)); ++i) {
    r.in.next();
    r.in.values({"x2 of the hot-spot", "x3 of the hot-spot"}, f.x2[i], f.x3[i]);
  }
}

}  // namespace

// The layer number and, after it, the component identifier; the SN curve; the SCF.
void READ_HELIX_ELEMENT(FatigueInputReading& r) {
  r.in.next();
  read_layer(r);
  copy_padded(r.helix_component_id, LINE_AFTER_FIRST_WORD(r));
  read_curve_and_scf(r);
  r.helix_element_given = true;
}

void READ_CYLINDER_ELEMENT(FatigueInputReading& r) {
  r.in.next();
  read_layer(r);
  copy_padded(r.helix_component_id, "dummy");
  read_curve_and_scf(r);
  data().CYLINDER_SWITCH = 1;
}

void READ_HELIX_POSITIONS(FatigueInputReading& r) {
  read_count(r, data().NHEPOS, fatigue_defaults::kHelixPositions, kMaxHelixPositions,
             "number of helix element positions");
  ++r.position_definitions;
}

void READ_HELIX_POSITION_ANGLES(FatigueInputReading& r) {
  read_angles(r, data().NHEPOS, data().hepos);
  ++r.position_definitions;
  r.position_angles_given = true;
}

void READ_CIRCULAR_HOTSPOTS(FatigueInputReading& r) {
  read_count(r, data().NCIRCHOT, fatigue_defaults::kCircularHotspots, kMaxFatigueHotspots,
             "number of hot-spots");
  ++r.hotspot_definitions;
}

void READ_CIRCULAR_HOTSPOT_ANGLES(FatigueInputReading& r) {
  read_angles(r, data().NCIRCHOT, data().HOTANG);
  ++r.hotspot_definitions;
  r.hotspot_angles_given = true;
}

// The form line: "CIRCULAR n d", "RECTANGULAR w t", "GENERAL" and a count line, or a count
// alone; the last two are followed by one coordinate line per hot-spot.
void READ_HOTSPOT_SPECIFICATION(FatigueInputReading& r) {
  FatigueInputData& f = data();
  r.in.next();
  const std::string form = r.in.upper();
  if (form.starts_with("CIRCULAR")) {
    int n = 0;
    float d = 0.0f;
    reader::InputFile::word_values(std::string_view(form).substr(8),
                                   {"number of hot-spots", "diameter of the circle"}, n, d);
    circular_hotspots(f, n, d);
  } else if (form.starts_with("RECTANGULAR")) {
    float w = 0.0f, t = 0.0f;
    reader::InputFile::word_values(std::string_view(form).substr(11),
                                   {"width of the section", "thickness of the section"}, w, t);
    rectangular_hotspots(f, w, t);
  } else {
    if (form == "GENERAL") r.in.next();
    int n = 0;
    r.in.values({"number of hot-spots"}, n);
    listed_hotspots(r, f, n);
  }
  ++r.hotspot_definitions;
  r.hotspot_coordinates_given = true;
}

// "TUBE d E" or "PIPE d E" (axial stress ratio 1), or "EQUIVALENT TUBE r d E",
// "EQUIVALENT PIPE r d E" or the three numbers alone.
void READ_HELIX_STRESS_SPECIFICATION(FatigueInputReading& r) {
  FatigueInputData& f = data();
  r.in.next();
  const std::string line = r.in.upper();
  const std::string_view text(line);
  if (text.starts_with("TUBE") || text.starts_with("PIPE")) {
    reader::InputFile::word_values(text.substr(4), {kBendingDiameter, kElasticModulus},
                                   f.BENDING_DIAMETER, f.ELASTIC_MODULUS);
    f.AXIAL_STRESS_RATIO = 1.0;
    f.HELIX_STRESS_SPEC = 2;
    return;
  }
  const bool named = text.starts_with("EQUIVALENT TUBE") || text.starts_with("EQUIVALENT PIPE");
  reader::InputFile::word_values(named ? text.substr(15) : text,
                                 {"axial stress/tension ratio", kBendingDiameter, kElasticModulus},
                                 f.AXIAL_STRESS_RATIO, f.BENDING_DIAMETER, f.ELASTIC_MODULUS);
  f.HELIX_STRESS_SPEC = 1;
}
