#pragma once
// The values of the cross-section data that the run does not use, each warned of at its line
// with why ("** Warning in routine READ_CROSS_SECTION **", "Value not used"), by the table of
// what each value needs (framework/reader/value_uses.hpp, through WHY_MODEL_VALUE_NOT_USED of
// model_value_uses.hpp, by which the fatigue conditions' traces take them too): the model part
// that reads it (the initial contact pressures of a cylinder layer given to a helix layer, a
// circumferential friction coefficient given to a layer without contact forces between
// neighbouring elements, any but a contact or ring stiffness layer, an initial contact pressure
// between helix layers in a model without one, a composite pipe bending model of 2 or above in
// a model without a composite pipe), the end it loads (an additional end-cap force on an axial end that the
// boundary conditions hold: set to 0, as the tension there, so that the run is the one without
// it) and the analysis that takes it (the loads and contact values of a run without the
// axi-symmetric analysis). A value of 0 (of the bending model: below 2) changes nothing, used
// or not, and is not warned of. The model is changed only by the held end's 0.
#include "model/cross_section/cross_section_reading.hpp"

// After "END", the model complete and echoed; the warnings go through r.in, whose read status
// they make READ_WARNING. Returns their number.
int WARN_OF_UNUSED_VALUES(CrossSectionReading& r);
