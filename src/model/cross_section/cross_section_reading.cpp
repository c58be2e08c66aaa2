/*
 * Holds the steps that several groups share when they build layers. A helix layer is added first,
 * since its number indexes what follows; then its count line gives the number of types, the type
 * lines are read one by one, and the layer takes its place in the numbering of types over the
 * helix layers. Layers and constraints are appended to running counts in MODEL_SCALARS, and a
 * failed check leaves by exception.
 */
#include "model/cross_section/cross_section_reading.hpp"

#include <string>
#include <vector>

#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "platform/fixed_text.hpp"

// Room is checked for the count as it would become, before it is raised, so a refused layer leaves
// nlay as it was.
int ADD_LAYER(int type_code) {
  reader::check_room(MODEL_SCALARS.nlay + 1, MAX_LAYERS);
  const int ilay = ++MODEL_SCALARS.nlay;
  LAYER_DATA.type(ilay) = type_code;
  return ilay;
}

// The constraints of the layers share one running list: layer(c) ties entry c to its owner, while
// ncons(ilay) counts the owner's entries.
int ADD_RADIAL_CONSTRAINT(int ilay, double activation, double stiffness) {
  reader::check_room(MODEL_SCALARS.constraint_count + 1, MAX_RADIAL_CONSTRAINTS);
  const int c = ++MODEL_SCALARS.constraint_count;
  RADIAL_CONSTRAINT_DATA.layer(c) = ilay;
  RADIAL_CONSTRAINT_DATA.ncons(ilay) += 1;
  RADIAL_CONSTRAINT_DATA.activation_displacement(c) = activation;
  RADIAL_CONSTRAINT_DATA.stiffness(c) = stiffness;
  return c;
}

int READ_TYPE_COUNT(CrossSectionReading& r, int ilay) {
  r.in.next();
  int niht = 0;
  read_values(r.in, {"number of component types"}, niht);
  require_positive(niht, "number of component types");
  reader::check_room(niht, MAX_COMPONENT_TYPES);
  HELIX_LAYER_DATA.type_count(ilay) = niht;
  return niht;
}

namespace {

// Whether the words read as values of the targets' type.
template <class T>
bool reads_as(const std::string& word) {
  // The conversion itself is the test: its ReadError becomes the answer false and goes no further.
  try {
    T value{};
    reader::InputFile::word_values(word, value);
  } catch (const reader::ReadError&) {
    return false;
  }
  return true;
}

// Whether a line cannot be a component type line but is the line after them (a friction
// line): numbers alone, the first of them no whole number of elements. A type line ends in an
// identifier after its number of elements.
bool line_after_the_types(const std::vector<std::string>& words) {
  // For example, "0.15 0.2" passes, as 0.15 is no whole number, while "40 0.2" does not and keeps
  // its own error.
  if (words.empty() || reads_as<int>(words.front())) return false;
  for (const std::string& word : words)
    if (!reads_as<double>(word)) return false;
  return true;
}

}  // namespace

void READ_COMPONENT_TYPE_LINES(CrossSectionReading& r, int ilay, int niht,
                               std::string_view type_line,
                               const std::function<void(int iht)>& read_type) {
  // Taken before the loop, because next() moves the current line on and the count's error must
  // still name this one.
  const int count_line = r.in.line_number();
  for (int iht = 1; iht <= niht; ++iht) {
    r.in.next();
    r.LAYER_COMP_LINE(iht, ilay) = r.in.line_number();
    r.in.check_not_keyword(std::string(type_line) + " of type " + std::to_string(iht));
    try {
      read_type(iht);
    } catch (const reader::ReadError&) {
      const std::vector<std::string> words = r.in.words(1000);
      // Other failures are rethrown unchanged, so they stay errors of the type line itself.
      if (!line_after_the_types(words)) throw;
      const int line = r.in.line_number();
      std::string given;
      for (const std::string& word : words) given += (given.empty() ? "" : " ") + word;
      // With a count of 3 and two type lines, the loop fails at iht 3 and the message says that
      // the layer gives 2 type lines.
      throw reader::ReadError{
          0, {"The number of component types is " + std::to_string(niht) + ", but the layer gives " +
                  std::to_string(iht - 1) + (iht == 2 ? " type line:" : " type lines:"),
              "line " + std::to_string(line) + " holds numbers alone (" + given +
                  "), not the number of elements and the component identifier of type " +
                  std::to_string(iht)},
          count_line};
    }
    // The identifier is matched against the helix components' after "END".
    reader::check_name_characters(r.LAYER_COMP_ID(iht, ilay), "the component identifier");
  }
}

void NUMBER_COMPONENT_TYPES(CrossSectionReading& r, int ilay, int niht) {
  LAYER_SECTION_DATA.inner_pressure(ilay) = 0.0;
  LAYER_SECTION_DATA.outer_pressure(ilay) = 0.0;
  // If earlier layers hold 5 types and this one 3, its first number is 6 and the counter goes to
  // 8. A second call for the same layer would shift the numbers of later ones.
  HELIX_LAYER_DATA.first_type_number(ilay) = r.component_type_counter + 1;
  r.component_type_counter += niht;
}

