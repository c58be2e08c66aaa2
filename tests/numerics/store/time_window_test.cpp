// Index range of a time window: it starts at the sample at or before t1 and ends at the
// sample at or before t2; windows outside the axis give the whole series.
#include <gtest/gtest.h>

#include "numerics/store/time_window.hpp"

namespace {

TEST(TimeWindowIndices, EdgeCases) {
  const float t[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  struct Case {
    float t1, t2;
    int on, i1, i2, nw;
  } cases[] = {
      {2.5f, 7.5f, 1, 3, 8, 6},    // samples at times 2 .. 7
      {2.0f, 7.0f, 1, 3, 8, 6},    // samples on the bounds are their own start and end
      {-1.0f, 20.0f, 1, 1, 11, 11},
      {12.0f, 20.0f, 1, 1, 11, 11},  // after the series: all of it
      {-5.0f, -1.0f, 1, 1, 11, 11},  // before the series: all of it too
      {2.5f, 7.5f, 0, 1, 11, 11},
      {4.0f, 4.0f, 1, 1, 11, 11},
      {6.0f, 3.0f, 1, 1, 11, 11},
      {9.5f, 9.9f, 1, 10, 10, 1},
  };
  for (const Case& c : cases) {
    int i1 = 0, i2 = 0, nw = 0;
    TIME_WINDOW_INDICES(t, 11, c.t1, c.t2, c.on, i1, i2, nw);
    EXPECT_EQ(i1, c.i1) << c.t1 << " " << c.t2 << " " << c.on;
    EXPECT_EQ(i2, c.i2) << c.t1 << " " << c.t2 << " " << c.on;
    EXPECT_EQ(nw, c.nw) << c.t1 << " " << c.t2 << " " << c.on;
  }
}

// A window that the span alone shows to lie outside the series is one whose indices give the
// whole series without the series lying in it (which the analysis does not use), on every axis
// of that span; a window the span cannot judge so is used on some axis of it, or covers it.
TEST(WindowOutsideSpan, IsAWindowThatNoAxisOfTheSpanUses) {
  const float even[5] = {0, 1, 2, 3, 4}, late[5] = {0, 3.5f, 3.7f, 3.9f, 4}, early[5] = {0, 0.01f, 0.2f, 0.3f, 4};
  const SeriesTimeSpan span{0.0f, 4.0f};
  struct Case {
    float t1, t2;
    bool outside;
  } cases[] = {
      {5.0f, 6.0f, true},     {4.0f, 6.0f, true},    {-2.0f, -1.0f, true},  {-2.0f, 0.0f, true},
      {3.0f, 1.0f, true},     {2.0f, 2.0f, true},    {-1.0f, 5.0f, false},  {0.0f, 4.0f, false},
      {1.0f, 3.0f, false},    {-1.0f, 0.5f, false},  {3.5f, 5.0f, false},   {0.05f, 5.0f, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WINDOW_OUTSIDE_SPAN(c.t1, c.t2, span), c.outside) << c.t1 << " " << c.t2;
    bool used_somewhere = false;
    for (const float* t : {even, late, early}) {
      int i1 = 0, i2 = 0, nw = 0;
      TIME_WINDOW_INDICES(t, 5, c.t1, c.t2, 1, i1, i2, nw);
      const bool covers = c.t1 <= t[0] && c.t2 >= t[4];
      const bool not_used = i1 == 1 && i2 == 5 && !covers;
      if (c.outside) {
        EXPECT_TRUE(not_used) << c.t1 << " " << c.t2;
      }
      used_somewhere = used_somewhere || !not_used;
    }
    if (!c.outside) {
      EXPECT_TRUE(used_somewhere) << c.t1 << " " << c.t2;
    }
  }
}

// A window takes the whole series, as the series' first, second and last time tell, where its
// indices are those of the whole series: on axes of one span with first steps of several
// lengths, for windows from before the series to after it, through its first and last times.
TEST(WindowTakesWholeSeries, IsAWindowWhoseIndicesGiveTheWholeSeries) {
  const float even[5] = {0, 1, 2, 3, 4}, late[5] = {0, 3.5f, 3.7f, 3.9f, 4}, early[5] = {0, 0.01f, 0.2f, 0.3f, 4};
  const float times[] = {-1.0f, 0.0f, 0.005f, 0.01f, 0.5f, 1.0f, 2.0f, 3.5f, 3.9f, 4.0f, 4.5f};
  for (const float* t : {even, late, early}) {
    const SeriesTimes series{{t[0], t[4]}, t[1]};
    for (const float t1 : times) {
      for (const float t2 : times) {
        int i1 = 0, i2 = 0, nw = 0;
        TIME_WINDOW_INDICES(t, 5, t1, t2, 1, i1, i2, nw);
        EXPECT_EQ(WINDOW_TAKES_WHOLE_SERIES(t1, t2, series), i1 == 1 && i2 == 5)
            << t1 << " " << t2 << " on an axis whose second time is " << t[1];
      }
    }
  }
}

TEST(TimeWindowIndices, AnEmptyAxisIsNotRead) {
  int i1 = 0, i2 = 0, nw = 0;
  TIME_WINDOW_INDICES(nullptr, 0, 1.0f, 2.0f, 1, i1, i2, nw);
  EXPECT_EQ(i1, 1);
  EXPECT_EQ(i2, 0);
  EXPECT_EQ(nw, 0);
}

}  // namespace
