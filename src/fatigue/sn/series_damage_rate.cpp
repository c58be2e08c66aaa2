// Damage rate of a stress series that counts its own ranges: by the turning points about the
// mean, or by the range between successive up-crossings of the mean.
#include <cmath>
#include <vector>

#include "fatigue/sn/sn_damage.hpp"
#include "numerics/stats/descriptive_stats.hpp"
#include "numerics/stats/level_crossings.hpp"
#include "numerics/stats/rainflow.hpp"
#include "numerics/stats/turning_points.hpp"

namespace {

// The common tail: keep the unscaled ranges when asked, scale them, sum their damage and turn
// it into a rate over the duration.
float damage_rate(std::vector<float>& ranges, int nr, float duration, const SnCurve& curve,
                  float factor, int save, float* saved) {
  if (save == 1)
    for (int i = 0; i < nr; ++i) saved[i] = ranges[static_cast<size_t>(i)];
  for (int i = 0; i < nr; ++i) ranges[static_cast<size_t>(i)] *= factor;
  float d;
  SN_DAMAGE_SUM(curve, nr, ranges.data(), d);
  return duration > 0.0f ? d / duration : 0.0f;
}

}  // namespace

void SERIES_DAMAGE_PEAKS(const float* x, int n, float dt, const SnCurve& curve, float factor,
                         int method, float& d, int& nr, int save, float* saved) {
  d = 0.0f;
  nr = 0;
  if (n < 1) return;
  std::vector<float> peaks(static_cast<size_t>(n));
  std::vector<float> ranges(static_cast<size_t>(n));
  int np;
  TURNING_POINTS_ABOUT_MEAN(x, n, peaks.data(), np);
  // The turning points are measured from the mean already: one of them is half a range.
  if (np == 1) {
    ranges[0] = 2.0f * std::abs(peaks[0]);
    nr = 1;
  } else if (np == 2 || np == 3) {
    for (int i = 0; i + 1 < np; ++i) ranges[static_cast<size_t>(i)] = std::abs(peaks[i] - peaks[i + 1]);
    nr = np - 1;
  } else {
    CYCLE_COUNT_METHOD(method, peaks.data(), np, ranges.data(), nr);
  }
  if (nr == 0) return;
  d = damage_rate(ranges, nr, static_cast<float>(n - 1) * dt, curve, factor, save, saved);
}

void SERIES_DAMAGE_UPCROSSINGS(const float* x, int n, float dt, const SnCurve& curve, float factor,
                               float& d, int& nr, int save, float* saved) {
  d = 0.0f;
  nr = 0;
  if (n < 1) return;
  const float level = MEAN_R(x, n);
  std::vector<float> ranges(static_cast<size_t>(n));
  UPCROSSING_RANGES(x, n, level, nr, ranges.data());
  if (nr == 0) return;
  int first, last, nup;
  UPCROSSING_WINDOW(x, n, level, first, last, nup);
  d = damage_rate(ranges, nr, static_cast<float>(last - first + 1) * dt, curve, factor, save,
                  saved);
}
