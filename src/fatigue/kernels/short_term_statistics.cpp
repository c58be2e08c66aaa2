// The numbers of one result of the short-term processing.
#include "fatigue/kernels/short_term_statistics.hpp"

#include <algorithm>
#include <cmath>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/sn/sn_damage.hpp"
#include "numerics/kit/array_ops.hpp"
#include "numerics/kit/extremes.hpp"
#include "numerics/kit/grids.hpp"
#include "numerics/kit/sorting.hpp"
#include "numerics/stats/descriptive_stats.hpp"
#include "platform/stop_request.hpp"

namespace {

// The class limits of FATIGUE_INPUT_DATA, sized for NCLASS classes.
std::vector<float>& class_limits() {
  // Reduces one result's stress series and counted ranges to the figures reported for it. The
  // series functions work on their arguments alone, while the others read the curve, class
  // settings or resampling settings from global data. COUNT_RANGE_CLASSES or ZERO_RANGE_CLASSES
  // must fill a RangeDistribution before DISTRIBUTION_LISTING turns it into cycles, damage and
  // life. The class limits are shared state that both fillers can rewrite, so each distribution
  // keeps its own copy.
  FatigueInputData& f = FATIGUE_INPUT_DATA;
  // NCLASS classes need NCLASS + 1 limits; resizing keeps limits already there and sets only added
  // ones to 0. The reference returned lets callers write into the shared table.
  f.CLASS_LIMITS.resize(static_cast<size_t>(f.NCLASS + 1), 0.0f);
  return f.CLASS_LIMITS;
}

}  // namespace

SeriesStatistics SERIES_STATISTICS(const float* x, int n) {
  SeriesStatistics s;
  int imin, imax;
  MEAN_STDDEV_R(x, n, s.sd, s.mean);
  MINMAX_INDEX_R(x, n, s.min, imin, s.max, imax);
  return s;
}

// For x = 0, 2, 0, 2 and dt = 0.5 the mean is 1, with two up-crossings and one maximum (the last
// step is not tested), so the duration 2 gives tz = 1 and tc = 2. With n = 0 everything stays 0.
StressSeriesSummary STRESS_SERIES_SUMMARY(const float* x, int n, float dt) {
  StressSeriesSummary r;
  SeriesStatistics& s = r.statistics;
  int up = 0, peaks = 0;
  if (n >= 1) {
    // Pass 1: the sum in DOUBLE, the extremes (the first of equal ones), the strict maxima.
    // The last step, which has no maximum test, is taken after the loop, so that the loop
    // over a block of steps holds no test of its own.
    double sum = 0.0;
    sum += double(x[0]);
    float low = x[0], high = x[0];
    const auto add = [&](float v) {
      sum += double(v);
      // Both extremes start at x(1), so low never exceeds high and a value below low need not be
      // tested against high.
      if (low > v) {
        low = v;
      } else if (v > high) {
        high = v;
      }
    };
    recio::for_each_block_checking_stops(1, n - 1, recio::kStopCheckBlock, [&](int first, int last) {
      for (int i = first; i < last; ++i) {
        const float v = x[i];
        // Both comparisons are strict, so a flat top such as 1, 3, 3, 1 counts as no maximum.
        peaks += static_cast<int>(v > x[i - 1]) & static_cast<int>(v > x[i + 1]);
        add(v);
      }
    });
    if (n >= 2) add(x[n - 1]);
    s.mean = static_cast<float>(sum / n);
    s.min = low;
    s.max = high;
    // Pass 2: the squared REAL deviations summed in DOUBLE, the up-crossings of the mean (the
    // last step, without a crossing after it, after the loop).
    const float mean = s.mean;
    double squares = 0.0;
    const auto square = [&](float v) {
      const float d = mean - v;
      squares += double(d * d);
    };
    recio::for_each_block_checking_stops(0, n - 1, recio::kStopCheckBlock, [&](int first, int last) {
      for (int i = first; i < last; ++i) {
        square(x[i]);
        // A step exactly on the mean breaks the crossing: 0, 1, 2 with mean 1 counts none.
        up += static_cast<int>(x[i] < mean) & static_cast<int>(mean < x[i + 1]);
      }
    });
    square(x[n - 1]);
    // A single value has no n - 1 to divide by; its deviation is 0, and so is sd.
    s.sd = static_cast<float>(n >= 2 ? std::sqrt(std::abs(squares) / (n - 1))
                                     : std::sqrt(std::abs(squares)));
  }
  const float duration = static_cast<float>(n) * dt;
  r.periods = {duration / static_cast<float>(std::max(up, 1)),
               duration / static_cast<float>(std::max(peaks, 1))};
  return r;
}

ResampledDamageRate RESAMPLED_DAMAGE_RATE(const float* ranges, int ncyc, float sf, float tc,
                                          float tcount, float* work) {
  const FatigueConditionData& cd = FATIGUE_CONDITION_DATA;
  const SnCurve curve = run_sn_curve(FATIGUE_INPUT_DATA.ISNCURVE);
  // The scaled ranges go to work, so the caller's nominal ranges stay as they are.
  for (int k = 0; k < ncyc; ++k) work[k] = sf * ranges[k];
  float sd = 0.0f, mean = 0.0f;
  RESAMPLED_DAMAGE_STATISTICS(curve, ncyc, work, tc, tcount, cd.ST_RESAMPLE_COUNT,
                              cd.ST_SEED_OFFSET, sd, mean);
  return {mean / tcount, sd / tcount};
}

void COUNT_RANGE_CLASSES(const float* ranges, int ncyc, float largest, RangeDistribution& d) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  const int nclas = f.NCLASS;
  std::vector<float>& limits = class_limits();
  d.counts.assign(static_cast<size_t>(nclas), 0);
  d.above_top = false;
  if (f.CLASS_LIMIT_MODE == 1) {
    CLASS_COUNTS(ranges, ncyc, nclas, limits.data(), d.counts.data());
    // Tested apart from the counting, against the nominal ranges, as the limits are nominal too.
    d.above_top = largest > limits.back();
  } else {
    CLASS_COUNTS_AUTO(ranges, ncyc, nclas, limits.data(), d.counts.data());
  }
  // A copy, so limits written for a later result do not alter this distribution.
  d.limits = limits;
}

void ZERO_RANGE_CLASSES(RangeDistribution& d) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  std::vector<float>& limits = class_limits();
  // With NCLASS = 20 the classes are 0.5 wide; in mode 1 the limits already in the table are kept.
  if (f.CLASS_LIMIT_MODE != 1) EQUIDISTANT_GRID_R(0.0f, 10.0f, f.NCLASS + 1, limits.data());
  d.limits = limits;
  d.counts.assign(static_cast<size_t>(f.NCLASS), 0);
  d.above_top = false;
}

DistributionListing DISTRIBUTION_LISTING(const RangeDistribution& d, float tcount, float sf) {
  const SnCurve curve = run_sn_curve(FATIGUE_INPUT_DATA.ISNCURVE);
  const double ratio = static_cast<double>(FATIGUE_INPUT_DATA.ACCUMULATION_TIME) /
                       static_cast<double>(tcount);
  DistributionListing l;
  const size_t nclas = d.counts.size();
  l.cycles.resize(nclas);
  l.damage.resize(nclas);
  for (size_t j = 0; j < nclas; ++j) {
    // A count of 3 with an accumulation time of 100 and tcount = 8 gives 3 x 12.5 = 37.5, rounded
    // to 38.
    l.cycles[j] = std::llround(static_cast<double>(d.counts[j]) * ratio);
    const float s = sf * 0.5f * (d.limits[j] + d.limits[j + 1]);
    // The rounded cycles are used, so each damage matches the cycles shown beside it; a class
    // rounded to 0 cycles adds nothing to the total or the life.
    l.damage[j] = SN_CYCLE_DAMAGE(curve, s) * static_cast<float>(l.cycles[j]);
    l.total += l.damage[j];
  }
  l.life = SAFE_RECIPROCAL(l.total);
  return l;
}
