#include "model/cross_section/kept_value_lines.hpp"

#include <utility>

#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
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
