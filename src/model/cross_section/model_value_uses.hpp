#pragma once
// Whether the run uses a value that the model holds, by the table of what each value needs
// (framework/reader/value_uses.hpp) with the part of the model that the value is given to: the
// cross section's values and the main input's thermal loads. The cross-section reader warns of
// a value given for nothing by it (unused_values.hpp), and the fatigue conditions' traces take
// such a value as the run takes it by it too, so that the two never disagree.
#include <string>

#include "framework/reader/value_uses.hpp"

// Why the run does not use the value given to layer ilay (0: a value of the whole model, or one
// given to no layer), in the table's order of reasons: the part of the model that would read it
// is not there ("layer 1 is a helix tendon layer, not a cylinder layer"), the run does not take
// the analysis that takes it, the end it loads is held. Empty when the run uses it. The model
// must be complete (its layers and their kinds read).
std::string WHY_MODEL_VALUE_NOT_USED(reader::GivenValue value, int ilay, const reader::RunValueUses& run);
