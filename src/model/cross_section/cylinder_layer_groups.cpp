// Isotropic cylinder layers (thin, thick, thin beam) and general cylinders given by their
// stiffness matrix.
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "model/cross_section/cross_section_groups.hpp"
#include "platform/fixed_text.hpp"

namespace {

void read_identifier(CrossSectionReading& r, int ilay) {
  r.in.next();
  r.in.check_not_keyword("the identifier of the layer");
  LAYER_SECTION_DATA.identifier(ilay) = std::string(r.in.whole());
}

void read_pressures(CrossSectionReading& r, int ilay) {
  r.in.next();
  read_values(r.in, {"inner pressure", "outer pressure"}, LAYER_SECTION_DATA.inner_pressure(ilay),
              LAYER_SECTION_DATA.outer_pressure(ilay));
  r.give_layer(ilay, "inner pressure", LAYER_SECTION_DATA.inner_pressure(ilay));
  r.give_layer(ilay, "outer pressure", LAYER_SECTION_DATA.outer_pressure(ilay));
}

// The pivots of the symmetric n by n matrix k (by columns) in its factorisation L D L^T, in
// order: the number of the first that is not above 0, with its value in `pivot`; 0 when every
// pivot is above 0, that is when the matrix is positive definite.
int first_pivot_not_positive(const GeneralStiffness& k, int n, double& pivot) {
  // (l d) l rather than l l d: in a positive definite matrix l d and l d l stay within the
  // matrix's entries, whatever the size of its pivots.
  double l[4][4] = {};
  double d[4] = {};
  const auto a = [&k, n](int i, int j) { return k(i + 1 + j * n); };
  for (int j = 0; j < n; ++j) {
    d[j] = a(j, j);
    for (int m = 0; m < j; ++m) d[j] -= l[j][m] * d[m] * l[j][m];
    if (!(d[j] > 0.0)) {
      pivot = d[j];
      return j + 1;
    }
    for (int i = j + 1; i < n; ++i) {
      double v = a(i, j);
      for (int m = 0; m < j; ++m) v -= l[i][m] * d[m] * l[j][m];
      l[i][j] = v / d[j];
    }
  }
  return 0;
}

// Row i of the general cylinder's n by n matrix k, from the current line, into k's row i and
// column i: either the values i to n of the upper triangle or the whole row, values 1 to n.
// A matrix pasted whole is symmetric: the values of a whole row before the diagonal must be
// those that the rows above gave (row_lines: their lines) to within a millionth of the larger,
// and the upper triangle is the one taken.
void read_matrix_row(CrossSectionReading& r, int ilay, GeneralStiffness& k, int n, int i,
                     const int* row_lines) {
  const auto at = [n](int row, int column) { return row + (column - 1) * n; };
  const size_t triangle = static_cast<size_t>(n - i + 1);
  double row[4];
  std::fill(row, row + n, std::numeric_limits<double>::quiet_NaN());  // not given
  r.in.values_or_defaults(triangle, {"row value"}, std::span<double>(row, static_cast<size_t>(n)));
  size_t given = 0;
  while (given < static_cast<size_t>(n) && !std::isnan(row[given])) ++given;
  const double* upper = row;
  if (given != triangle) {
    if (given < static_cast<size_t>(n)) {
      const std::string upper_values =
          triangle == 1 ? "its value on the diagonal"
                        : "values " + std::to_string(i) + " to " + std::to_string(n) + " of the upper triangle";
      throw reader::ReadError{
          0, {"Row " + std::to_string(i) + " of the stiffness matrix gives " + std::to_string(given) +
              " values: " + std::to_string(triangle) + " (" + upper_values + ") or " +
              std::to_string(n) + " (the whole row) are needed"}};
    }
    for (int j = 1; j < i; ++j) {
      const double here = row[j - 1];
      const double above = k(at(j, i));
      if (std::fabs(here - above) <= 1.0e-6 * std::max(std::fabs(here), std::fabs(above))) continue;
      throw reader::ReadError{
          0, {"The stiffness matrix is symmetric: value " + std::to_string(j) + " of row " +
              std::to_string(i) + ", " + reader::value_text(here) + ", must be value " +
              std::to_string(i) + " of row " + std::to_string(j) + " (line " +
              std::to_string(row_lines[j - 1]) + "), " + reader::value_text(above)}};
    }
    upper = row + (i - 1);
  }
  for (int j = i; j <= n; ++j) {
    const double value = upper[j - i];
    r.give_layer(ilay, "stiffness matrix entry", value);
    k(at(i, j)) = value;
    k(at(j, i)) = value;
  }
}

}  // namespace

void READ_CYLINDER_LAYER_GROUP(CrossSectionReading& r, std::string_view keyword) {
  int type = layer_type::THIN_CYLINDER;
  if (keyword == "THICK CYLINDER LAYER" || keyword == "CYLINDER LAYER")
    type = layer_type::THICK_CYLINDER;
  else if (keyword == "THIN CYLINDER BEAM LAYER")
    type = layer_type::THIN_CYLINDER_BEAM;
  const int ilay = ADD_LAYER(type);
  read_identifier(r, ilay);

  r.in.next();
  const std::vector<std::string> words = r.in.words(50, "the inner radius");
  constexpr std::string_view kNames[] = {"inner radius", "thickness", "Young's modulus",
                                         "Poisson's ratio"};
  check_word_values(r.in, words, 0, kNames);
  double v[4] = {};
  for (int i = 0; i < 4; ++i) {
    read_word_values(words[i], v[i]);
    r.give_layer(ilay, kNames[i], v[i]);
  }
  const double inner_radius = v[0], thickness = v[1], modulus = v[2];
  double poisson = v[3];
  require_positive(inner_radius, "inner radius");
  require_positive(thickness, "thickness");
  require_positive(modulus, "Young's modulus");
  reader::check_bound(poisson >= 0.0 && poisson <= 0.5, "Poisson's ratio", poisson,
                      "from 0 to 0.5");
  poisson = std::min(poisson, 0.49999);
  double capacity = -1.0;  // an empty cell, as a capacity left out, gives none
  if (words.size() >= 5 && !words[4].empty()) {
    read_word_values(words[4], capacity);
    // 0 stands for no capacity; a negative one is no stress limit at all.
    require_not_negative(capacity, "stress capacity");
    r.give_layer_capacity(ilay, capacity);
  }
  r.in.warn_words_beyond(5);  // words after the capacity are given for nothing
  read_pressures(r, ilay);

  SectionRecord& s = LAYER_SECTION_DATA.section(ilay);
  s(layer_section::INNER_RADIUS) = inner_radius;
  s(layer_section::OUTER_RADIUS) = inner_radius + thickness;
  s(layer_section::MODULUS) = modulus;
  s(layer_section::POISSON_RATIO) = poisson;
  s(layer_section::STRESS_CAPACITY) = capacity;
}

void READ_GENERAL_CYLINDER_GROUP(CrossSectionReading& r, std::string_view) {
  const int group_line = r.in.line_number();
  const int ilay = ADD_LAYER(layer_type::GENERAL_3DOF);
  read_identifier(r, ilay);

  r.in.next();
  int n = 0;
  double inner_radius = 0.0, thickness = 0.0;
  read_values(r.in, {"number of degrees of freedom", "inner radius", "thickness"}, n, inner_radius,
              thickness);
  r.give_layer(ilay, "inner radius", inner_radius);
  r.give_layer(ilay, "thickness", thickness);
  require_positive(inner_radius, "inner radius");
  require_positive(thickness, "thickness");
  reader::check_bound(n == 3 || n == 4, "number of degrees of freedom", n, "3 or 4");
  LAYER_DATA.type(ilay) = n == 3 ? layer_type::GENERAL_3DOF : layer_type::GENERAL_4DOF;

  // Row i gives K(i,i..n), or the whole row; the lower triangle mirrors the upper.
  GeneralStiffness& k = LAYER_SECTION_DATA.general_stiffness(ilay);
  int row_lines[4] = {};
  // A comma between digits in a row, which the matrix's error names at its row's line: its
  // pieces may be what made the matrix no material's.
  std::string row_commas[4];
  for (int i = 1; i <= n; ++i) {
    r.in.next();
    row_lines[i - 1] = r.in.line_number();
    read_matrix_row(r, ilay, k, n, i, row_lines);
    if (std::string note = r.in.line_comma_note(); !note.empty())
      row_commas[i - 1] = "Line " + std::to_string(row_lines[i - 1]) + ": " + note;
  }
  const int first_row = row_lines[0];
  // A layer stores energy under every deformation: a matrix that is not positive definite is
  // no material's (the solver would make a singular model solvable by adding to its diagonal).
  double pivot = 0.0;
  if (const int p = first_pivot_not_positive(k, n, pivot); p > 0) {
    const int last_row = r.in.line_number();
    reader::ReadError error{
        0, {"The stiffness matrix of a general cylinder must be positive definite (symmetric, every "
            "pivot above 0): its pivot " + std::to_string(p) + " is " +
                (std::isfinite(pivot) ? reader::value_text(pivot) : "beyond the range of a number"),
            "Its rows are lines " + std::to_string(first_row) + " to " + std::to_string(last_row)},
        group_line};
    for (std::string& note : row_commas)
      if (!note.empty()) error.detail.push_back(std::move(note));
    throw error;
  }
  read_pressures(r, ilay);

  SectionRecord& s = LAYER_SECTION_DATA.section(ilay);
  s(layer_section::INNER_RADIUS) = inner_radius;
  s(layer_section::OUTER_RADIUS) = inner_radius + thickness;
  s(layer_section::MODULUS) = 0.0;
  s(layer_section::POISSON_RATIO) = 0.0;
}
