#pragma once
// The values of the fatigue data that the analysis does not use, judged by the table of what
// each value needs (framework/reader/value_uses.hpp) once the data are complete after "END":
// the axial force given after the model number of "HELIX MODEL", which only model 4 reads, and
// only while the helix model is the stress model in force (not after a tube model, nor for a
// cylinder layer, nor under contact pressure loading, which take their friction otherwise);
// and the loads on the axial end of the model that the analysis solves when the run's boundary
// conditions hold that end: that force, the tensions of "AXIS-SYMMETRICAL RESPONSE TABULATION"
// and the load cases' tension series (one block for the cases, at the line of the first case
// whose series is not "ZERO"). A response that the data give as a table is no solve of the
// model: its tensions are used whatever the ends. Each is warned of at its line with why ("**
// Warning in READ_FATIGUE_INPUT **", "Value not used"), which makes the read's status
// READ_WARNING; a force of 0 and series that are all "ZERO" are not warned of. Nothing of the
// data is changed: the held end makes the damage that of the values taken as 0, and the
// conditions' traces hold them so (FatigueDataRead::values_not_used).
#include "fatigue/input/fatigue_input_reading.hpp"

// After COMPLETE_FATIGUE_INPUT's checks of the element (the stress model settled): sets
// r.values_not_used to the values that the run does not use, whatever they are (given or not, 0
// or not), and warns of those given other than 0; returns the number of warnings.
int WARN_OF_UNUSED_FATIGUE_VALUES(FatigueInputReading& r);
