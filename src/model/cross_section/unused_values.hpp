#pragma once
// The values of the cross-section data that the completed model does not use, each warned of
// at its line with why ("** Warning in routine READ_CROSS_SECTION **", "Value not used"): the
// initial contact pressures of a cylinder layer given to a helix layer, a circumferential
// friction coefficient given to a layer without contact forces between neighbouring elements
// (any but a contact or ring stiffness layer), an initial contact pressure between helix layers
// in a model without one, and a composite pipe bending model of 2 or above in a model without
// a composite pipe. A value of 0 (of the bending model: below 2) changes nothing, used or not,
// and is not warned of. The model is not changed.
#include "model/cross_section/cross_section_reading.hpp"

// After "END", the model complete; the warnings go through r.in, whose read status they make
// READ_WARNING. Returns their number.
int WARN_OF_UNUSED_VALUES(CrossSectionReading& r);
