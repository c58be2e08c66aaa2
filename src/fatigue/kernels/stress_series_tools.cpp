// Damage with a mean-stress correction, filtering, statistics and combination of stress
// series.
#include "fatigue/kernels/stress_series_tools.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "fatigue/sn/sn_damage.hpp"
#include "framework/number_texts.hpp"
#include "numerics/kit/extremes.hpp"
#include "numerics/spectral/fft_filter.hpp"
#include "numerics/stats/descriptive_stats.hpp"
#include "numerics/stats/level_crossings.hpp"
#include "platform/stop_request.hpp"
#include "platform/units.hpp"

// Sums cycle damage with a mean-stress correction, and filters, summarises and combines stress
// series. The functions share no state and do not call each other, so the caller sets their order.
// Filtering replaces the series in place; anything that needs the unfiltered values has to run
// before it.
void MEAN_STRESS_DAMAGE_SUM(const SnCurve& curve, int method, float reference, int ncyc,
                            const float* ranges, const float* means, float& damage) {
  damage = 0.0f;
  if (ncyc < 1) return;
  double sum = 0.0;
  for (int i = 0; i < ncyc; ++i) {
    // With a mean of 50 and a reference of 200 the ratio is 0.25: methods 1 and 3 give f = 0.75
    // and turn a range of 90 into 120, method 2 gives f = 0.9375 and 96. Other methods leave the
    // range as it is.
    const float ratio = means[i] / reference;
    float f = 1.0f;
    if (method == 1 || method == 3) {
      f = 1.0f - ratio;
    } else if (method == 2) {
      f = 1.0f - ratio * ratio;
    }
    // A mean at or above a positive reference makes f zero or negative; the lower bound keeps the
    // divisor positive, and the range then grows a millionfold.
    sum += SN_CYCLE_DAMAGE(curve, ranges[i] / std::max(1.0e-6f, f));
  }
  damage = static_cast<float>(sum);
}

void FILTER_STRESS_SERIES(float* x, int n, float dt, float period, float band1, float band2,
                          int filter_type) {
  if (n <= 2) return;
  float low, high;
  if (filter_type == 1) {
    low = 0.0f;
    high = 1.0f / period;
  } else if (filter_type == 2) {
    low = 1.0f / period;
    high = 0.0f;
  } else if (filter_type == 3) {
    // The band is given as periods, so the longer one sets the lower frequency: band1 = 5 and
    // band2 = 20 give 0.05 to 0.2.
    low = 1.0f / band2;
    high = 1.0f / band1;
  } else {
    // An unknown filter type leaves the series unchanged.
    return;
  }
  // The filter writes to its own array, and x is overwritten only after it has returned.
  std::vector<float> filtered;
  recio::assign_checking_stops(filtered, static_cast<size_t>(n), 0.0f);
  FFT_FILTER(x, n, dt, low, high, filter_type, filtered.data());
  std::copy(filtered.begin(), filtered.end(), x);
}

std::string_view PRINT_SERIES_STATISTICS(const float* x, int n, float dt, int unit) {
  float sd, mean, xmin, xmax;
  int imin, imax;
  MEAN_STDDEV_R(x, n, sd, mean);
  MINMAX_INDEX_R(x, n, xmin, imin, xmax, imax);
  const int count = COUNT_UPCROSSINGS(x, n, mean);
  // Without an up-crossing the period is reported as 0 instead of dividing by 0.
  const float period = count > 0 ? static_cast<float>(n) * dt / static_cast<float>(count) : 0.0f;
  const std::pair<float, std::string_view> statistics[] = {
      {mean, "mean value"}, {sd, "standard deviation"}, {xmin, "minimum"}, {xmax, "maximum"},
      {period, "mean level up-crossing period"}};
  // The first value that is not finite, in the order of the table, ends the routine before
  // anything is printed. Its name points to a string literal and stays valid for the caller; an
  // empty result means the block was written.
  for (const auto& [value, name] : statistics)
    if (!std::isfinite(value)) return name;
  recio::write(unit,
               R"f((5X,'Mean value............................: ',G12.6,/,)f"
               R"f(5X,'Standard deviation....................: ',G12.6,/,)f"
               R"f(5X,'Min value.............................: ',G12.6,/,)f"
               R"f(5X,'Max value.............................: ',G12.6,/,)f"
               R"f(5X,'Number of mean level up-crossings.....: ',A,/,)f"
               R"f(5X,'Average mean level up-crossing period.: ',G12.6))f",
               mean, sd, xmin, xmax, full_int_text(count, 6), period);
  return {};
}

void COMBINE_STRESS_SERIES(int n, const double* a, const double* b, double factor, double wb,
                           double wa, double* out) {
  // Each element is read before it is written, so out may be a or b itself. The weight of b comes
  // before that of a in the argument list.
  for (int i = 0; i < n; ++i) out[i] = (a[i] * wa + b[i] * wb) * factor;
}
