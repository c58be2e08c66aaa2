// Dispatch of the rainflow counting methods by the method number of the fatigue input.
#include "numerics/stats/rainflow.hpp"
#include "numerics/stats/rainflow_periodic.hpp"

void CYCLE_COUNT_METHOD(int method, const float* x, int n, float* ranges, int& ncyc) {
  ncyc = 0;
  if (n <= 3) return;
  if (method == 1) {
    rainflow_detail::periodic_count(x, n, ranges, ncyc, true);
  } else if (method == 2) {
    RAINFLOW_MOVING_START(x, n, ranges, ncyc);
  } else {
    RAINFLOW_FOUR_POINT(x, n, ranges, ncyc);
  }
}
