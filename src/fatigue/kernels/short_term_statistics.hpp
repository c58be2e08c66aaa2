#pragma once
// The numbers that the short-term processing (ST_FPROS) works out for one result: statistics
// of the stress series and of the counted cycles, the periods, the resampled damage rate and
// the stress-range distribution with what its listing shows. All REAL unless said otherwise.
#include <cstdint>
#include <vector>

// Mean, standard deviation (divisor n - 1), minimum and maximum of x(1..n).
struct SeriesStatistics {
  float mean = 0.0f;
  float sd = 0.0f;
  float min = 0.0f;
  float max = 0.0f;
};
SeriesStatistics SERIES_STATISTICS(const float* x, int n);

// The mean up-crossing period Tz and the mean local peak period Tc of a series about its mean:
// the duration n dt over the number of up-crossings of the mean and of strict local maxima,
// each count taken as 1 when it is 0.
struct PeakPeriods {
  float tz = 0.0f;
  float tc = 0.0f;
};

// The statistics of the fatigue stress series x(1..n) (as SERIES_STATISTICS gives them) and
// its periods with the time step dt, in two passes over the series instead of one per
// number: the sum, the extremes and the local maxima, then the squared deviations from the
// mean and its up-crossings. Each sum is taken in the order of the steps.
struct StressSeriesSummary {
  SeriesStatistics statistics;
  PeakPeriods periods;
};
StressSeriesSummary STRESS_SERIES_SUMMARY(const float* x, int n, float dt);

// The resampled damage rate of the short-term uncertainty assessment: the ranges(1..ncyc)
// times sf resampled by RESAMPLED_DAMAGE_STATISTICS (resamples and seed offset of
// FATIGUE_CONDITION_DATA) with the mean cycle period tc and the time scale tcount, the mean
// and standard deviation divided by tcount. The stress correction factor acts on the ranges
// before the SN curve, as in the damage rate itself. work has room for ncyc values.
struct ResampledDamageRate {
  float mean = 0.0f;
  float sd = 0.0f;
};
ResampledDamageRate RESAMPLED_DAMAGE_RATE(const float* ranges, int ncyc, float sf, float tc,
                                          float tcount, float* work);

// One stress-range distribution of the nominal ranges(1..ncyc) over nclas classes (the class
// limits of FATIGUE_INPUT_DATA, fixed or of the result's own ranges).
struct RangeDistribution {
  std::vector<float> limits;  // nclas + 1
  std::vector<int> counts;    // nclas
  bool above_top = false;     // fixed limits: the largest range lies above the top limit
};
// Fixed limits (CLASS_LIMIT_MODE 1): CLASS_COUNTS over CLASS_LIMITS; otherwise
// CLASS_COUNTS_AUTO, whose limits also replace CLASS_LIMITS. largest: the largest range.
void COUNT_RANGE_CLASSES(const float* ranges, int ncyc, float largest, RangeDistribution& d);
// The distribution of a zero-damage result: zero counts over the fixed limits, or over the
// nclas + 1 equidistant limits from 0 to 10 (which also replace CLASS_LIMITS).
void ZERO_RANGE_CLASSES(RangeDistribution& d);

// What the distribution listing shows: per class the cycles per accumulation time (the count
// times the accumulation time over tcount, formed in 64 bits from the real ratio and rounded
// once) and the damage of that many cycles at the class mid-range times sf; their total and
// its life.
struct DistributionListing {
  std::vector<int64_t> cycles;
  std::vector<float> damage;
  float total = 0.0f;
  float life = 0.0f;
};
DistributionListing DISTRIBUTION_LISTING(const RangeDistribution& d, float tcount, float sf);
