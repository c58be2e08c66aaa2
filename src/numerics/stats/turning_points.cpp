// Turning points, found in one pass without work arrays: repeat removal and the turning
// point test both look back at most two kept values.
#include "numerics/stats/descriptive_stats.hpp"
#include "numerics/stats/turning_point_scan.hpp"
#include "numerics/stats/turning_points.hpp"
#include "platform/stop_request.hpp"

using turning_point_detail::RepeatFreeScan;
using turning_point_detail::TurningPointScan;

void TURNING_POINTS(const float* x, int n, float* tp, int& ntp) {
  ntp = 0;
  if (n <= 2) return;
  RepeatFreeScan scan(tp);
  recio::for_each_checking_stops(0, n, [&](int i) { scan.add(x[i]); });
  ntp = scan.count();
}

void TURNING_POINTS_ABOUT_MEAN(const float* x, int n, float* tp, int& ntp) {
  ntp = 0;
  if (n <= 2) return;
  const float mean = MEAN_R(x, n);
  RepeatFreeScan scan(tp);
  recio::for_each_checking_stops(0, n, [&](int i) { scan.add(x[i] - mean); });
  ntp = scan.count();
}

void TURNING_POINTS_RAW(const float* x, int n, float* tp, int& ntp) {
  ntp = 0;
  if (n <= 2) return;
  tp[0] = x[0];
  TurningPointScan scan(tp + 1);
  recio::for_each_checking_stops(0, n, [&](int i) { scan.add(x[i]); });
  ntp = scan.count() + 1;
  tp[ntp++] = x[n - 1];
}
