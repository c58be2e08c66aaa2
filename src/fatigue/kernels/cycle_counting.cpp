// Cycle counting of a stress series: its preparation (threshold, dead band, truncation to
// whole mean-crossing periods) and the counts that follow it.
#include "fatigue/kernels/cycle_counting.hpp"

#include <algorithm>
#include <vector>

#include "fatigue/sn/sn_damage.hpp"
#include "numerics/stats/descriptive_stats.hpp"
#include "numerics/stats/level_crossings.hpp"
#include "numerics/stats/rainflow.hpp"
#include "numerics/stats/turning_points.hpp"
#include "platform/stop_request.hpp"

namespace {

struct Prepared {
  bool count = false;   // a series is left to count
  float mean = 0.0f;    // of the series as given
  float duration = 0.0f;
  std::vector<int> kept;  // given position of each point left, when the dead band dropped any
  // MEAN_R of the series left, the level of its turning points about the mean.
  float level = 0.0f;
};

// kept_positions: keep the given positions of the points the dead band leaves (needed to take
// a truncated window's time span in the given series).
Prepared prepare(float* x, int& n, float dt, int deadband, int truncation, float threshold,
                 bool kept_positions) {
  Prepared p;
  p.duration = static_cast<float>(std::max(n - 1, 0)) * dt;
  if (n <= 2) return p;
  if (!STDDEV_ABOVE_R(x, n, threshold, p.mean, p.level)) return p;
  const int given = n;
  if (deadband == 1) {
    if (kept_positions) {
      recio::assign_checking_stops(p.kept, static_cast<size_t>(n), 0);
      DEADBAND_FILTER_KEPT(x, n, p.kept.data());
    } else {
      DEADBAND_FILTER(x, n);
    }
    if (n == given) p.kept.clear();
  }
  if (truncation == 1) {
    int first, last, nup;
    UPCROSSING_WINDOW(x, n, p.mean, first, last, nup);
    std::copy(x + first - 1, x + last, x);
    n = last - first + 1;
    if (n <= 1) return p;
    p.duration = p.kept.empty()
                     ? static_cast<float>(n - 1) * dt
                     : static_cast<float>(p.kept[static_cast<size_t>(last - 1)] -
                                          p.kept[static_cast<size_t>(first - 1)]) *
                           dt;
    if (!p.kept.empty())
      std::copy(p.kept.begin() + first - 1, p.kept.begin() + last, p.kept.begin());
  }
  if (n != given || truncation == 1) p.level = MEAN_R(x, n);
  p.count = true;
  return p;
}

}  // namespace

void RAINFLOW_COUNT(const float* tp, int nt, float* ranges, float* means, int& ncyc) {
  rainflow_four_point_means(tp, nt, ranges, means, ncyc);
}

void COUNT_CYCLES(float* x, int& n, float dt, int deadband, int truncation, float threshold,
                  int& ncyc, float* ranges, float* means, float& duration) {
  ncyc = 0;
  const Prepared p = prepare(x, n, dt, deadband, truncation, threshold, truncation == 1);
  duration = p.duration;
  if (!p.count) return;
  // RAINFLOW_COUNT of the TURNING_POINTS of x, found and counted as x is read.
  RAINFLOW_FOUR_POINT_OF_SERIES(x, n, 0.0f, ranges, means, ncyc);
}

void COUNT_CYCLES_METHOD(float* x, int& n, float dt, int method, int deadband, int truncation,
                         float threshold, int& ncyc, float* ranges, float& duration) {
  ncyc = 0;
  if (method == 10) truncation = 1;
  const Prepared p = prepare(x, n, dt, deadband, truncation, threshold, truncation == 1);
  duration = p.duration;
  if (!p.count) return;
  if (method == 10) {
    UPCROSSING_RANGES(x, n, p.mean, ncyc, ranges);
    return;
  }
  if (method != 1 && method != 2) {
    // The four-point method, its turning points about the mean counted as x is read.
    RAINFLOW_FOUR_POINT_OF_SERIES(x, n, p.level, ranges, nullptr, ncyc);
    return;
  }
  std::vector<float> peaks;
  recio::assign_checking_stops(peaks, static_cast<size_t>(n), 0.0f);
  int np;
  TURNING_POINTS_ABOUT_MEAN(x, n, peaks.data(), np);
  CYCLE_COUNT_METHOD(method, peaks.data(), np, ranges, ncyc);
}

void SERIES_DAMAGE_RATE(float* x, int& n, float dt, float factor, const SnCurve& curve, int method,
                        int deadband, int truncation, float threshold, float& damage, int& ncyc,
                        float* ranges) {
  damage = 0.0f;
  ncyc = 0;
  const Prepared p = prepare(x, n, dt, deadband, truncation, threshold, true);
  if (!p.count) return;
  if (method == 10) {
    SERIES_DAMAGE_UPCROSSINGS(x, n, dt, curve, factor, damage, ncyc, 1, ranges);
  } else {
    SERIES_DAMAGE_PEAKS(x, n, dt, curve, factor, method, damage, ncyc, 1, ranges);
  }
  if (p.kept.empty() || damage == 0.0f) return;
  // The rates above are per kept point times dt; over dropped points the time runs on.
  if (method == 10) {
    int first, last, nup;
    UPCROSSING_WINDOW(x, n, MEAN_R(x, n), first, last, nup);
    const float kept_span = static_cast<float>(last - first + 1);
    const float real_span = static_cast<float>(p.kept[static_cast<size_t>(last - 1)] -
                                               p.kept[static_cast<size_t>(first - 1)] + 1);
    damage = damage * kept_span / real_span;
  } else {
    damage = damage * (static_cast<float>(n - 1) * dt) / p.duration;
  }
}
