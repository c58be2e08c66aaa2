#pragma once
// The values of the model's layers with their lines, kept after the reads (MODEL_VALUE_LINES),
// for an analysis that ends on a quantity of a layer: it names the value behind the quantity
// as the readers name one they refuse.
#include <string>

#include "model/cross_section/cross_section_reading.hpp"

// At the end of a read of the cross section that passed: takes the values noted for its layers
// and components out of r into MODEL_VALUE_LINES, with the file's name (r keeps none of them).
void KEEP_CROSS_SECTION_VALUE_LINES(CrossSectionReading& r);

// The value behind a quantity of layer ilay among the values kept for it (VALUE_BEHIND): of its
// thermal entries when thermal, else of the cross section's values of the layer and of the
// components of its types. "The value behind it: the <name> <value> in line <n> of <file>";
// empty when the reads kept no such value (a model not read from files).
std::string KEPT_VALUE_BEHIND(int ilay, bool thermal);
