#pragma once
// The work of the composite-pipe extreme analysis over its conditions: the condition being
// read, the series of a load case and the arrays of a ply's utilisation. The analysis holds
// one for its whole run; the arrays grow to the longest condition and are reused for every
// condition, load case, ply, limit state, radial position and load combination, each written
// before it is read.
#include "numerics/store/global_response_condition.hpp"
#include "platform/work_array.hpp"

// The arrays of one ply's utilisation series.
struct TcpPlyWork {
  recio::WorkArray<float> record;  // one record of the stress file
  recio::WorkArray<float> other;   // the second side's series (matrix failure)
  recio::WorkArray<float> util;    // the utilisation series of a combination
  recio::WorkArray<float> peaks;   // the peak sample of its Weibull fit
};

struct TcpConditionWork {
  GlobalResponseCondition condition;
  recio::WorkArray<float> tension;
  recio::WorkArray<float> ycurv;
  recio::WorkArray<float> zcurv;
  TcpPlyWork ply;
};

// The memory the analysis keeps per time step of a condition for composite pipe ipipe of the
// model (per step of the series and per step of the window).
SeriesStepBytes TCP_CONDITION_STEP_BYTES(int ipipe);
