#include "numerics/distributions/class_extremes_interp.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Six classes of width 1 from 0 to 6.
struct Classes {
  std::vector<float> lim{0, 1, 2, 3, 4, 5, 6};
  std::vector<float> lo = std::vector<float>(6, -99.0f), hi = std::vector<float>(6, -99.0f);
  std::vector<int> cnt = std::vector<int>(6, 0);
  void add(const std::vector<float>& x, const std::vector<float>& y) {
    CLASS_EXTREMES_INTERP(x.data(), y.data(), static_cast<int>(x.size()), 6, lim.data(), lo.data(),
                          hi.data(), cnt.data());
  }
};

TEST(ClassExtremesInterp, SkippedClassesGetInterpolatedHits) {
  Classes c;
  // From class 1 (x = 0.5) to class 4 (x = 3.5), y from 0 to 30: classes 2 and 3 get y at
  // their mid-points 1.5 and 2.5, i.e. 10 and 20.
  c.add({0.5f, 3.5f}, {0.0f, 30.0f});
  EXPECT_EQ(c.cnt, (std::vector<int>{1, 1, 1, 1, 0, 0}));
  EXPECT_FLOAT_EQ(c.lo[1], 10.0f);
  EXPECT_FLOAT_EQ(c.hi[2], 20.0f);
  EXPECT_EQ(c.lo[4], -99.0f);  // no hits: untouched
}

TEST(ClassExtremesInterp, FallingSeriesVisitsClassesDownwards) {
  Classes c;
  // Class 5 to class 2; a later sample in class 3 shows the visiting order by the extremes.
  c.add({4.5f, 1.5f}, {40.0f, 10.0f});
  EXPECT_EQ(c.cnt, (std::vector<int>{0, 1, 1, 1, 1, 0}));
  EXPECT_FLOAT_EQ(c.lo[3], 30.0f);
  EXPECT_FLOAT_EQ(c.lo[2], 20.0f);
}

TEST(ClassExtremesInterp, OneClassAndTheEndsOfTheRange) {
  Classes c;
  c.add({2.1f, 2.5f, 2.9f, 2.2f}, {3.0f, -1.0f, 7.0f, 2.0f});
  EXPECT_EQ(c.cnt[2], 4);
  EXPECT_EQ(c.lo[2], -1.0f);
  EXPECT_EQ(c.hi[2], 7.0f);
  // At or above the top limit: the last class; neighbouring classes add no interpolation.
  Classes d;
  d.add({6.0f, 50.0f, 5.5f}, {1.0f, 2.0f, 3.0f});
  EXPECT_EQ(d.cnt, (std::vector<int>{0, 0, 0, 0, 0, 3}));
}

TEST(ClassExtremesInterp, BelowTheFirstLimitCountsInTheFirstClass) {
  Classes c;
  c.add({-0.5f, 2.5f}, {5.0f, 8.0f});
  EXPECT_EQ(c.cnt, (std::vector<int>{1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(c.lo[0], 5.0f);
}

TEST(ClassExtremesInterp, SeriesAccumulate) {
  Classes c;
  c.add({0.5f, 1.5f}, {1.0f, 2.0f});
  c.add({0.2f, 0.7f}, {-4.0f, 9.0f});
  EXPECT_EQ(c.cnt[0], 3);
  EXPECT_EQ(c.lo[0], -4.0f);
  EXPECT_EQ(c.hi[0], 9.0f);
  // No interpolation across the boundary between two series: the second starts afresh.
  c.add({5.5f}, {0.0f});
  c.add({0.5f}, {0.0f});
  EXPECT_EQ(c.cnt, (std::vector<int>{4, 1, 0, 0, 0, 1}));
}

TEST(ClassExtremesInterp, AutoMakesClassesFromTheData) {
  const std::vector<float> x = {2, 10, 6}, y = {1, 5, 3};
  std::vector<float> lim(5), lo(4), hi(4);
  std::vector<int> cnt(4, 77);
  CLASS_EXTREMES_INTERP_AUTO(x.data(), y.data(), 3, 4, lim.data(), lo.data(), hi.data(), cnt.data());
  EXPECT_EQ(lim, (std::vector<float>{2, 4, 6, 8, 10}));
  // 2 -> class 1; 10 -> class 4 (the top), classes 2 and 3 interpolated on the line
  // y = 1 + (x - 2)/2; 6 -> class 3, a neighbour, without interpolation.
  EXPECT_EQ(cnt, (std::vector<int>{1, 1, 2, 1}));
  EXPECT_FLOAT_EQ(lo[1], 2.5f);  // y at x = 5
  EXPECT_FLOAT_EQ(hi[2], 3.5f);  // y at x = 7
  EXPECT_FLOAT_EQ(lo[2], 3.0f);
  // No samples: counts cleared, limits untouched.
  std::vector<int> cnt0(4, 5);
  CLASS_EXTREMES_INTERP_AUTO(x.data(), y.data(), 0, 4, lim.data(), lo.data(), hi.data(), cnt0.data());
  EXPECT_EQ(cnt0, (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
