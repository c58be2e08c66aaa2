// The capacity checks' layouts of the global response blocks.
#include "capacity/extreme/global_response_listing.hpp"

#include "numerics/report/global_response_blocks.hpp"
#include "numerics/stats/descriptive_stats.hpp"

void print_condition_window(const GlobalResponseCondition& condition, std::string_view name,
                            int unit) {
  const float* t = condition.time();
  // first() and last() count from 1 while the time array counts from 0: a window from step 11 to
  // step 50 prints t[10] and t[49] as its start and end times.
  PRINT_TIME_SERIES_INFORMATION(
      unit,
      R"f((/,5X,'Time series information',/,5X,23('-'),/,/,5X,'Generic file name ...........: ',A,/,5X,'No. of time steps ...........: ',I8,/,5X,'Time step ...................: ',G12.6,/,5X,'Start time ..................: ',G12.6,/,5X,'End time ....................: ',G12.6))f",
      name, condition.nw(), condition.dt(), t[condition.first() - 1], t[condition.last() - 1]);
}

void PRINT_GLOBAL_RESPONSE_STATISTICS(const float* tension, const float* ycurv, const float* zcurv,
                                      int nw, int unit) {
  const LabelledSeries series[] = {
      {"Axial force :", tension}, {"Y-curvature :", ycurv}, {"Z-curvature :", zcurv}};
  // The lambda carries nw and unit, so the block printer has to pass on only a series pointer. One
  // length serves all three series, and each array must hold at least nw values.
  PRINT_SERIES_STATISTICS_BLOCK(unit, R"f((/,/,5X,'Global response statistics',/,5X,26('-')))f",
                                series, [&](const float* x) { PRINT_ARRAY_STATISTICS(x, nw, unit); });
}
