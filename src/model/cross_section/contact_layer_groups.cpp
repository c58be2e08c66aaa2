// Helix contact and ring stiffness layers, and the sub-group that gives a contact layer its
// radial constraints.
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "model/cross_section/cross_section_groups.hpp"
#include "model/model_readers.hpp"
#include "model/multilinear_curve.hpp"
#include "model/stiffness_forms.hpp"
#include "platform/fixed_text.hpp"

namespace {

// Reads a word that is either "COMPUTE" (any letter case: returns true) or a number, the
// value named `what`.
bool compute_or_value(std::string_view word, double& value, std::string_view what) {
  // On COMPUTE the value is left as it was, and the caller sets what stands for a computed one: 0
  // for a displacement, -1 for a pitch radius.
  if (recio::upper_az_copy(word) == "COMPUTE") return true;
  reader::InputFile::word_values(word, {what}, value);
  return false;
}

// "NO GAP" as the first line of a sub-group: the gap switch stays off and the next line is
// read. Returns whether the switch is on.
bool gap_unless_no_gap(CrossSectionReading& r) {
  // On return the current line is the sub-group's first data line in both cases, so the callers
  // read their values without moving on first.
  r.in.next();
  if (!r.in.is("NO GAP")) return true;
  r.in.next();
  return false;
}

// Moves to the count's own line, so it must not be called when that line is already current. The
// force tables pass a room of MAX_FORCE_LEVELS - 1, because the origin put ahead of their lines
// takes one place.
int read_count(CrossSectionReading& r, int room, std::string_view what) {
  r.in.next();
  int n = 0;
  read_values(r.in, {what}, n);
  require_positive(n, what);
  reader::check_room(n, room);
  return n;
}

// n table lines of two values each above 0, the abscissae strictly increasing; x and f get
// the origin first.
void read_force_table(CrossSectionReading& r, int ilay, int n, std::vector<double>& x,
                      std::vector<double>& f) {
  // Index 0 keeps the origin and index i holds table line i. Lines (1, 10) and (3, 20) give x = 0,
  // 1, 3 and f = 0, 10, 20.
  x.assign(static_cast<size_t>(n) + 1, 0.0);
  f.assign(static_cast<size_t>(n) + 1, 0.0);
  for (int i = 1; i <= n; ++i) {
    r.in.next();
    read_values(r.in, {"displacement", "force"}, x[i], f[i]);
    r.give_layer(ilay, "displacement", x[i]);
    r.give_layer(ilay, "force", f[i]);
    require_positive(x[i], "displacement");
    require_positive(f[i], "force");
    // The first line is compared with the origin. Two equal displacements would leave a segment of
    // the curve without width.
    require_increase(x[i], x[i - 1], "displacements of the table");
  }
}

// Takes the line apart word by word, because its first word may be COMPUTE instead of a number.
// What take_word leaves in `line` is the stiffness.
void stiffness_and_displacement(CrossSectionReading& r, int ilay, bool radial) {
  r.in.next();
  const std::string_view name = radial ? "radial stiffness" : "stiffness";
  r.in.check_not_keyword("the displacement and the " + std::string(name));
  std::string_view line = r.in.whole();
  double displacement = 0.0, stiffness = 0.0;
  const bool compute = compute_or_value(reader::take_word(line), displacement, "displacement");
  if (compute) displacement = 0.0;
  // An empty rest means that one value of two was given, which is reported as a count and not as
  // an unreadable number.
  if (line.empty()) reader::check_value_count(1, 2, name);
  r.in.text_values(line, {name}, stiffness);
  r.give_layer(ilay, "displacement", displacement);
  r.give_layer(ilay, name, stiffness);
  // Constraints hold circumferential stiffnesses, so a radial one is converted first and a
  // circumferential one goes in unchanged.
  const int c = ADD_RADIAL_CONSTRAINT(ilay, displacement,
                                      radial ? RADIAL_TO_CIRC_STIFFNESS(stiffness) : stiffness);
  // The index names the constraint whose displacement is to be computed. 0 tells that the
  // displacement was given.
  r.contact.CONSTRAINT_GAP_INDEX(ilay) = compute ? c : 0;
}

void radial_force_table(CrossSectionReading& r, int ilay) {
  const int n = read_count(r, MAX_FORCE_LEVELS - 1, "number of table lines");
  std::vector<double> x, f;
  read_force_table(r, ilay, n, x, f);
  r.contact.LAYER_FORCE_LEVEL_COUNT(ilay) = n + 1;
  // Levels are numbered from 1, so the origin becomes level 1 and table line k level k + 1, which
  // is why the count stored is n + 1.
  for (int k = 0; k <= n; ++k) r.contact.LAYER_FORCE_LEVELS(k + 1, ilay) = x[k];
  std::vector<double> s(x.size()), xb(x.size());
  int m = 0;
  MULTILINEAR_CURVE_SETUP(f.data(), x.data(), n + 1, s.data(), xb.data(), m);
  // One constraint for each of the m segments that the curve set-up returns. The gap index is
  // overwritten on each pass and ends at the last of them.
  for (int j = 0; j < m; ++j) {
    const int c = ADD_RADIAL_CONSTRAINT(ilay, xb[j], RADIAL_TO_CIRC_STIFFNESS(s[j]));
    r.contact.CONSTRAINT_GAP_INDEX(ilay) = c;
  }
}

void component_material_model(CrossSectionReading& r, int ilay) {
  r.in.next();
  // The COMPONENT RESULTS line is optional. Without it the line just read already holds the
  // modulus and Poisson's ratio, so the reader moves on only when it is there. The flag belongs to
  // the model, not the layer: each sub-group of this kind sets it again.
  MODEL_SCALARS.COMPONENT_RESULTS_FLAG = r.in.is("COMPONENT RESULTS") ? 1 : 0;
  if (MODEL_SCALARS.COMPONENT_RESULTS_FLAG == 1) r.in.next();
  double& e = r.contact.material_modulus(ilay);
  double& nu = r.contact.material_poisson_ratio(ilay);
  read_values(r.in, {"Young's modulus", "Poisson's ratio"}, e, nu);
  r.give_layer(ilay, "Young's modulus", e);
  r.give_layer(ilay, "Poisson's ratio", nu);
  // The contact compliance divides by E and by 1 - nu^2.
  require_positive(e, "Young's modulus");
  // The bound is strict because 1 - nu^2 is 0 at both ends. A NaN fails the comparison as well.
  reader::check_bound(std::fabs(nu) < 1.0, "Poisson's ratio", nu, "between -1 and 1");
  const int n = read_count(r, MAX_FORCE_LEVELS - 1, "number of contact force levels");
  r.in.next();
  std::vector<double> levels(static_cast<size_t>(n));
  read_values(r.in, {"contact force level"}, std::span<double>(levels));
  for (const double level : levels) r.give_layer(ilay, "contact force level", level);
  // The compliance takes the logarithm of the levels, and the layer's curve needs them
  // strictly increasing.
  require_positive(levels[0], "first contact force level");
  // With the first level above 0, the strict increase keeps the others above 0 too: 100, 500, 2000
  // passes, while 100, 100 is refused.
  for (int i = 1; i < n; ++i) require_increase(levels[i], levels[i - 1], "contact force levels");
  for (int i = 0; i < n; ++i) {
    // The third argument carries a contact force level here, where the stiffness sub-groups pass a
    // stiffness. MATERIAL_CONSTRAINT_COUNT, set below, gives the number of constraints added this
    // way.
    const int c = ADD_RADIAL_CONSTRAINT(ilay, 0.0, levels[i]);
    r.contact.CONSTRAINT_GAP_INDEX(ilay) = c;
  }
  r.contact.MATERIAL_CONSTRAINT_COUNT(ilay) = n;
}

// Uses the curve set-up only for its number of segments, m. The constraints take the table's own
// points, a displacement with its force, and not the slopes that radial_force_table converts and
// stores.
void component_radial_force_table(CrossSectionReading& r, int ilay) {
  const int n = read_count(r, MAX_FORCE_LEVELS - 1, "number of table lines");
  std::vector<double> x, f;
  read_force_table(r, ilay, n, x, f);
  std::vector<double> s(x.size()), xb(x.size());
  int m = 0;
  MULTILINEAR_CURVE_SETUP(f.data(), x.data(), n + 1, s.data(), xb.data(), m);
  r.contact.FORCE_TABLE_POINT_COUNT(ilay) = m;
  // A softening table keeps its last point only.
  const int first = m == 1 ? n : 1;
  const int last = m == 1 ? n : m;
  for (int j = first; j <= last; ++j) {
    const int c = ADD_RADIAL_CONSTRAINT(ilay, x[j], f[j]);
    r.contact.CONSTRAINT_GAP_INDEX(ilay) = c;
  }
}

void circumferential_stiffness(CrossSectionReading& r, int ilay) {
  r.in.next();
  double stiffness = 0.0;
  read_values(r.in, {"circumferential stiffness"}, stiffness);
  r.give_layer(ilay, "circumferential stiffness", stiffness);
  // The stiffness is already circumferential and is stored unconverted. This sub-group has no NO
  // GAP line, so the index is always that of the new constraint.
  r.contact.CONSTRAINT_GAP_INDEX(ilay) = ADD_RADIAL_CONSTRAINT(ilay, 0.0, stiffness);
}

void radial_stiffness(CrossSectionReading& r, int ilay) {
  const bool gap = gap_unless_no_gap(r);
  double stiffness = 0.0;
  read_values(r.in, {"radial stiffness"}, stiffness);
  r.give_layer(ilay, "radial stiffness", stiffness);
  const int c = ADD_RADIAL_CONSTRAINT(ilay, 0.0, RADIAL_TO_CIRC_STIFFNESS(stiffness));
  // NO GAP leaves the index at 0 although the constraint itself is added.
  r.contact.CONSTRAINT_GAP_INDEX(ilay) = gap ? c : 0;
}

void radial_stiffness_table(CrossSectionReading& r, int ilay) {
  const bool gap = gap_unless_no_gap(r);
  int n = 0;
  // The count line is already current after gap_unless_no_gap. Calling read_count here would skip
  // it, since that moves to the next line first.
  read_values(r.in, {"number of table lines"}, n);
  require_positive(n, "number of table lines");
  // Each table line adds one constraint, so the room is that of the constraints and not of the
  // force levels.
  reader::check_room(n, MAX_RADIAL_CONSTRAINTS);
  for (int i = 1; i <= n; ++i) {
    r.in.next();
    double displacement = 0.0, stiffness = 0.0;
    read_values(r.in, {"displacement", "radial stiffness"}, displacement, stiffness);
    r.give_layer(ilay, "displacement", displacement);
    r.give_layer(ilay, "radial stiffness", stiffness);
    const int c = ADD_RADIAL_CONSTRAINT(ilay, displacement, RADIAL_TO_CIRC_STIFFNESS(stiffness));
    // Ends at the constraint of the last table line, or at 0 with NO GAP.
    r.contact.CONSTRAINT_GAP_INDEX(ilay) = gap ? c : 0;
  }
}

struct Subgroup {
  std::string_view keyword;
  // Called with the keyword line current, so each reader moves to its first data line itself.
  // Lambdas without captures convert to this pointer, which lets two entries share one reader with
  // a different flag.
  void (*read)(CrossSectionReading&, int);
};

// The sub-groups that give a contact layer its radial constraints.
constexpr Subgroup kSubgroups[] = {
    {"LAYER CIRCUMFERENTIAL STIFFNESS AND DISPLACEMENT",
     [](CrossSectionReading& r, int ilay) { stiffness_and_displacement(r, ilay, false); }},
    {"LAYER RADIAL STIFFNESS AND DISPLACEMENT",
     [](CrossSectionReading& r, int ilay) { stiffness_and_displacement(r, ilay, true); }},
    {"LAYER CIRCUMFERENTIAL STIFFNESS", circumferential_stiffness},
    {"LAYER RADIAL STIFFNESS", radial_stiffness},
    {"LAYER RADIAL STIFFNESS TABLE", radial_stiffness_table},
    {"LAYER RADIAL FORCE TABLE", radial_force_table},
    {"COMPONENT MATERIAL MODEL", component_material_model},
    {"COMPONENT RADIAL FORCE TABLE", component_radial_force_table},
};

void read_subgroup(CrossSectionReading& r, int ilay) {
  r.in.next();
  // Noted before the reader is called, which moves on from the keyword line.
  r.subgroup_line(ilay) = r.in.line_number();
  const std::string keyword = r.in.upper();
  for (const Subgroup& s : kSubgroups) {
    // The whole keyword has to match, so LAYER RADIAL STIFFNESS does not catch LAYER RADIAL
    // STIFFNESS TABLE and the order of the entries does not matter.
    if (keyword != s.keyword) continue;
    s.read(r, ilay);
    return;
  }
  throw reader::ReadError{0, {"Unknown sub-group of a helix contact layer: " +
                              std::string(recio::trim_right(r.in.whole()))}};
}

}  // namespace

// Built from the table that read_subgroup searches, so a new entry there appears here too. The
// views refer to string literals and stay valid after the return.
std::vector<std::string_view> CONTACT_LAYER_SUBGROUP_KEYWORDS() {
  std::vector<std::string_view> keywords;
  for (const Subgroup& s : kSubgroups) keywords.push_back(s.keyword);
  return keywords;
}

void READ_HELIX_CONTACT_LAYER_GROUP(CrossSectionReading& r, std::string_view keyword) {
  // Any keyword other than these two gives a ring stiffness layer.
  const bool contact = keyword == "HELIX CONTACT LAYER" || keyword == "VERERUL CONTACT LAYER";
  const int ilay = ADD_LAYER(contact ? layer_type::HELIX_CONTACT : layer_type::HELIX_RING);
  LayerGeometry& geom = LAYER_DATA.geometry(ilay);

  r.in.next();
  r.pitch_line(ilay) = r.in.line_number();
  r.in.check_not_keyword("the pitch radius and the pitch");
  std::string_view line = r.in.whole();
  double pitch_radius = 0.0, pitch = 0.0;
  if (compute_or_value(reader::take_word(line), pitch_radius, "pitch radius")) {
    // Stands for a radius to be computed. A radius that was given is above 0, so the two cannot be
    // confused.
    pitch_radius = -1.0;
  } else {
    require_positive(pitch_radius, "pitch radius");  // a radius of 0 or below gives no lay angle
    r.give_layer(ilay, "pitch radius", pitch_radius);
  }
  if (line.empty()) reader::check_value_count(1, 2, "pitch");
  r.in.text_values(line, {"pitch"}, pitch);
  r.give_layer(ilay, "pitch", pitch);
  require_pitch(pitch);

  const int niht = READ_TYPE_COUNT(r, ilay);
  ElementTotal elements;
  // The lambda handles one type line: the first word is the number of elements, and the rest is
  // the identifier, which may contain blanks.
  READ_COMPONENT_TYPE_LINES(r, ilay, niht, "the number of elements and the component identifier",
                            [&](int iht) {
    std::string_view type_line = r.in.whole();
    require(!type_line.empty(),
            "The line is blank: the number of elements and the component identifier are needed");
    int nht = 0;
    reader::InputFile::word_values(reader::take_word(type_line), {"number of elements"}, nht);
    require_positive(nht, "number of elements");
    r.give_layer(ilay, "number of elements", nht);
    // Summed over the type lines, because the minimum of three applies to the layer and not to
    // each type: lines with 1 and 2 elements pass together.
    elements.add(nht);
    HELIX_LAYER_DATA.nht(iht, ilay) = nht;
    // Every type gets the layer's one pitch radius, including the -1 of a computed one.
    HELIX_LAYER_DATA.pitch_radius(iht, ilay) = pitch_radius;
    r.LAYER_COMP_ID(iht, ilay) = std::string(recio::trim_right(type_line));
  });
  // The elements close a ring around the layer's axis, which takes three of them at least.
  if (elements.total < 3)
    throw reader::ReadError{
        0, {"The layer's elements close a ring: it needs 3 helix elements or more, and its " +
            std::string(niht == 1 ? "type line gives " : "type lines give ") +
            std::to_string(elements.total)}};

  // The coefficients are read straight into the layer's data and checked there. 0 is accepted.
  r.in.next();
  read_values(r.in,
              {"inner friction coefficient", "outer friction coefficient",
               "circumferential friction coefficient"},
              LAYER_DATA.inner_friction(ilay), LAYER_DATA.outer_friction(ilay),
              LAYER_DATA.circumferential_friction(ilay));
  require_not_negative(LAYER_DATA.inner_friction(ilay), "inner friction coefficient");
  require_not_negative(LAYER_DATA.outer_friction(ilay), "outer friction coefficient");
  require_not_negative(LAYER_DATA.circumferential_friction(ilay),
                       "circumferential friction coefficient");
  r.give_layer(ilay, "inner friction coefficient", LAYER_DATA.inner_friction(ilay));
  r.give_layer(ilay, "outer friction coefficient", LAYER_DATA.outer_friction(ilay));
  r.give_layer(ilay, "circumferential friction coefficient", LAYER_DATA.circumferential_friction(ilay));
  NUMBER_COMPONENT_TYPES(r, ilay, niht);
  geom(layer_geom::PITCH) = pitch;
  geom(layer_geom::PITCH_RADIUS) = pitch_radius;

  // A ring layer ends with its stiffness line: it has no sub-group and is not counted in nhclay.
  if (!contact) {
    r.in.next();
    read_values(r.in, {"ring stiffness"}, geom(layer_geom::RING_STIFFNESS));
    r.give_layer(ilay, "ring stiffness", geom(layer_geom::RING_STIFFNESS));
    LAYER_DATA.ring_flag(ilay) = 1;
    return;
  }
  MODEL_SCALARS.nhclay += 1;
  read_subgroup(r, ilay);
  // Set only when the model's first layer is a contact layer with a single type of three elements.
  // Testing ilay first makes the fixed indices (1, 1) refer to this layer. The flag is not reset
  // here for other layers.
  if (ilay == 1 && niht == 1 && HELIX_LAYER_DATA.nht(1, 1) == 3) MODEL_SCALARS.FRICTION_CAP_FLAG = 1;
}
