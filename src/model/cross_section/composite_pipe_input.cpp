/*
 * Turns the lines of a composite pipe into consecutive layers of the model. A ply group is read
 * into a small record, and each ply made from it takes the next layer number and starts at the
 * radius where the ply before it ended. The pipe and layer counters in MODEL_SCALARS rise as the
 * lines are read, and the room for new entries is checked before each rise. The pressures and the
 * pipe's number are filled in last, once its first and last layer are known.
 */
#include "model/cross_section/composite_pipe_input.hpp"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_limits.hpp"
#include "data/model/model_scalars.hpp"
#include "model/cross_section/orthotropic_input.hpp"
#include "numerics/kit/angles.hpp"

namespace {

constexpr int kPlyWords = 11;      // thickness, angle, 9 constants
constexpr int kStrengthWords = 5;  // the five stress capacities
constexpr double kCapacityNotGiven = -1.0;

// What one ply group gives its plies.
struct PlyGroup {
  double thickness = 0.0;
  double angle = 0.0;  // radians
  OrthotropicConstants constants;
  double capacity[kStrengthWords] = {};
};

// The callers index the words without a check of their own, so a short line has to throw here.
// Words beyond the count are returned too and left unused.
std::vector<std::string> words_at_least(const reader::InputFile& in, size_t count) {
  std::vector<std::string> words = in.words();
  if (words.size() < count) throw reader::ReadError{};
  return words;
}

PlyGroup read_ply_group(reader::InputFile& in, int exchange_axes) {
  PlyGroup g;
  in.next();
  const std::vector<std::string> ply = words_at_least(in, kPlyWords);
  double angle_degrees = 0.0;
  reader::InputFile::word_values(ply[0], g.thickness);
  reader::InputFile::word_values(ply[1], angle_degrees);
  // The negated comparison also refuses a NaN, for which a plain test for 0 or below would be
  // false.
  if (!(g.thickness > 0.0)) throw reader::ReadError{};
  g.constants = READ_ORTHOTROPIC_CONSTANTS(in, ply, 2, exchange_axes);
  g.angle = DEG_TO_RAD_D(angle_degrees);

  in.next();
  const std::vector<std::string> strength = words_at_least(in, kStrengthWords);
  for (int i = 0; i < kStrengthWords; ++i)
    reader::InputFile::word_values(strength[static_cast<size_t>(i)], g.capacity[i]);
  return g;
}

// The count line of a pattern of several plies: m above 0.
int read_ply_count(reader::InputFile& in) {
  in.next();
  int m = 0;
  in.values(m);
  if (m <= 0) throw reader::ReadError{};
  return m;
}

// Adds the next ply layer of pipe `pipe` at radius r with angle `angle`.
void add_ply(int pipe, int ply_number, double r, double angle, const PlyGroup& g) {
  // The counter is raised first and its new value is the layer's number: with 4 layers present the
  // ply becomes layer 5.
  const int ilay = ++MODEL_SCALARS.nlay;
  LAYER_SECTION_DATA.identifier(ilay) =
      "Cpipe" + std::to_string(pipe) + "_ply" + std::to_string(ply_number);
  SectionRecord& s = LAYER_SECTION_DATA.section(ilay);
  s(layer_section::INNER_RADIUS) = r;
  s(layer_section::OUTER_RADIUS) = r + g.thickness;
  s(layer_section::REFERENCE_DIRECTION) = angle;
  STORE_ORTHOTROPIC_CONSTANTS(g.constants, s);
  s(layer_section::PLY_STRESS_CAPACITY) = kCapacityNotGiven;
  s(layer_section::FIBRE_TENSILE_CAPACITY) = g.capacity[0];
  s(layer_section::FIBRE_COMPRESSION_CAPACITY) = g.capacity[1];
  s(layer_section::MATRIX_SHEAR_CAPACITY) = g.capacity[2];
  s(layer_section::DELAMINATION_SHEAR_CAPACITY) = g.capacity[3];
  s(layer_section::DELAMINATION_TENSILE_CAPACITY) = g.capacity[4];
  // The pipe's pressures are written over these zeros on its first and last layer after the last
  // group.
  LAYER_SECTION_DATA.inner_pressure(ilay) = 0.0;
  LAYER_SECTION_DATA.outer_pressure(ilay) = 0.0;
}

}  // namespace

void READ_COMPOSITE_BENDING_MODEL(reader::InputFile& in) {
  in.next();
  int model = 0;
  in.values(model);
  MODEL_SCALARS.COMPOSITE_BENDING_MODEL = model < 2 ? 0 : 2;
}

void READ_COMPOSITE_PIPE(reader::InputFile& in, int exchange_axes) {
  in.next();
  double inner_radius = 0.0;
  int group_count = 0;
  in.values(inner_radius, group_count);
  if (group_count <= 0) throw reader::ReadError{};
  if (!(inner_radius > 0.0)) throw reader::ReadError{};

  reader::check_room(MODEL_SCALARS.composite_pipe_count + 1, MAX_COMPOSITE_PIPES);
  const int pipe = ++MODEL_SCALARS.composite_pipe_count;
  const int first_layer = MODEL_SCALARS.nlay + 1;
  int ply_number = 0;
  double r = inner_radius;

  for (int group = 1; group <= group_count; ++group) {
    in.next();
    const std::string pattern = in.upper();
    // The ply and strength lines come before the count line in every pattern, so they are read
    // before the pattern is judged. An unknown pattern therefore throws only after these two
    // lines.
    const PlyGroup g = read_ply_group(in, exchange_axes);
    long long plies = 0;
    bool alternate = false;
    if (pattern == "SINGLE PLY") {
      plies = 1;
    } else if (pattern == "DOUBLE CROSSWOUND PLIES") {
      // The count is a number of pairs, so 3 gives 6 plies. The 2LL factor makes the product long
      // long, which holds twice any int.
      plies = 2LL * read_ply_count(in);
      alternate = true;
    } else if (pattern == "UNIDIRECTIONAL PLIES") {
      plies = read_ply_count(in);
    } else {
      throw reader::ReadError{};
    }
    // Capped at INT_MAX before the cast, so that a very large count stays large in the check
    // instead of wrapping.
    reader::check_room(static_cast<int>(std::min<long long>(MODEL_SCALARS.nlay + plies, INT_MAX)),
                       MAX_LAYERS);
    double angle = g.angle;
    for (long long i = 0; i < plies; ++i) {
      add_ply(pipe, ++ply_number, r, angle, g);
      r = r + g.thickness;
      // The plies of a group alternate +angle, -angle, beginning with the angle as given.
      if (alternate) angle = -angle;
    }
  }

  in.next();
  double inner_pressure = 0.0, outer_pressure = 0.0;
  in.values(inner_pressure, outer_pressure);

  // Equal to first_layer for a pipe of one ply, whose layer then carries both pressures.
  const int last_layer = MODEL_SCALARS.nlay;
  LAYER_SECTION_DATA.pipe_first_layer(pipe) = first_layer;
  LAYER_SECTION_DATA.pipe_last_layer(pipe) = last_layer;
  LAYER_SECTION_DATA.inner_pressure(first_layer) = inner_pressure;
  LAYER_SECTION_DATA.outer_pressure(last_layer) = outer_pressure;
  for (int ilay = first_layer; ilay <= last_layer; ++ilay) {
    LAYER_DATA.type(ilay) = layer_type::ORTHOTROPIC;
    LAYER_SECTION_DATA.composite_pipe(ilay) = pipe;
  }
}
