#pragma once
// The work of an extreme analysis over its conditions: the condition being read (its key
// list, time axis and series buffer) and the arrays of one load case. The analysis holds
// one for its whole run; the arrays grow to the longest condition and are reused for every
// condition, load case and pass, each written before it is read.
#include <cstdint>

#include "numerics/store/global_response_condition.hpp"
#include "platform/work_array.hpp"

struct ExtremeConditionWork {
  GlobalResponseCondition condition;
  recio::WorkArray<float> tension;
  recio::WorkArray<float> ycurv;
  recio::WorkArray<float> zcurv;
  recio::WorkArray<float> curv;  // resultant curvature
  recio::WorkArray<float> util;
  recio::WorkArray<float> peaks;  // the peak sample of the Weibull fit
  recio::WorkArray<double> tension8;
  recio::WorkArray<double> curv8;
  recio::WorkArray<double> util8;
};

// The memory of the arrays per time step of a condition's series: six REAL and three DOUBLE.
inline constexpr SeriesStepBytes EXTREME_CONDITION_STEP_BYTES{6 * sizeof(float) + 3 * sizeof(double), 0};
