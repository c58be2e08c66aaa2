// The composite-pipe groups of the cross-section data: the bending model switch and the
// pipe, a stack of orthotropic plies, each ply a layer of type 14.
#include <algorithm>
#include <climits>
#include <iterator>
#include <string>
#include <vector>

#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "model/cross_section/cross_section_groups.hpp"
#include "model/cross_section/orthotropic_constants.hpp"
#include "numerics/kit/angles.hpp"

namespace {

constexpr int kStrengthWords = 5;  // the five stress capacities
// Negative, so it cannot be mistaken for a capacity from the strength line, where 0 is the lowest
// value accepted.
constexpr double kCapacityNotGiven = -1.0;

// What a ply group gives each of its plies.
struct PlyGroup {
  double thickness = 0.0;
  double angle = 0.0;  // radians
  OrthotropicConstants constants;
  double capacity[kStrengthWords] = {};
  LineValues given;  // the values of its ply line, which each of its plies is made of
};

// The ply line and the strength line of a ply group.
PlyGroup read_ply_group(CrossSectionReading& r) {
  PlyGroup g;
  r.in.next();
  const std::vector<std::string> ply = r.in.words(50, "the ply thickness");
  constexpr std::string_view kPlyNames[] = {"ply thickness", "winding angle", "E11", "E22", "E33",
                                            "G12", "G13", "G23", "P12", "P13", "P23"};
  check_word_values(r.in, ply, 0, kPlyNames);
  double angle_degrees = 0.0;
  read_word_values(ply[0], g.thickness);
  read_word_values(ply[1], angle_degrees);
  // A thickness of 0 or below would put the outer radius at or inside the inner one, and the plies
  // would no longer stack outwards.
  require_positive(g.thickness, "ply thickness");
  // The constants start at word index 2, after the thickness and the angle.
  g.constants = READ_ORTHOTROPIC_CONSTANTS(r.in, ply, 2, r.exchange_orthotropic_axes);
  r.in.warn_words_beyond(std::size(kPlyNames));
  g.angle = DEG_TO_RAD_D(angle_degrees);
  // Taken before the strength line is read, because the capacities are noted below with their own
  // line number.
  const int line = r.in.line_number();
  g.given = {{line, "ply thickness", g.thickness}, {line, "winding angle", angle_degrees}};
  // Titles and values pair up by index. With the thickness, the angle and the five capacities, a
  // ply group notes 2 + 9 + 5 = 16 values.
  for (size_t i = 0; i < 9; ++i) g.given.push_back({line, kOrthotropicConstantTitles[i], g.constants.given[i]});

  r.in.next();
  const std::vector<std::string> strength = r.in.words(50, "the fibre tensile capacity");
  constexpr std::string_view kStrengthNames[kStrengthWords] = {
      "fibre tensile capacity", "fibre compressive capacity", "matrix shear capacity",
      "delamination shear capacity", "delamination tensile capacity"};
  check_word_values(r.in, strength, 0, kStrengthNames);
  // 0 stands for no capacity; a negative one is no stress limit at all (a compressive
  // capacity too is given as a magnitude).
  for (int i = 0; i < kStrengthWords; ++i) {
    read_word_values(strength[static_cast<size_t>(i)], g.capacity[i]);
    require_not_negative(g.capacity[i], kStrengthNames[i]);
    g.given.push_back({r.in.line_number(), kStrengthNames[i], g.capacity[i]});
  }
  r.in.warn_words_beyond(kStrengthWords);
  return g;
}

// The count line of a pattern of several plies: m above 0.
int read_ply_count(CrossSectionReading& r) {
  r.in.next();
  int m = 0;
  read_values(r.in, {"number of plies"}, m);
  require_positive(m, "number of plies");
  return m;
}

// Adds the next ply of pipe `pipe` from radius r outwards; returns its layer number.
int add_ply(int pipe, int ply_number, double r, double angle, const PlyGroup& g) {
  const int ilay = ADD_LAYER(layer_type::ORTHOTROPIC);
  LAYER_SECTION_DATA.identifier(ilay) =
      "Cpipe" + std::to_string(pipe) + "_ply" + std::to_string(ply_number);
  SectionRecord& s = LAYER_SECTION_DATA.section(ilay);
  s(layer_section::INNER_RADIUS) = r;
  // With r = 100 and a thickness of 5 the ply spans 100 to 105, and the caller starts the next ply
  // at 105.
  s(layer_section::OUTER_RADIUS) = r + g.thickness;
  s(layer_section::REFERENCE_DIRECTION) = angle;
  STORE_ORTHOTROPIC_CONSTANTS(g.constants, s);
  s(layer_section::PLY_STRESS_CAPACITY) = kCapacityNotGiven;
  s(layer_section::FIBRE_TENSILE_CAPACITY) = g.capacity[0];
  s(layer_section::FIBRE_COMPRESSION_CAPACITY) = g.capacity[1];
  s(layer_section::MATRIX_SHEAR_CAPACITY) = g.capacity[2];
  s(layer_section::DELAMINATION_SHEAR_CAPACITY) = g.capacity[3];
  s(layer_section::DELAMINATION_TENSILE_CAPACITY) = g.capacity[4];
  // Plies start without pressure. The pipe's own pressures are set on its first and last layer
  // once all plies exist, so these zeros must come before that step.
  LAYER_SECTION_DATA.inner_pressure(ilay) = 0.0;
  LAYER_SECTION_DATA.outer_pressure(ilay) = 0.0;
  return ilay;
}

}  // namespace

void READ_COMPOSITE_BENDING_MODEL_GROUP(CrossSectionReading& r, std::string_view) {
  r.in.next();
  int model = 0;
  read_values(r.in, {"bending model"}, model);
  // Any integer is accepted: -1 and 1 are stored as 0, 5 as 2. The number as given is kept in the
  // reading below, since the stored one no longer shows it.
  MODEL_SCALARS.COMPOSITE_BENDING_MODEL = model < 2 ? 0 : 2;
  r.bending_model_line = r.in.line_number();
  r.bending_model_given = model;
}

void READ_COMPOSITE_PIPE_GROUP(CrossSectionReading& r, std::string_view) {
  r.in.next();
  double inner_radius = 0.0;
  int group_count = 0;
  read_values(r.in, {"inner radius", "number of ply groups"}, inner_radius, group_count);
  require_positive(inner_radius, "inner radius");
  require_positive(group_count, "number of ply groups");
  // Each ply's radii build on the inner radius, so this value and its line are noted for every
  // layer of the pipe, not just the first.
  const LineValues pipe_given = {{r.in.line_number(), "inner radius", inner_radius}};

  // Room is checked for the count including this pipe, before the counter moves and the new number
  // is used as an index.
  reader::check_room(MODEL_SCALARS.composite_pipe_count + 1, MAX_COMPOSITE_PIPES);
  const int pipe = ++MODEL_SCALARS.composite_pipe_count;
  r.pipe_line(pipe) = pipe_given.front().line;
  // The number that the first ply will get. The closing loop relies on the pipe's layers being
  // numbered without a break from here to the last ply.
  const int first_layer = MODEL_SCALARS.nlay + 1;
  // Both run on through the ply groups: groups of 2 and 3 plies are named _ply1 to _ply5, and each
  // group starts at the radius where the one before ended.
  int ply_number = 0;
  double radius = inner_radius;

  for (int group = 1; group <= group_count; ++group) {
    r.in.next();
    r.in.check_not_keyword("the pattern of ply group " + std::to_string(group) + " of " +
                           std::to_string(group_count));
    const std::string pattern = r.in.upper();
    const bool single = pattern == "SINGLE PLY";
    const bool alternate = pattern == "DOUBLE CROSSWOUND PLIES";
    if (!single && !alternate && pattern != "UNIDIRECTIONAL PLIES")
      throw reader::ReadError{0, {"Unknown ply pattern: " + pattern,
                                  "SINGLE PLY, DOUBLE CROSSWOUND PLIES or UNIDIRECTIONAL PLIES expected"}};
    const PlyGroup g = read_ply_group(r);
    // A single ply has no count line. Reading one here would take the line that belongs to the
    // next group or to the pressures.
    const long long count = single ? 1 : read_ply_count(r);
    // The count of a crosswound pattern is a number of pairs, so 3 gives 6 plies. The product is
    // formed in long long because twice an int count can exceed an int.
    const long long plies = alternate ? 2 * count : count;
    // The sum is capped before the cast, so that a huge count cannot wrap round to a small or
    // negative number: 4000000000 plies reach the check as INT_MAX. The check stands before the
    // loop, so no ply of a refused group is added.
    reader::check_room(static_cast<int>(std::min<long long>(MODEL_SCALARS.nlay + plies, INT_MAX)),
                       MAX_LAYERS);
    double angle = g.angle;
    for (long long i = 0; i < plies; ++i) {
      const int ilay = add_ply(pipe, ++ply_number, radius, angle, g);
      r.give_layer(ilay, pipe_given);
      r.give_layer(ilay, g.given);
      // The first noted value is the ply thickness, so its line is the ply line.
      r.ply_line(ilay) = g.given.front().line;
      radius = radius + g.thickness;
      // The sign flips after each ply: 55 degrees with a count of 2 gives +55, -55, +55, -55.
      // Every group starts again from its own angle.
      if (alternate) angle = -angle;
    }
  }

  r.in.next();
  double inner_pressure = 0.0, outer_pressure = 0.0;
  read_values(r.in, {"inner pressure", "outer pressure"}, inner_pressure, outer_pressure);

  // Every group adds at least one ply, so this is never below first_layer. For a pipe of a single
  // ply the two are equal, and that layer takes both pressures.
  const int last_layer = MODEL_SCALARS.nlay;
  r.give_layer(first_layer, "inner pressure", inner_pressure);
  r.give_layer(last_layer, "outer pressure", outer_pressure);
  LAYER_SECTION_DATA.pipe_first_layer(pipe) = first_layer;
  LAYER_SECTION_DATA.pipe_last_layer(pipe) = last_layer;
  LAYER_SECTION_DATA.inner_pressure(first_layer) = inner_pressure;
  LAYER_SECTION_DATA.outer_pressure(last_layer) = outer_pressure;
  for (int ilay = first_layer; ilay <= last_layer; ++ilay) {
    LAYER_DATA.type(ilay) = layer_type::ORTHOTROPIC;
    LAYER_SECTION_DATA.composite_pipe(ilay) = pipe;
  }
}
