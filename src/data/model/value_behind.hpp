#pragma once
// The value behind a quantity that left the range of the numbers: an analysis that ends on a
// quantity of the model names, as the readers name a value they refuse, the input value behind
// it among the values that make the quantity alone: those that the reads kept of the part of
// the model it belongs to (MODEL_VALUE_LINES: its layer, its helix component) and the
// analysis's own inputs, never a value of another layer or file.
#include <span>
#include <string>
#include <vector>

#include "framework/analysis_failure.hpp"
#include "framework/input_value.hpp"

// Where the value behind a quantity is sought among the model's values.
struct ValuesBehind {
  // The quantity is made of the model's values at all (not so for an analysis of its own
  // data: modal damping, extreme responses against a capacity curve file).
  bool of_the_model = true;
  // The parts of the model it is made of: each layer with the components of its types (one
  // type where a part names it); none: every layer (a quantity of the whole cross section). A
  // failure that names its own part (AnalysisFailure::parts) is that part's alone.
  std::span<const ModelPart> parts = {};
  // The values that make a layer's stress capacity count too (a capacity curve).
  bool capacities = false;
  // The layers' thermal entries count too (a thermal load is made of them).
  bool thermal = true;
};

// The value behind a quantity among the values of `where` and the inputs that give a place
// (InputValue::place): the one farthest from 1 in powers of ten, which a product overflows
// through or a quotient divides by (0 is never behind), as "the <name> <value> in line <n> of
// <file>" (or "in <place>"); where several are equally far from 1, each of them, so that no
// one is picked at random (AnalysisFailure::name_values_behind words the line). None when no
// such value is other than 0 (a model not read from files, an analysis without inputs).
std::vector<std::string> VALUES_BEHIND(std::span<const InputValue> inputs, const ValuesBehind& where);

// Names that value in the failure of a quantity that left the range of the numbers
// (AnalysisFailure::of_a_value) that names no value behind it yet (value_named); other failures
// stay as they are. The model's values sought are those of the failure's own part where it
// names one, else those of `where`.
void NAME_VALUE_BEHIND(AnalysisFailure& failure, std::span<const InputValue> inputs = {},
                       const ValuesBehind& where = {});
