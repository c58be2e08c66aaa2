#pragma once
// The analyses that solve further load states need the axi-symmetric model of the run.

// True when the axi-symmetric analysis has built its model; otherwise writes
// "The axi-symmetric analysis has not been run" (layout /,5X,A) to listing_unit and returns false.
bool AXISYM_MODEL_BUILT(int listing_unit);
