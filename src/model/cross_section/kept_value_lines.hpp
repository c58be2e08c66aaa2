#pragma once
// The values of the model's layers with their lines, kept after the reads (MODEL_VALUE_LINES),
// for an analysis that ends on a quantity of a layer: it names the value behind the quantity
// as the readers name one they refuse.
#include <span>
#include <string>
#include <string_view>

#include "framework/analysis_failure.hpp"
#include "framework/input_value.hpp"
#include "model/cross_section/cross_section_reading.hpp"

// At the end of a read of the cross section that passed: takes the values noted for its layers
// and components out of r into MODEL_VALUE_LINES, with the file's name (r keeps none of them).
void KEEP_CROSS_SECTION_VALUE_LINES(CrossSectionReading& r);

// The value behind a quantity of layer ilay among the values kept for it (VALUE_BEHIND): the
// cross section's values of the layer and of the components of its types, and with thermal
// its thermal entries too (a thermal load is made of both). "The value behind it: the <name>
// <value> in line <n> of <file>"; empty when the reads kept no such value (a model not read
// from files).
std::string KEPT_VALUE_BEHIND(int ilay, bool thermal);
// The same among the cross-section values of the layers given.
std::string KEPT_VALUE_BEHIND_LAYERS(std::span<const int> layers);

// The value behind a quantity of the analysis that left the range of the numbers, among the
// values kept for every layer of the model (its cross-section values, those of the components
// of its types and its thermal entries) and the inputs that give a place: the one farthest
// from 1 in powers of ten (VALUE_BEHIND). "The value behind it: the <name> <value> in line <n>
// of <file>" (or "in <place>"); empty when no such value is other than 0.
std::string KEPT_VALUE_BEHIND(std::span<const InputValue> inputs);

// Adds that line to the failure of a quantity that left the range of the numbers
// (AnalysisFailure::of_a_value) whose lines name no value behind it yet; other failures stay
// as they are.
void NAME_VALUE_BEHIND(AnalysisFailure& failure, std::span<const InputValue> inputs = {});
