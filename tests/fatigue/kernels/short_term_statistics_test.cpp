// The statistics and periods of a result's stress series in one summary: closed forms of a
// sampled harmonic and of degenerate series, and the listing's numbers to the bit as the
// separate passes of the numerics library give them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "fatigue/kernels/short_term_statistics.hpp"
#include "numerics/kit/extremes.hpp"
#include "numerics/stats/descriptive_stats.hpp"
#include "numerics/stats/level_crossings.hpp"

namespace {

// A harmonic of amplitude a, p steps a cycle, c whole cycles, sampled off its zeros: its mean
// is 0, its deviation a / sqrt(2) (with the divisor n - 1: times sqrt(n / (n - 1))), and it
// crosses its mean upwards and peaks once a cycle.
TEST(StressSeriesSummary, HarmonicOfWholeCycles) {
  struct Case {
    int p, c;
    float a, dt;
  };
  for (const Case& k : {Case{20, 50, 100.0f, 0.1f}, Case{9, 300, 3.0f, 0.5f}, Case{64, 16, 250.0f, 1.0f}}) {
    const int n = k.p * k.c;
    std::vector<float> x(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
      x[static_cast<size_t>(i)] = static_cast<float>(k.a * std::sin(2.0 * M_PI * (i + 0.25) / k.p));
    const StressSeriesSummary s = STRESS_SERIES_SUMMARY(x.data(), n, k.dt);
    const double sd = k.a / std::sqrt(2.0) * std::sqrt(static_cast<double>(n) / (n - 1));
    EXPECT_NEAR(s.statistics.mean, 0.0, 1e-5 * k.a) << k.p;
    EXPECT_NEAR(s.statistics.sd, sd, 1e-5 * k.a) << k.p;
    EXPECT_LE(s.statistics.max, k.a);
    EXPECT_GE(s.statistics.max, k.a * std::cos(M_PI / k.p));
    EXPECT_GE(s.statistics.min, -k.a);
    EXPECT_LE(s.statistics.min, -k.a * std::cos(M_PI / k.p));
    // The up-crossing of the series' start (its first step is above the mean) is not seen.
    const float duration = static_cast<float>(n) * k.dt;
    EXPECT_FLOAT_EQ(s.periods.tz, duration / static_cast<float>(k.c - 1)) << k.p;
    EXPECT_FLOAT_EQ(s.periods.tc, duration / static_cast<float>(k.c)) << k.p;
  }
}

// A constant series has no deviation, crossing or peak: both periods are its duration; one
// step has the deviation of its square root rule (0) and its own value as extremes.
TEST(StressSeriesSummary, SeriesWithoutCrossingsOrPeaks) {
  const std::vector<float> flat(10, 5.0f);
  StressSeriesSummary s = STRESS_SERIES_SUMMARY(flat.data(), 10, 0.5f);
  EXPECT_EQ(s.statistics.mean, 5.0f);
  EXPECT_EQ(s.statistics.sd, 0.0f);
  EXPECT_EQ(s.periods.tz, 5.0f);
  EXPECT_EQ(s.periods.tc, 5.0f);
  const float one = -2.0f;
  s = STRESS_SERIES_SUMMARY(&one, 1, 1.0f);
  EXPECT_EQ(s.statistics.mean, -2.0f);
  EXPECT_EQ(s.statistics.sd, 0.0f);
  EXPECT_EQ(s.statistics.min, -2.0f);
  EXPECT_EQ(s.statistics.max, -2.0f);
  s = STRESS_SERIES_SUMMARY(nullptr, 0, 1.0f);
  EXPECT_EQ(s.statistics.mean, 0.0f);
  EXPECT_EQ(s.statistics.sd, 0.0f);
}

// The listing prints these numbers: they must be those of the library's separate passes to the
// bit (each sum in the same order), on series with repeated values, plateaus at the mean and
// values that sum with rounding.
TEST(StressSeriesSummary, SameBitsAsTheSeparatePasses) {
  uint32_t state = 12345u;
  const auto next = [&] {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 16777216.0f;
  };
  for (int n : {2, 3, 17, 1000, 100003}) {
    std::vector<float> x(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      const float u = next();
      x[static_cast<size_t>(i)] = u < 0.1f ? 1.0f : 1.0e3f * (u - 0.5f) + 1.0e-3f * next();
    }
    const float dt = 0.1f;
    const StressSeriesSummary s = STRESS_SERIES_SUMMARY(x.data(), n, dt);
    float sd, mean, xmin, xmax;
    int imin, imax;
    MEAN_STDDEV_R(x.data(), n, sd, mean);
    MINMAX_INDEX_R(x.data(), n, xmin, imin, xmax, imax);
    EXPECT_EQ(s.statistics.mean, mean) << n;
    EXPECT_EQ(s.statistics.sd, sd) << n;
    EXPECT_EQ(s.statistics.min, xmin) << n;
    EXPECT_EQ(s.statistics.max, xmax) << n;
    const float duration = static_cast<float>(n) * dt;
    const int up = COUNT_UPCROSSINGS(x.data(), n, mean);
    const int peaks = COUNT_LOCAL_MAXIMA(x.data(), n);
    EXPECT_EQ(s.periods.tz, duration / static_cast<float>(std::max(up, 1))) << n;
    EXPECT_EQ(s.periods.tc, duration / static_cast<float>(std::max(peaks, 1))) << n;
  }
}

}  // namespace
