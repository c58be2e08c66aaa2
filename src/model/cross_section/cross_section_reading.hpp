#pragma once
// What the groups of the cross-section reader share while the reader runs: the input file,
// the working tables, the names the echo prints, the reader's switches and the running counts. The groups write the
// model data areas directly; their reads throw reader::ReadError, which the reader's entry
// turns into the read-error exit.
#include <climits>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/model_limits.hpp"
#include "data/model/model_value_lines.hpp"  // LineValue: what the check of the model's quantities names
#include "framework/reader/input_file.hpp"
#include "framework/reader/value_uses.hpp"
#include "model/cross_section/contact_layer_tables.hpp"
#include "model/cross_section/echo_name_tables.hpp"
#include "model/cross_section/grown_table.hpp"
#include "platform/fixed_array1.hpp"

// A layer named by number in a group ("HELIX RING STIFFNESS", "INITIAL CYLINDER CONTACT
// PRESSURE", ...), checked against the number of layers after "END".
struct LayerReference {
  int line = 0;   // line number of the data line that names it
  int layer = 0;
};

// Values that a group gives a layer named by number, which the model may leave unused (the
// warnings after "END": unused_values.hpp).
struct LayerValues {
  int line = 0;  // line number of the data line
  int layer = 0;
  double first = 0.0;
  double second = 0.0;
};


struct CrossSectionReading {
  CrossSectionReading(reader::InputFile& file, int file_flag,
                      const reader::RunValueUses& uses = {})
      : in(file), own_file(file_flag == 1), run_uses(uses) {}

  reader::InputFile& in;
  bool own_file;  // the data are in a file of their own (unknown lines are then reported)
  // The run's held ends and analyses, which decide whether its loads are used.
  reader::RunValueUses run_uses;

  // (iht, ilay): the identifier of the component that type iht of helix layer ilay names,
  // and the line that names it.
  GrownTable<std::string> LAYER_COMP_ID;
  GrownTable<int> LAYER_COMP_LINE;
  ContactLayerTables contact;
  EchoNameTables echo_names;  // filled at the reader's entry
  int component_type_counter = 0;  // component types of the helix layers read so far
  std::vector<int> component_line;  // the identifier line of each helix component, in order

  // Line numbers kept for the checks after "END": the pitch line of every contact and ring
  // stiffness layer and the sub-group keyword line of every contact layer.
  recio::Fixed1<int, MAX_LAYERS> pitch_line;
  recio::Fixed1<int, MAX_LAYERS> subgroup_line;
  // The line of every composite pipe's inner radius and of every ply layer's thickness, angle
  // and constants, which the laminate's set-up after "END" names when it fails.
  recio::Fixed1<int, MAX_COMPOSITE_PIPES> pipe_line;
  recio::Fixed1<int, MAX_LAYERS> ply_line;
  std::vector<LayerReference> layer_references;
  // The values that the model may leave unused, for the warnings after "END": the inner and
  // outer pressures of "INITIAL CYLINDER CONTACT PRESSURE", the circumferential friction
  // coefficients of "HELIX RING STIFFNESS" and "CIRCUMFERENTIAL FRICTION" (first), and the
  // data lines of "INITIAL CONTACT PRESSURE", "ADDITIONAL ENDCAP FORCE" and "COMPOSITE PIPE
  // BENDING MODEL" (0: not given) with the bending model as given.
  std::vector<LayerValues> cylinder_contact_pressures;
  std::vector<LayerValues> circumferential_frictions;
  int helix_contact_pressure_line = 0;
  int endcap_force_line = 0;
  int bending_model_line = 0;
  int bending_model_given = 0;

  // The values that each layer and each helix component (by number, from 1) is made of, with
  // their lines, as the groups read them: the quantities that the model derives from them are
  // checked after "END" (and a component's in its group), and one that is not a finite number
  // is an error of the line of the value behind it.
  std::vector<LineValues> layer_values;
  std::vector<LineValues> component_values;
  // Notes a value of the current line as one that layer ilay, or component k, is made of.
  void give_layer(int ilay, std::string_view name, double value) {
    given(layer_values, ilay).push_back({in.line_number(), name, value});
  }
  void give_component(int k, std::string_view name, double value) {
    given(component_values, k).push_back({in.line_number(), name, value});
  }
  // Notes values of earlier lines as values that layer ilay is made of.
  void give_layer(int ilay, const LineValues& values) {
    LineValues& layer = given(layer_values, ilay);
    layer.insert(layer.end(), values.begin(), values.end());
  }
  // The values noted for layer ilay or component k (none when nothing was noted).
  const LineValues& layer_given(int ilay) const { return noted(layer_values, ilay); }
  const LineValues& component_given(int k) const { return noted(component_values, k); }
  // The stress capacity of each layer and helix component that gives one, with its line: it
  // makes the capacity curves, no quantity of the model, so the model's checks never name it.
  std::vector<LineValues> layer_capacities;
  std::vector<LineValues> component_capacities;
  void give_layer_capacity(int ilay, double capacity) {
    given(layer_capacities, ilay).push_back({in.line_number(), "stress capacity", capacity});
  }
  void give_component_capacity(int k, double capacity) {
    given(component_capacities, k).push_back({in.line_number(), "stress capacity", capacity});
  }

  // Reader switches of the orthotropic and hot-spot groups.
  int exchange_orthotropic_axes = 0;  // 1: axes 1 and 3 of the following materials exchanged
  int circular_hotspot_count = 16;
  int general_hotspot_geometry = 2;  // 1 circular, 2 rectangular

 private:
  static LineValues& given(std::vector<LineValues>& table, int n) {
    if (static_cast<size_t>(n) >= table.size()) table.resize(static_cast<size_t>(n) + 1);
    return table[static_cast<size_t>(n)];
  }
  static const LineValues& noted(const std::vector<LineValues>& table, int n) {
    static const LineValues none;
    return n >= 0 && static_cast<size_t>(n) < table.size() ? table[static_cast<size_t>(n)] : none;
  }
};

// Adds a layer of the given type code to the model and returns its number; a layer beyond
// MAX_LAYERS is a read error.
int ADD_LAYER(int type_code);

// Appends a radial constraint (activation displacement, stiffness) to layer ilay and returns
// its number; a constraint beyond MAX_RADIAL_CONSTRAINTS is a read error.
int ADD_RADIAL_CONSTRAINT(int ilay, double activation, double stiffness);

// Reads a helix layer's count line: its number of component types (1 to
// MAX_COMPONENT_TYPES), stored for the layer and returned.
int READ_TYPE_COUNT(CrossSectionReading& r, int ilay);

// Reads the niht component type lines of helix layer ilay that follow its count line (the
// current line): for each, the next line is read and handed to read_type(iht), and its number
// is kept in LAYER_COMP_LINE. A keyword line in place of a type line is a read error naming
// the keyword, the group and what the line gives (type_line: "the number of elements and the
// component identifier", followed by " of type <iht>"). A line of numbers alone, the first no
// whole number, where a type line stands (the layer's friction line, when the count is above
// the type lines given) is a read error of the count's line naming the count and that line;
// any other error stays that of its own line. So is a component identifier that read_type
// stores in LAYER_COMP_ID holding a character a user cannot see (check_name_characters).
void READ_COMPONENT_TYPE_LINES(CrossSectionReading& r, int ilay, int niht,
                               std::string_view type_line,
                               const std::function<void(int iht)>& read_type);

// After a helix layer's component type lines: its zero hydrostatic pressures and the number
// of its first component type in the numbering over all helix layers.
void NUMBER_COMPONENT_TYPES(CrossSectionReading& r, int ilay, int niht);

// Pitches at or below this length give a lay angle of 90 degrees: no helix.
inline constexpr double SHORTEST_PITCH = 1.000000013351432e-10;

// A pitch of either sign longer than SHORTEST_PITCH, else a read error of the current line.
inline void require_pitch(double pitch) {
  reader::check_bound(std::fabs(pitch) > SHORTEST_PITCH, "pitch", pitch,
                      "longer than 1e-10 m (of either sign)");
}

// The running number of elements of a helix layer, which must stay a 32-bit count.
struct ElementTotal {
  int total = 0;
  void add(int nht) {
    if (nht > INT_MAX - total)
      throw reader::ReadError{0, {"The layer's number of elements is beyond the range of an integer"}};
    total += nht;
  }
};

// Values of the current line (read_values, names: one per target, for the message of a value
// left out) or of one word (read_word_values), read free-format as the toolkit reads them; a
// value that is not a finite number (NaN, Inf, a value beyond the range) is a read error as
// well, so that no such value reaches the model.
template <class... T>
void read_values(reader::InputFile& in, reader::ValueNames names, T&&... targets) {
  in.values(names, targets...);
}
// The words of the current line (in.words()) from `first` on are the values `names`: a read
// error naming the first of them left out, by an empty cell (its column) or by the line's end,
// or a blank line as values() names it ("The line is blank; it must give the inner radius").
// values_before: the values of the line before them (the words before `first` that are values,
// not a type word), which the message counts.
inline void check_word_values(const reader::InputFile& in, const std::vector<std::string>& words,
                              size_t first, std::span<const std::string_view> names,
                              size_t values_before = 0) {
  if (first == 0 && values_before == 0 && !names.empty()) in.check_not_blank(names[0]);
  const size_t given = words.size() > first ? words.size() - first : 0;
  for (size_t i = 0; i < given && i < names.size(); ++i)
    if (words[first + i].empty()) in.check_cell(first + i, names[i]);
  if (given < names.size())
    reader::check_value_count(values_before + given, values_before + names.size(), names[given]);
}
template <class... T>
void read_word_values(std::string_view word, T&&... targets) {
  reader::InputFile::word_values(word, targets...);
}

// A value that must be above zero, else a read error of the current line that names it
// ("inner radius") and its value.
template <class T>
void require_positive(T value, std::string_view what) {
  reader::check_bound(value > T{0}, what, value, "above 0");
}
// A value that must be 0 or more, else a read error of the current line that names it.
template <class T>
void require_not_negative(T value, std::string_view what) {
  reader::check_bound(value >= T{0}, what, value, "0 or more");
}
// A value of a list that must be above the one before it, else a read error of the current
// line: "The <what> must increase; the line gives <value> after <before>".
inline void require_increase(double value, double before, std::string_view what) {
  if (value > before) return;
  throw reader::ReadError{0, {"The " + std::string(what) + " must increase; the line gives " +
                              reader::value_text(value) + " after " + reader::value_text(before)}};
}
// A condition on the current line, else a read error of the line with the reason.
inline void require(bool condition, std::string_view reason) {
  if (!condition) throw reader::ReadError{0, {std::string(reason)}};
}
