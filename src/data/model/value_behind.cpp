#include "data/model/value_behind.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/model_value_lines.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/value_place.hpp"

namespace {

// The list of number n of the table, or null.
const LineValues* kept_list(const std::vector<LineValues>& table, int n) {
  return n >= 0 && static_cast<size_t>(n) < table.size() ? &table[static_cast<size_t>(n)] : nullptr;
}

// Powers of ten between v and 1 (the measure of the value behind); -1 for 0.
double decades(double v) { return v == 0.0 ? -1.0 : std::fabs(std::log10(std::fabs(v))); }

// An input's value as its line gives it: a value that a 4-byte real holds exactly (one read
// into a REAL) as that real.
std::string input_value_text(double v) {
  const float f = static_cast<float>(v);
  return static_cast<double>(f) == v ? reader::value_text(f) : reader::value_text(v);
}

// The search: the values farthest from 1 met so far, all that are equally far, each as the
// text that names it and its place ("the inner friction coefficient 1e+308 in line 27 of
// pipe.csd"), made only for a value that is one of them.
class Farthest {
 public:
  void consider(double value, const auto& text) {
    const double d = decades(value);
    if (d < 0.0 || d < most_) return;
    if (d > most_) found_.clear();
    most_ = d;
    found_.push_back(text());
  }
  // A list met again (the component of two layers) is not considered twice.
  void consider_list(const LineValues* values, const std::string& file) {
    if (values == nullptr || std::find(lists_.begin(), lists_.end(), values) != lists_.end()) return;
    lists_.push_back(values);
    for (const LineValue& v : *values)
      consider(v.value, [&] {
        return "the " + std::string(v.name) + " " + reader::value_text(v.value) + " in " +
               ValuePlace{file, v.line}.text();
      });
  }
  // The values found, each as the text that names it; none when no value is other than 0.
  std::vector<std::string> found() && { return std::move(found_); }

 private:
  double most_ = 0.0;
  std::vector<std::string> found_;
  std::vector<const LineValues*> lists_;
};

// The model's values of a part: the layer's own, those of the components of its types (of the
// part's type alone where it names one), and as `where` asks, its thermal entries and the
// stress capacities of the layer and of those components.
void consider_part(Farthest& farthest, const ModelPart& part, const ValuesBehind& where) {
  const ModelValueLines& lines = MODEL_VALUE_LINES;
  const int ilay = part.layer;
  farthest.consider_list(kept_list(lines.layer_values, ilay), lines.cross_section_file);
  if (where.capacities) farthest.consider_list(kept_list(lines.layer_capacities, ilay), lines.cross_section_file);
  if (ilay >= 1 && ilay <= MODEL_SCALARS.nlay && layer_type::is_helix(LAYER_DATA.type(ilay)))
    for (int iht = 1; iht <= HELIX_LAYER_DATA.type_count(ilay); ++iht) {
      if (part.helix_type != 0 && iht != part.helix_type) continue;
      const int k = HELIX_LAYER_DATA.component(iht, ilay);
      farthest.consider_list(kept_list(lines.component_values, k), lines.cross_section_file);
      if (where.capacities)
        farthest.consider_list(kept_list(lines.component_capacities, k), lines.cross_section_file);
    }
  if (where.thermal) farthest.consider_list(kept_list(lines.thermal_entries, ilay), lines.thermal_loads_file);
}

}  // namespace

std::vector<std::string> VALUES_BEHIND(std::span<const InputValue> inputs, const ValuesBehind& where) {
  Farthest farthest;
  if (where.of_the_model) {
    if (where.parts.empty())
      for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) consider_part(farthest, {ilay, 0}, where);
    for (const ModelPart& part : where.parts) consider_part(farthest, part, where);
  }
  for (const InputValue& v : inputs)
    if (!v.place.empty())
      farthest.consider(v.value, [&] {
        return "the " + std::string(v.name) + " " + input_value_text(v.value) + " in " + std::string(v.place);
      });
  return std::move(farthest).found();
}

void NAME_VALUE_BEHIND(AnalysisFailure& failure, std::span<const InputValue> inputs, const ValuesBehind& where) {
  if (!failure.of_a_value || failure.value_named) return;
  ValuesBehind search = where;
  if (!failure.parts.empty()) search.parts = failure.parts;
  if (search.parts.size() == 1 && search.parts.front() == ModelPart::outside()) {
    search.of_the_model = false;
    search.parts = {};
  }
  failure.name_values_behind(VALUES_BEHIND(inputs, search));
}
