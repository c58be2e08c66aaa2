#include "model/cross_section/kept_value_lines.hpp"

#include <cmath>
#include <utility>

#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/model_value_lines.hpp"
#include "model/cross_section/model_quantities.hpp"

namespace {

// The list of number n of the table, or null.
const LineValues* kept_list(const std::vector<LineValues>& table, int n) {
  return n >= 0 && static_cast<size_t>(n) < table.size() ? &table[static_cast<size_t>(n)] : nullptr;
}

}  // namespace

void KEEP_CROSS_SECTION_VALUE_LINES(CrossSectionReading& r) {
  ModelValueLines& lines = MODEL_VALUE_LINES;
  lines.cross_section_file = std::string(r.in.name());
  lines.layer_values = std::move(r.layer_values);
  lines.component_values = std::move(r.component_values);
}

namespace {

// Powers of ten between v and 1 (VALUE_BEHIND's measure); -1 for 0.
double decades(double v) { return v == 0.0 ? -1.0 : std::fabs(std::log10(std::fabs(v))); }

// An input's value as its line gives it: a value that a 4-byte real holds exactly (one read
// into a REAL) as that real.
std::string input_value_text(double v) {
  const float f = static_cast<float>(v);
  return static_cast<double>(f) == v ? reader::value_text(f) : reader::value_text(v);
}

// The value behind a quantity of the layers (every layer when none is given) among their
// cross-section values (and those of the components of their types) and, with thermal, their
// thermal entries, and the inputs that give a place: the farthest from 1 in powers of ten, as
// its line; empty when none is other than 0.
std::string value_behind(std::span<const int> layers, bool thermal, std::span<const InputValue> inputs) {
  const ModelValueLines& lines = MODEL_VALUE_LINES;
  ValueSources model, entries;
  const int count = layers.empty() ? MODEL_SCALARS.nlay : static_cast<int>(layers.size());
  for (int n = 1; n <= count; ++n) {
    const int ilay = layers.empty() ? n : layers[static_cast<size_t>(n - 1)];
    if (const LineValues* values = kept_list(lines.layer_values, ilay)) model.push_back(values);
    if (layer_type::is_helix(LAYER_DATA.type(ilay)))
      for (int iht = 1; iht <= HELIX_LAYER_DATA.type_count(ilay); ++iht)
        if (const LineValues* values = kept_list(lines.component_values, HELIX_LAYER_DATA.component(iht, ilay)))
          model.push_back(values);
    if (thermal)
      if (const LineValues* values = kept_list(lines.thermal_entries, ilay)) entries.push_back(values);
  }
  const LineValue* in_model = VALUE_BEHIND(model);
  const LineValue* in_entries = VALUE_BEHIND(entries);
  const InputValue* in_input = nullptr;
  for (const InputValue& v : inputs)
    if (!v.place.empty() && decades(v.value) >= 0.0 && (in_input == nullptr || decades(v.value) > decades(in_input->value)))
      in_input = &v;
  const double model_decades = in_model != nullptr ? decades(in_model->value) : -1.0;
  const double entries_decades = in_entries != nullptr ? decades(in_entries->value) : -1.0;
  const double input_decades = in_input != nullptr ? decades(in_input->value) : -1.0;
  const std::string text = "The value behind it: the ";
  if (input_decades >= 0.0 && input_decades >= model_decades && input_decades >= entries_decades)
    return text + std::string(in_input->name) + " " + input_value_text(in_input->value) + " in " +
           std::string(in_input->place);
  // The thermal entries first among equals: the loads that they make are the thermal ones.
  const bool of_entries = in_entries != nullptr && entries_decades >= model_decades;
  const LineValue* behind = of_entries ? in_entries : in_model;
  if (behind == nullptr) return {};
  return text + std::string(behind->name) + " " + reader::value_text(behind->value) + " in line " +
         std::to_string(behind->line) + " of " + (of_entries ? lines.thermal_loads_file : lines.cross_section_file);
}

}  // namespace

std::string KEPT_VALUE_BEHIND(int ilay, bool thermal) {
  const int layer[] = {ilay};
  return value_behind(layer, thermal, {});
}

std::string KEPT_VALUE_BEHIND_LAYERS(std::span<const int> layers) { return value_behind(layers, false, {}); }

std::string KEPT_VALUE_BEHIND(std::span<const InputValue> inputs) { return value_behind({}, true, inputs); }

void NAME_VALUE_BEHIND(AnalysisFailure& failure, std::span<const InputValue> inputs) {
  if (!failure.of_a_value) return;
  for (const std::string& line : failure.detail)
    if (line.starts_with("The value behind it")) return;
  std::string behind = KEPT_VALUE_BEHIND(inputs);
  if (!behind.empty()) failure.detail.push_back(std::move(behind));
}
