#pragma once
// The extreme loading of the load cases that reached the largest deterministic utilisation:
// per load case, its tension range over all extreme conditions in 100 classes, and per class
// the smallest and largest resultant curvature met (samples, and interpolations where
// successive samples skip classes).
#include <string_view>

#include "capacity/extreme/extreme_condition_work.hpp"

// The plot file of the load combination, in the working folder.
inline constexpr std::string_view kExtremeLoadingPlotFile = "extreme_loading.plo";

// selected(1..nsel): load-case numbers of EXTREME_INPUT_DATA. Writes "extreme_loading.plo"
// (one block per selected case over the capacity curves of CC_CAPACITY_CURVE_DATA) and, while
// RESULT_INTERFACE_UNIT is positive, the blocks " EXTREME ANALYSIS CAPACITY CURVE" and
// " EXTREME LOADING". status 0, or -1 after "** Error in routine EXTREME_LOAD_COMBINATION **"
// and its detail on listing_unit (then neither the plot file nor the blocks are written).
// work: the analysis' condition and arrays, reused for both passes over the conditions.
void EXTREME_LOAD_COMBINATION(int nsel, const int* selected, ExtremeConditionWork& work,
                              int listing_unit, int& status);
