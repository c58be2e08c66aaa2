// Turning points, the dead-band filter and level crossings.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "numerics/stats/level_crossings.hpp"
#include "numerics/stats/turning_points.hpp"

namespace {

using Seq = std::vector<float>;
using TpRoutine = void (*)(const float*, int, float*, int&);

// The output buffer gets one slot more than the input, filled with -99, so a stray value stands
// out. The count starts at -1: a routine that never sets it makes the resize throw instead of
// passing as an empty result.
Seq turning(TpRoutine f, const Seq& x) {
  Seq tp(x.size() + 1, -99.0f);
  int ntp = -1;
  f(x.data(), static_cast<int>(x.size()), tp.data(), ntp);
  tp.resize(static_cast<size_t>(ntp));
  return tp;
}

// about_mean stays empty for the seven-value case, which is compared separately. The other means
// (2, 3, 5, 6 and 1.5) are exact in float, so exact equality holds.
struct TpCase {
  Seq x, plain, about_mean, raw;
};

TEST(TurningPoints, Cases) {
  // In the first case the plain count drops repeats, leaving 0,2,1,3,0 and its interior reversals
  // 2,1,3. The raw form keeps the repeats, so a flat top has a zero slope product and is lost:
  // only 1 remains, between the two end points.
  const std::vector<TpCase> cases = {
      {{0, 2, 2, 1, 3, 3, 0}, {2, 1, 3}, {}, {0, 1, 0}},
      {{1, 3, 3, 1}, {3}, {1}, {1, 1}},
      {{2, 4, 0, 6, 3}, {4, 0, 6}, {1, -3, 3}, {2, 4, 0, 6, 3}},
      {{5, 5, 5, 5}, {}, {}, {5, 5}},
      {{5, 5, 7, 7}, {}, {}, {5, 7}},
      {{1, 2}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(turning(TURNING_POINTS, c.x), c.plain);
    EXPECT_EQ(turning(TURNING_POINTS_RAW, c.x), c.raw);
    if (c.x.size() == 7) continue;  // mean 11/7: checked below
    EXPECT_EQ(turning(TURNING_POINTS_ABOUT_MEAN, c.x), c.about_mean);
  }
  // 0,2,2,1,3,3,0 about its mean 11/7: the same points, shifted in REAL.
  const float mean = (0.0f + 2 + 2 + 1 + 3 + 3 + 0) / 7.0f;
  EXPECT_EQ(turning(TURNING_POINTS_ABOUT_MEAN, {0, 2, 2, 1, 3, 3, 0}),
            (Seq{2 - mean, 1 - mean, 3 - mean}));
}

TEST(TurningPoints, RepeatsAreDroppedByExactEquality) {
  // A NaN is never equal to the last value kept.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The NaN is kept between the two ones, so each interior triple contains it and not even the
  // peaks at 1 are reported.
  EXPECT_EQ(turning(TURNING_POINTS, {0, 1, nan, 1, 0}).size(), 0u);  // NaN products fail
  EXPECT_EQ(turning(TURNING_POINTS, {0, 1, 1, 1, 1, 0, 0, 2}), (Seq{1, 0}));
}

TEST(DeadBand, DropsNoiseWithinTheBand) {
  // The band is one millionth of the range: 2 here, hence 2.0e-6. Offsets of a quarter of it fall
  // inside the band around the kept 1.
  const float tol = 2.0e-6f;
  Seq x = {0, 1, 1 + tol / 4, 1 - tol / 4, 2, 0};
  int n = 6;
  DEADBAND_FILTER(x.data(), n);
  ASSERT_EQ(n, 4);
  EXPECT_EQ(Seq(x.begin(), x.begin() + 4), (Seq{0, 1, 2, 0}));
  // Constant: only the first value stays.
  Seq c = {3, 3, 3, 3};
  // A zero range gives a zero band, and a difference equal to the band is dropped.
  n = 4;
  DEADBAND_FILTER(c.data(), n);
  EXPECT_EQ(n, 1);
  // Nothing dropped: x and n untouched.
  Seq k = {0, 5, 1, 4};
  n = 4;
  DEADBAND_FILTER(k.data(), n);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(k, (Seq{0, 5, 1, 4}));
  // Two values: unchanged even when equal.
  Seq two = {1, 1};
  n = 2;
  DEADBAND_FILTER(two.data(), n);
  EXPECT_EQ(n, 2);
}

TEST(DeadBand, ComparesWithTheLastPointKeptAndDropsTheExactBand) {
  // Range 1e6 -> tol = 1.0 (in REAL). A slow drift of 0.6 per step passes every second
  // step; a step of exactly tol is dropped.
  Seq x = {0, 0.6f, 1.2f, 1.8f, 2.4f, 1.0e6f};
  int n = 6;
  DEADBAND_FILTER(x.data(), n);
  // 0.6 is dropped against 0, 1.2 is kept, 1.8 is dropped against 1.2, and 2.4 is kept. Comparing
  // neighbours instead would lose the whole drift.
  ASSERT_EQ(n, 4);
  EXPECT_EQ(Seq(x.begin(), x.begin() + 4), (Seq{0, 1.2f, 2.4f, 1.0e6f}));
  Seq y = {0, 1, 1.0e6f};
  n = 3;
  DEADBAND_FILTER(y.data(), n);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(y[1], 1.0e6f);
}

TEST(DeadBand, GivesThePositionsOfThePointsKept) {
  Seq x = {0, 0.6f, 1.2f, 1.8f, 2.4f, 1.0e6f};
  std::vector<int> kept(6, -1);
  int n = 6;
  DEADBAND_FILTER_KEPT(x.data(), n, kept.data());
  ASSERT_EQ(n, 4);
  EXPECT_EQ(Seq(x.begin(), x.begin() + 4), (Seq{0, 1.2f, 2.4f, 1.0e6f}));
  // Positions count from 1 in the original series.
  EXPECT_EQ(std::vector<int>(kept.begin(), kept.begin() + 4), (std::vector<int>{1, 3, 5, 6}));
  Seq two = {1, 1};
  n = 2;
  DEADBAND_FILTER_KEPT(two.data(), n, kept.data());
  EXPECT_EQ(n, 2);
  // The slot held 3 from the call above, so 2 shows that the short path also writes positions.
  EXPECT_EQ(kept[1], 2);
}

TEST(LevelCrossings, Cases) {
  const Seq a = {-1, 1, -1, 1, -1};
  EXPECT_EQ(COUNT_UPCROSSINGS(a.data(), 5, 0.0f), 2);
  int ifirst, ilast, nup;
  UPCROSSING_WINDOW(a.data(), 5, 0.0f, ifirst, ilast, nup);
  // The window holds the one-based indices of the first points above the level, at the first and
  // last up-crossing.
  EXPECT_EQ(ifirst, 2);
  EXPECT_EQ(ilast, 4);
  EXPECT_EQ(nup, 2);
  float r[5] = {};
  int ncyc = -1;
  UPCROSSING_RANGES(a.data(), 5, 0.0f, ncyc, r);
  // Two up-crossings bound one period, x(2..4) = 1,-1,1, with range 2.
  ASSERT_EQ(ncyc, 1);
  EXPECT_EQ(r[0], 2.0f);

  const Seq b = {-1, 0, 1};  // the level is touched, not crossed
  EXPECT_EQ(COUNT_UPCROSSINGS(b.data(), 3, 0.0f), 0);
  UPCROSSING_WINDOW(b.data(), 3, 0.0f, ifirst, ilast, nup);
  // Without an up-crossing the window falls back to 2..n, so nup must be checked before the
  // indices are used.
  EXPECT_EQ(ifirst, 2);
  EXPECT_EQ(ilast, 3);
  EXPECT_EQ(nup, 0);

  const Seq one = {-1, 2, 3, 1};  // one up-crossing only
  UPCROSSING_RANGES(one.data(), 4, 0.0f, ncyc, r);
  EXPECT_EQ(ncyc, 0);
  UPCROSSING_WINDOW(one.data(), 4, 0.0f, ifirst, ilast, nup);
  EXPECT_EQ(ifirst, ilast);
  EXPECT_EQ(nup, 1);

  UPCROSSING_WINDOW(a.data(), 1, 0.0f, ifirst, ilast, nup);
  EXPECT_EQ(nup, 0);
  EXPECT_EQ(ifirst, 2);
  // The same fallback with n = 1 gives an empty window, its end before its start.
  EXPECT_EQ(ilast, 1);
  EXPECT_EQ(COUNT_UPCROSSINGS(a.data(), 1, 0.0f), 0);
  UPCROSSING_RANGES(a.data(), 1, 0.0f, ncyc, r);
  EXPECT_EQ(ncyc, 0);
}

TEST(LevelCrossings, RangesSpanEachPeriodWithBothEnds) {
  // Up-crossings of 0 at indices 2, 5, 9: stretches x(2..5) and x(5..9).
  const Seq x = {-1, 3, -2, -4, 2, 7, -1, -6, 1, -1};
  float r[9];
  int ncyc;
  UPCROSSING_RANGES(x.data(), 10, 0.0f, ncyc, r);
  ASSERT_EQ(ncyc, 2);
  // The maximum 3 is the starting point x(2) itself; leaving it out would give 6.
  EXPECT_EQ(r[0], 7.0f);   // 3 .. -4
  EXPECT_EQ(r[1], 13.0f);  // 7 .. -6
  EXPECT_EQ(COUNT_UPCROSSINGS(x.data(), 10, 0.0f), 3);
}

TEST(LevelCrossings, LocalMaximaBandwidthAndStandardising) {
  const Seq x = {0, 2, 1, 3, 3, 0};
  // Only the 2 counts; the flat top 3,3 is not a strict maximum.
  EXPECT_EQ(COUNT_LOCAL_MAXIMA(x.data(), 6), 1);
  EXPECT_EQ(COUNT_LOCAL_MAXIMA(x.data(), 2), 0);
  // The square root of 1 - (1/2)^2. A ratio of one or more, or a zero second argument, gives 0.
  EXPECT_EQ(BANDWIDTH_PARAMETER(1, 2), std::sqrt(0.75f));
  EXPECT_EQ(BANDWIDTH_PARAMETER(2, 2), 0.0f);
  EXPECT_EQ(BANDWIDTH_PARAMETER(3, 2), 0.0f);
  EXPECT_EQ(BANDWIDTH_PARAMETER(1, 0), 0.0f);
  Seq s = {1, 3, 5};
  STANDARDISE_SERIES(s.data(), 3, 3.0f, 2.0f);
  EXPECT_EQ(s, (Seq{-1, 0, 1}));
  STANDARDISE_SERIES(s.data(), 0, 3.0f, 2.0f);
  EXPECT_EQ(s, (Seq{-1, 0, 1}));
}

}  // namespace
