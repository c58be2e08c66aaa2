// "HELIX COMPONENT": the section and material of one kind of helix element.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/helix_component_data.hpp"
#include "data/model/model_scalars.hpp"
#include "model/cross_section/cross_section_groups.hpp"
#include "model/cross_section/model_quantities.hpp"
#include "platform/fixed_text.hpp"
#include "numerics/kit/pi_constants.hpp"

namespace {

constexpr double kPiOver64 = kPiSingle / 64.0;
constexpr double kRectangleTorsionFactor = 0.6000000238418579;

double sq(double x) { return x * x; }

// One element line brought to a single form, whatever its type word, so that the same statements
// fill the component record for all types. Fields that a type does not set stay 0, such as the
// wall and pressures of a circular element.
struct Section {
  int type = 0;
  double radial = 0.0, width = 0.0;  // fields 1 and 2
  double area = 0.0, i2 = 0.0, i3 = 0.0, it = 0.0, e = 0.0, g = 0.0;
  double wall = 0.0, p_in = 0.0, p_out = 0.0, nu = 0.0, perimeter = 0.0;
  int poisson_flag = 0;
};

// The values of the element line by type word (the capacity aside); none for a word that is
// no type.
std::span<const std::string_view> value_names(const std::string& type) {
  // The order of the names is the order in which section_of takes its values v[0], v[1] and so on:
  // a name moved here must move there too.
  static constexpr std::string_view kCircular[] = {"diameter", "Young's modulus", "shear modulus"};
  static constexpr std::string_view kRectangular[] = {"width", "radial thickness",
                                                      "Young's modulus", "shear modulus"};
  static constexpr std::string_view kPipe[] = {"inner diameter",  "wall thickness",
                                               "Young's modulus", "shear modulus",
                                               "inner pressure",  "outer pressure"};
  // The same places as for a pipe, except that the fourth value is Poisson's ratio, from which
  // section_of forms the shear modulus.
  static constexpr std::string_view kPoissonPipe[] = {"inner diameter",  "wall thickness",
                                                      "Young's modulus", "Poisson's ratio",
                                                      "inner pressure",  "outer pressure"};
  static constexpr std::string_view kGeneral[] = {
      "width", "radial thickness", "area", "second moment about the 2-axis",
      "second moment about the 3-axis", "torsion constant", "Young's modulus", "shear modulus"};
  static constexpr std::string_view kResulting[] = {
      "width", "radial thickness", "axial stiffness", "bending stiffness about the 2-axis",
      "bending stiffness about the 3-axis", "torsional stiffness"};
  if (type == "CIRCULAR") return kCircular;
  if (type == "PIPE") return kPipe;
  if (type == "METALLIC-PIPE" || type == "POISSON-PIPE") return kPoissonPipe;
  if (type == "RECTANGULAR") return kRectangular;
  if (type == "GENERAL") return kGeneral;
  if (type == "RESULTING") return kResulting;
  // An empty span tells the reader that the word is no type, and it refuses the line before
  // section_of runs; section_of itself would take such a word for a pipe.
  return {};
}

Section section_of(const std::string& type, const double* v) {
  Section s;
  if (type == "CIRCULAR") {
    const double d = v[0];
    s.type = element_type::CIRCULAR;
    s.e = v[1];
    s.g = v[2];
    require_positive(d, "diameter");
    require_positive(s.e, "Young's modulus");
    require_positive(s.g, "shear modulus");
    s.radial = s.width = d;
    s.area = kQuarterPiSingle * sq(d);
    // Both axes are equal by symmetry, and the torsion constant is their sum, the polar moment: d
    // = 2 gives i2 = pi / 4 and it = pi / 2.
    s.i2 = s.i3 = kPiOver64 * sq(sq(d));
    s.it = 2.0 * s.i2;
    s.perimeter = kPiSingle * d;
  } else if (type == "RECTANGULAR" || type == "GENERAL" || type == "RESULTING") {
    // The width comes first in the line, but the radial size is the second value, h.
    const double w = v[0], h = v[1];
    require_positive(w, "width");
    require_positive(h, "radial thickness");
    s.radial = h;
    s.width = s.wall = w;
    s.perimeter = 2.0 * (h + w);
    if (type == "RECTANGULAR") {
      s.type = element_type::RECTANGULAR;
      s.e = v[2];
      s.g = v[3];
      s.area = w * h;
      // The 2-axis moment grows with the cube of the radial thickness, the 3-axis moment with that
      // of the width: w = 6 and h = 2 give i2 = 4 and i3 = 36.
      s.i2 = w * h * h * h / 12.0;
      s.i3 = h * w * w * w / 12.0;
      // The torsion formula takes the longer side as a and the shorter as b, so that b / a is at
      // most 1 and the bracket stays positive. Sides 2 and 1 give about 2 / 3 * 0.7 = 0.467.
      const double a = std::max(w, h), b = std::min(w, h);
      s.it = a * b * b * b / 3.0 * (1.0 - kRectangleTorsionFactor * b / a);
    } else if (type == "GENERAL") {
      s.type = element_type::GENERAL;
      s.area = v[2];
      s.i2 = v[3];
      s.i3 = v[4];
      s.it = v[5];
      s.e = v[6];
      s.g = v[7];
      // Second moments and the torsion constant are integrals of squares: never negative.
      require_not_negative(s.i2, "second moment about the 2-axis");
      require_not_negative(s.i3, "second moment about the 3-axis");
      require_not_negative(s.it, "torsion constant");
    } else {
      s.type = element_type::RESULTING;
      s.area = v[2];  // the stiffnesses stand in the places of A, I2, I3, It
      s.i2 = v[3];
      s.i3 = v[4];
      s.it = v[5];
      // Unit moduli let the products EA, EI2, EI3 and GIT in the record come out as the
      // stiffnesses read.
      s.e = s.g = 1.0;
      require_positive(s.area, "axial stiffness");
      require_not_negative(s.i2, "bending stiffness about the 2-axis");
      require_not_negative(s.i3, "bending stiffness about the 3-axis");
      require_not_negative(s.it, "torsional stiffness");
    }
    if (s.type != element_type::RESULTING) {
      require_positive(s.area, "area");
      require_positive(s.e, "Young's modulus");
      require_positive(s.g, "shear modulus");
    }
  } else {  // the three pipe words
    const double di = v[0], t = v[1];
    s.type = element_type::PIPE;
    s.e = v[2];
    require_positive(di, "inner diameter");
    require_positive(t, "wall thickness");
    require_positive(s.e, "Young's modulus");
    if (type == "PIPE") {
      s.g = v[3];
      require_positive(s.g, "shear modulus");
    } else {
      s.nu = v[3];
      // Holding nu at 0 or more keeps the divisor nu + 1 in the next line at 1 or more.
      reader::check_bound(s.nu >= 0.0, "Poisson's ratio", s.nu, "0 or more");
      s.g = s.e / (s.nu + 1.0) * 0.5;
      s.poisson_flag = 1;
    }
    // The line gives the inner diameter; the outer one adds the wall on both sides: di = 8 and t =
    // 1 give 10, and an area of pi / 4 (100 - 64) = 9 pi.
    const double d_out = di + 2.0 * t;
    s.radial = s.width = d_out;
    s.wall = t;
    s.p_in = v[4];
    s.p_out = v[5];
    s.area = kQuarterPiSingle * (sq(d_out) - sq(di));
    s.i2 = s.i3 = kPiOver64 * (sq(sq(d_out)) - sq(sq(di)));
    s.it = 2.0 * s.i2;
    s.perimeter = kPiSingle * d_out;
  }
  return s;
}

}  // namespace

// Reads one component in line order: identifier, element line, then a file name line if
// CAPACITY-CURVE stands in the capacity's place. The component's number k is its place in the
// order of definition, and its record is written after the values have passed the checks of
// section_of.
void READ_HELIX_COMPONENT_GROUP(CrossSectionReading& r, std::string_view) {
  // Room is checked before the count moves, as k indexes the component tables from here on.
  reader::check_room(MODEL_SCALARS.helix_component_count + 1, MAX_HELIX_COMPONENTS);
  const int k = ++MODEL_SCALARS.helix_component_count;
  HelixComponentData& c = HELIX_COMPONENT_DATA;

  r.in.next();
  r.in.check_not_keyword("the identifier of the helix component");
  // The layers name the component by it.
  reader::check_name_characters(r.in.whole(), "the identifier of the helix component");
  c.identifier(k) = std::string(r.in.whole());
  // The layers name a component by its identifier: one definition each.
  for (int j = 1; j < k; ++j) {
    if (c.identifier(j) != c.identifier(k)) continue;
    throw reader::ReadError{0, {"The helix component " + c.identifier(k) + " is defined twice: lines " +
                                std::to_string(r.component_line[static_cast<size_t>(j - 1)]) +
                                " and " + std::to_string(r.in.line_number())}};
  }
  r.component_line.push_back(r.in.line_number());

  r.in.next();
  const std::vector<std::string> words = r.in.words(50, "the element line: a type word and its values");
  require(!words.empty(), "The element line is blank: a type word and its values are needed");
  const std::string type = recio::upper_az_copy(words[0]);
  const std::span<const std::string_view> names = value_names(type);
  if (names.empty()) {
    // A row whose type word stands a cell further on (a sheet's column A left empty).
    reader::ReadError error{0, {"Uknown vererul layer type"}};
    if (std::string empty = reader::InputFile::empty_cell_reason(r.in.whole(), 0, "type word"); !empty.empty())
      error.detail.push_back(std::move(empty));
    throw error;
  }
  check_word_values(r.in, words, 1, names);
  // The type word counts too, so words[needed] is the cell after the values: a CIRCULAR line has 3
  // values, needed is 4 and words[4] is the capacity.
  const int needed = static_cast<int>(names.size()) + 1;
  double values[8] = {};
  for (int i = 1; i < needed; ++i) {
    read_word_values(words[i], values[i - 1]);
    r.give_component(k, names[i - 1], values[i - 1]);
  }
  const Section s = section_of(type, values);

  // -1 marks a capacity that was not given; the echo shows a value not above 0 as not specified.
  double capacity = -1.0;
  int curve_flag = 0;
  std::string curve_file;
  const bool curve =
      static_cast<int>(words.size()) > needed && recio::upper_az_copy(words[needed]) == "CAPACITY-CURVE";
  // An empty cell, as a capacity left out, gives none.
  if (static_cast<int>(words.size()) > needed && !curve && !words[needed].empty()) {
    require(s.type != element_type::RESULTING,
            "A RESULTING element takes no stress capacity, only CAPACITY-CURVE");
    read_word_values(words[needed], capacity);
    // 0 stands for no capacity; a negative one is no stress limit at all.
    require_not_negative(capacity, "stress capacity");
    r.give_component_capacity(k, capacity);
  }
  // Words after the capacity are given for nothing.
  r.in.warn_words_beyond(static_cast<size_t>(needed) + 1,
                         "its type word, its " + std::to_string(needed - 1) +
                             " values and the stress capacity");
  if (curve) {
    r.in.next();
    curve_file = std::string(recio::trim_right(r.in.name_line()));
    // The echo looks at the capacity before the curve flag, so a curve needs a value above 0 here
    // to be shown.
    capacity = 1.0;
    curve_flag = 1;
  }

  ComponentRecord& f = c.record(k);
  f = ComponentRecord{};
  f(component_field::RADIAL_SIZE) = s.radial;
  f(component_field::WIDTH) = s.width;
  f(component_field::AREA) = s.area;
  f(component_field::I2) = s.i2;
  f(component_field::I3) = s.i3;
  f(component_field::TORSION_CONSTANT) = s.it;
  f(component_field::MODULUS) = s.e;
  f(component_field::SHEAR_MODULUS) = s.g;
  f(component_field::OUTER_DIAMETER) = s.radial;
  f(component_field::WALL_THICKNESS) = s.wall;
  f(component_field::INNER_PRESSURE) = s.p_in;
  f(component_field::OUTER_PRESSURE) = s.p_out;
  f(component_field::STRESS_CAPACITY) = capacity;
  f(component_field::EA) = s.area * s.e;
  f(component_field::EI2) = s.i2 * s.e;
  f(component_field::EI3) = s.i3 * s.e;
  f(component_field::GIT) = s.it * s.g;
  f(component_field::PERIMETER) = s.perimeter;
  f(component_field::POISSON_RATIO) = s.nu;
  c.element_type(k) = s.type;
  c.capacity_curve_flag(k) = curve_flag;
  c.capacity_curve_file(k) = curve_file;
  c.poisson_flag(k) = s.poisson_flag;
  // The flag is 0 or 1, so this counts the pipes given by Poisson's ratio.
  MODEL_SCALARS.poisson_pipe_count += s.poisson_flag;
  // The section's properties and stiffnesses must be numbers, however large the values read.
  CHECK_COMPONENT_QUANTITIES(r, k);
}
