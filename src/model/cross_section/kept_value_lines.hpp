#pragma once
// The values of the model's layers with their lines, kept after the reads (MODEL_VALUE_LINES),
// for an analysis that ends on a quantity of the model: it names the value behind the
// quantity as the readers name one they refuse, among the values that make the quantity
// alone: those of the part of the model it belongs to (its layer, its helix component) and
// the analysis's own inputs, never a value of another layer or file.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/analysis_failure.hpp"
#include "framework/input_value.hpp"
#include "model/cross_section/cross_section_reading.hpp"

// At the end of a read of the cross section that passed: takes the values noted for its layers
// and components out of r into MODEL_VALUE_LINES, with the file's name (r keeps none of them).
void KEEP_CROSS_SECTION_VALUE_LINES(CrossSectionReading& r);

// Where the value behind a quantity is sought among the model's values.
struct ValuesBehind {
  // The quantity is made of the model's values at all (not so for an analysis of its own
  // data: modal damping, extreme responses against a capacity curve file).
  bool of_the_model = true;
  // The parts of the model it is made of: each layer with the components of its types (one
  // type where a part names it), with its thermal entries; none: every layer (a quantity of the
  // whole cross section). A failure that names its own part (AnalysisFailure::part) is that
  // part's alone.
  std::span<const ModelPart> parts = {};
  // The values that make a layer's stress capacity count too (a capacity curve).
  bool capacities = false;
};

// The value behind a quantity among the values of `where` and the inputs that give a place
// (InputValue::place): the one farthest from 1 in powers of ten, which a product overflows
// through or a quotient divides by (0 is never behind), as "the <name> <value> in line <n> of
// <file>" (or "in <place>"); where several are equally far from 1, each of them, so that no
// one is picked at random (AnalysisFailure::name_values_behind words the line). None when no
// such value is other than 0 (a model not read from files, an analysis without inputs).
std::vector<std::string> KEPT_VALUE_BEHIND(std::span<const InputValue> inputs, const ValuesBehind& where);

// The value behind a quantity of layer ilay among its values and the components of its types,
// and with thermal its thermal entries too (a thermal load is made of both).
std::vector<std::string> KEPT_VALUE_BEHIND(int ilay, bool thermal);
// The same among the values of the layers given.
std::vector<std::string> KEPT_VALUE_BEHIND_LAYERS(std::span<const int> layers);

// Adds that line to the failure of a quantity that left the range of the numbers
// (AnalysisFailure::of_a_value) that names no value behind it yet (value_named), and marks it
// named; other failures stay as they are. The model's values sought are those of the failure's
// own part where it names one, else those of `where`.
void NAME_VALUE_BEHIND(AnalysisFailure& failure, std::span<const InputValue> inputs = {},
                       const ValuesBehind& where = {});
