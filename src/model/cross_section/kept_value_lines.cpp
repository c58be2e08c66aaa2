/*
 * Hands the values and capacities noted during a read over to MODEL_VALUE_LINES by moving them,
 * replacing what it held before.
 */
#include "model/cross_section/kept_value_lines.hpp"

#include <string>
#include <utility>

#include "data/model/model_value_lines.hpp"

void KEEP_CROSS_SECTION_VALUE_LINES(CrossSectionReading& r) {
  ModelValueLines& lines = MODEL_VALUE_LINES;
  // Copied, so the name does not depend on the reader.
  lines.cross_section_file = std::string(r.in.name());
  lines.layer_values = std::move(r.layer_values);
  lines.component_values = std::move(r.component_values);
  lines.layer_capacities = std::move(r.layer_capacities);
  lines.component_capacities = std::move(r.component_capacities);
}
