#pragma once
// MODEL_VALUE_LINES: the values of the input files that each layer of the model is made of, with
// their lines, and the names of those files as the input gave them, so that an analysis that
// ends on a quantity of a layer names the value behind it, as the readers name it when they
// refuse one (model/cross_section/model_quantities.hpp).
// Written by the cross-section reader after "END" (the values of each layer and of each helix
// component, and their stress capacities) and by the thermal loads reader (each layer's
// entries); read by the analyses that end on a quantity of the model
// (data/model/value_behind.hpp).
// Emptied with the cross-section model.
#include <string>
#include <string_view>
#include <vector>

// A value of an input file as its line gave it.
struct LineValue {
  int line = 0;
  std::string_view name;  // "contact width": the readers' constant texts
  double value = 0.0;
};
using LineValues = std::vector<LineValue>;

// Each table by the number of its layer or helix component (entry 0 unused; a table may end
// before a number that has no values).
struct ModelValueLines {
  std::string cross_section_file;
  std::vector<LineValues> layer_values;      // of each layer
  std::vector<LineValues> component_values;  // of each helix component
  std::vector<LineValues> layer_capacities;      // the stress capacity of each layer that gives one
  std::vector<LineValues> component_capacities;  // of each helix component that gives one
  std::string thermal_loads_file;
  std::vector<LineValues> thermal_entries;  // of each layer's entries
};

inline ModelValueLines MODEL_VALUE_LINES;

inline void RESET_MODEL_VALUE_LINES() { MODEL_VALUE_LINES = ModelValueLines{}; }
