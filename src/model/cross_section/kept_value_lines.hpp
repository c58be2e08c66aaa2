#pragma once
// The values of the model's layers with their lines, kept after the reads (MODEL_VALUE_LINES),
// for an analysis that ends on a quantity of the model (data/model/value_behind.hpp).
#include "model/cross_section/cross_section_reading.hpp"

// At the end of a read of the cross section that passed: takes the values noted for its layers
// and components out of r into MODEL_VALUE_LINES, with the file's name (r keeps none of them).
void KEEP_CROSS_SECTION_VALUE_LINES(CrossSectionReading& r);
