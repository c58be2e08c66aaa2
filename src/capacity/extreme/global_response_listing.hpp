#pragma once
// The listing blocks of the capacity checks about one extreme condition, in their layouts.
#include <string_view>

#include "numerics/store/global_response_condition.hpp"

// The block "Time series information" of the condition's window (generic name as the data
// give it).
void print_condition_window(const GlobalResponseCondition& condition, std::string_view name,
                            int unit);

// The block "Global response statistics" of the three series of a load case (nw values):
// mean, standard deviation, minimum and maximum of each.
void PRINT_GLOBAL_RESPONSE_STATISTICS(const float* tension, const float* ycurv, const float* zcurv,
                                      int nw, int unit);
