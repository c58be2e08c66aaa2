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

// The values sought behind a quantity: those that the reads kept of the parts of `where` and the
// inputs that give a place, each handed once to consider(value, text), where text() makes the
// text that names it with its place ("the inner friction coefficient 1e+308 in line 27 of
// pipe.csd") for a value that the search takes.
template <class Consider>
class ValueWalk {
 public:
  explicit ValueWalk(Consider& consider) : consider_(consider) {}

  void walk(std::span<const InputValue> inputs, const ValuesBehind& where) {
    if (where.of_the_model) {
      if (where.parts.empty())
        for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) part({ilay, 0}, where);
      for (const ModelPart& p : where.parts) part(p, where);
    }
    for (const InputValue& v : inputs)
      if (!v.place.empty())
        consider_(v.value, [&] {
          return "the " + std::string(v.name) + " " + input_value_text(v.value) + " in " + std::string(v.place);
        });
  }

 private:
  // A list met again (the component of two layers) is not walked twice.
  void list(const LineValues* values, const std::string& file) {
    if (values == nullptr || std::find(lists_.begin(), lists_.end(), values) != lists_.end()) return;
    lists_.push_back(values);
    for (const LineValue& v : *values)
      consider_(v.value, [&] {
        return "the " + std::string(v.name) + " " + reader::value_text(v.value) + " in " +
               ValuePlace{file, v.line}.text();
      });
  }

  // The model's values of a part: the layer's own, those of the components of its types (of
  // the part's type alone where it names one), and as `where` asks, its thermal entries and the
  // stress capacities of the layer and of those components.
  void part(const ModelPart& part, const ValuesBehind& where) {
    const ModelValueLines& lines = MODEL_VALUE_LINES;
    const int ilay = part.layer;
    list(kept_list(lines.layer_values, ilay), lines.cross_section_file);
    if (where.capacities) list(kept_list(lines.layer_capacities, ilay), lines.cross_section_file);
    if (ilay >= 1 && ilay <= MODEL_SCALARS.nlay && layer_type::is_helix(LAYER_DATA.type(ilay)))
      for (int iht = 1; iht <= HELIX_LAYER_DATA.type_count(ilay); ++iht) {
        if (part.helix_type != 0 && iht != part.helix_type) continue;
        const int k = HELIX_LAYER_DATA.component(iht, ilay);
        list(kept_list(lines.component_values, k), lines.cross_section_file);
        if (where.capacities) list(kept_list(lines.component_capacities, k), lines.cross_section_file);
      }
    if (where.thermal) list(kept_list(lines.thermal_entries, ilay), lines.thermal_loads_file);
  }

  Consider& consider_;
  std::vector<const LineValues*> lists_;
};

// The values farthest from 1 met, all that are equally far.
class Farthest {
 public:
  void operator()(double value, const auto& text) {
    const double d = decades(value);
    if (d < 0.0 || d < most_) return;
    if (d > most_) found_.clear();
    most_ = d;
    found_.push_back(text());
  }
  std::vector<std::string> found() && { return std::move(found_); }

 private:
  double most_ = 0.0;
  std::vector<std::string> found_;
};

// The values met that are one of the causes.
class Matching {
 public:
  explicit Matching(std::vector<double> causes) : causes_(std::move(causes)) {}
  void operator()(double value, const auto& text) {
    if (std::find(causes_.begin(), causes_.end(), value) != causes_.end()) found_.push_back(text());
  }
  std::vector<std::string> found() && { return std::move(found_); }

 private:
  std::vector<double> causes_;
  std::vector<std::string> found_;
};

// The factors that took their product beyond the range of the numbers: those farthest above 1
// in powers of ten (a factor below 1 only brings the product back); none when none lies above 1.
std::vector<double> causes_of(std::span<const double> factors) {
  std::vector<double> causes;
  double most = 0.0;
  for (const double f : factors) {
    if (!(std::fabs(f) > 1.0)) continue;
    const double d = decades(f);
    if (d < most) continue;
    if (d > most) causes.clear();
    most = d;
    causes.push_back(f);
  }
  return causes;
}

}  // namespace

std::vector<std::string> VALUES_BEHIND(std::span<const InputValue> inputs, const ValuesBehind& where) {
  Farthest farthest;
  ValueWalk(farthest).walk(inputs, where);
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
  // The factor that took the quantity out of range, where it is a value of the search; a factor
  // that none is (a radius worked out from several) leaves the search to the farthest from 1.
  if (std::vector<double> causes = causes_of(failure.factors); !causes.empty()) {
    Matching matching(std::move(causes));
    ValueWalk(matching).walk(inputs, search);
    if (std::vector<std::string> named = std::move(matching).found(); !named.empty()) {
      failure.name_values_behind(named);
      return;
    }
  }
  failure.name_values_behind(VALUES_BEHIND(inputs, search));
}
