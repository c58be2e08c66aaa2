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

std::string KEPT_VALUE_BEHIND(int ilay, bool thermal) {
  const ModelValueLines& lines = MODEL_VALUE_LINES;
  ValueSources sources;
  const auto add = [&sources](const LineValues* values) {
    if (values != nullptr) sources.push_back(values);
  };
  if (thermal) {
    add(kept_list(lines.thermal_entries, ilay));
  } else {
    add(kept_list(lines.layer_values, ilay));
    if (layer_type::is_helix(LAYER_DATA.type(ilay)))
      for (int iht = 1; iht <= HELIX_LAYER_DATA.type_count(ilay); ++iht)
        add(kept_list(lines.component_values, HELIX_LAYER_DATA.component(iht, ilay)));
  }
  const LineValue* behind = VALUE_BEHIND(sources);
  if (behind == nullptr) return {};
  return "The value behind it: the " + std::string(behind->name) + " " + reader::value_text(behind->value) +
         " in line " + std::to_string(behind->line) + " of " +
         (thermal ? lines.thermal_loads_file : lines.cross_section_file);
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

}  // namespace

std::string KEPT_VALUE_BEHIND(std::span<const InputValue> inputs) {
  const ModelValueLines& lines = MODEL_VALUE_LINES;
  // The layers' values of each file, as the analysis' model takes them.
  ValueSources model, thermal;
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) {
    if (const LineValues* values = kept_list(lines.layer_values, ilay)) model.push_back(values);
    if (layer_type::is_helix(LAYER_DATA.type(ilay)))
      for (int iht = 1; iht <= HELIX_LAYER_DATA.type_count(ilay); ++iht)
        if (const LineValues* values = kept_list(lines.component_values, HELIX_LAYER_DATA.component(iht, ilay)))
          model.push_back(values);
    if (const LineValues* values = kept_list(lines.thermal_entries, ilay)) thermal.push_back(values);
  }
  const LineValue* in_model = VALUE_BEHIND(model);
  const LineValue* in_thermal = VALUE_BEHIND(thermal);
  const InputValue* in_input = nullptr;
  for (const InputValue& v : inputs)
    if (!v.place.empty() && decades(v.value) >= 0.0 && (in_input == nullptr || decades(v.value) > decades(in_input->value)))
      in_input = &v;
  const double model_decades = in_model != nullptr ? decades(in_model->value) : -1.0;
  const double thermal_decades = in_thermal != nullptr ? decades(in_thermal->value) : -1.0;
  const double input_decades = in_input != nullptr ? decades(in_input->value) : -1.0;
  std::string text = "The value behind it: the ";
  if (input_decades >= 0.0 && input_decades >= model_decades && input_decades >= thermal_decades)
    return text + std::string(in_input->name) + " " + input_value_text(in_input->value) + " in " +
           std::string(in_input->place);
  const bool of_thermal = thermal_decades > model_decades;
  const LineValue* behind = of_thermal ? in_thermal : in_model;
  if (behind == nullptr) return {};
  return text + std::string(behind->name) + " " + reader::value_text(behind->value) + " in line " +
         std::to_string(behind->line) + " of " + (of_thermal ? lines.thermal_loads_file : lines.cross_section_file);
}

void NAME_VALUE_BEHIND(AnalysisFailure& failure, std::span<const InputValue> inputs) {
  if (!failure.of_a_value) return;
  for (const std::string& line : failure.detail)
    if (line.starts_with("The value behind it")) return;
  std::string behind = KEPT_VALUE_BEHIND(inputs);
  if (!behind.empty()) failure.detail.push_back(std::move(behind));
}
