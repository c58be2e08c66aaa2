// Location and linear interpolation on ascending, descending, repeated and tiny tables.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "numerics/kit/interpolation.hpp"

namespace {

struct LocateCase {
  std::vector<double> x;
  double v;
  int j;
};

const LocateCase kLocateCases[] = {
    {{1, 2, 3}, 0.5, 0},  {{1, 2, 3}, 1, 1},       {{1, 2, 3}, 2.5, 2},   {{1, 2, 3}, 3, 3},
    {{1, 2, 3}, 7, 3},    {{3, 2, 1}, 3.5, 0},     {{3, 2, 1}, 3, 1},     {{3, 2, 1}, 1.5, 2},
    {{3, 2, 1}, 1, 3},    {{3, 2, 1}, 0, 3},       {{1, 2, 2, 3}, 2, 3},  {{3, 2, 2, 1}, 2, 3},
    {{2, 2, 2}, 2, 3},    {{2, 2, 2}, 2.5, 0},     {{5}, 5, 1},           {{5}, 4, 1},
    {{5}, 6, 0},          {{}, 1, 0},              {{1, 2, 4, 8, 16}, 16, 5},
    // A value that compares false with every entry ends past the table, either direction.
    {{1, 2, 3}, std::numeric_limits<double>::quiet_NaN(), 3},
    {{3, 2, 1}, std::numeric_limits<double>::quiet_NaN(), 3},
};

TEST(Locate, TwinsAgreeOnTheTableOfCases) {
  for (const LocateCase& c : kLocateCases) {
    SCOPED_TRACE(::testing::PrintToString(c.x) + " v=" + std::to_string(c.v));
    const int n = static_cast<int>(c.x.size());
    int jd = -1;
    LOCATE_D(c.x.data(), n, c.v, jd);
    EXPECT_EQ(jd, c.j);
    std::vector<float> xr(c.x.begin(), c.x.end());
    int jr = -1;
    LOCATE_R(xr.data(), n, static_cast<float>(c.v), jr);
    EXPECT_EQ(jr, c.j);
  }
}

TEST(Locate, IntegerTable) {
  const int x[] = {2, 4, 8, 16};
  int j = -1;
  LOCATE_I(x, 4, 5, j);
  EXPECT_EQ(j, 2);
  LOCATE_I(x, 4, 16, j);
  EXPECT_EQ(j, 4);
  LOCATE_I(x, 0, 16, j);
  EXPECT_EQ(j, 0);
}

TEST(Locate, EmptyTableIsNeverRead) {
  int j = -1;
  LOCATE_R(nullptr, 0, 1.0f, j);
  EXPECT_EQ(j, 0);
  LOCATE_D(nullptr, -3, 1.0, j);
  EXPECT_EQ(j, 0);
}

TEST(TwoPoint, LineAndSlopeInEachPrecision) {
  EXPECT_EQ(INTERP2_D(0, 10, 2, 30, 1), 20.0);
  EXPECT_EQ(INTERP2_D(0, 10, 2, 30, 4), 50.0);
  EXPECT_EQ(SLOPE2_D(1, 1, 3, 5), 2.0);
  EXPECT_EQ(SLOPE2_R(1, 1, 3, 5), 2.0f);
  // The float twin rounds each step to float: (x2 - v) y1 + (v - x1) y2 over (x2 - x1).
  const float x1 = 0.1f, y1 = 1.3f, x2 = 0.7f, y2 = -2.9f, v = 0.45f;
  const float expect = ((x2 - v) * y1 + (v - x1) * y2) / (x2 - x1);
  EXPECT_EQ(INTERP2_R(x1, y1, x2, y2, v), expect);
}

struct InterpCase {
  std::vector<double> x;
  std::vector<double> y;
  double v;
  double result;
};

const InterpCase kInterpCases[] = {
    {{0, 1, 2}, {0, 10, 30}, -1, -10},  // first segment continued
    {{0, 1, 2}, {0, 10, 30}, 3, 50},    // last segment continued
    {{0, 1, 2}, {0, 10, 30}, 1.5, 20},
    {{0, 1, 2}, {0, 10, 30}, 2, 30},    // the last entry on the last segment
    {{0, 1, 2}, {0, 10, 30}, 1, 10},
    {{2, 1, 0}, {30, 10, 0}, 1.5, 20},  // descending abscissae
    {{2, 1, 0}, {30, 10, 0}, -1, -10},
    {{2, 1, 0}, {30, 10, 0}, 3, 50},
    {{0, 4}, {1, 5}, 6, 7},             // two points: one segment
    {{3}, {8}, -100, 8},                // one point: its ordinate
};

TEST(TableInterp, TwinsOnTheTableOfCases) {
  for (const InterpCase& c : kInterpCases) {
    SCOPED_TRACE(::testing::PrintToString(c.x) + " v=" + std::to_string(c.v));
    const int n = static_cast<int>(c.x.size());
    double rd = -1;
    TABLE_INTERP_D(c.x.data(), c.y.data(), n, c.v, rd);
    EXPECT_DOUBLE_EQ(rd, c.result);
    std::vector<float> xr(c.x.begin(), c.x.end()), yr(c.y.begin(), c.y.end());
    float rr = -1;
    TABLE_INTERP_R(xr.data(), yr.data(), n, static_cast<float>(c.v), rr);
    EXPECT_FLOAT_EQ(rr, static_cast<float>(c.result));
  }
}

TEST(TableInterp, EmptyTableLeavesResult) {
  double rd = 42;
  TABLE_INTERP_D(nullptr, nullptr, 0, 1.0, rd);
  EXPECT_EQ(rd, 42);
  float rr = 42;
  TABLE_INTERP_R(nullptr, nullptr, 0, 1.0f, rr);
  EXPECT_EQ(rr, 42);
}

TEST(TableInterpColumns, EveryColumnOnTheSameSegment) {
  const double x[] = {0, 1, 2};
  // T(3, 2): column 1 = (0, 10, 30), column 2 = (1, 1, -1).
  const double t[] = {0, 10, 30, 1, 1, -1};
  double r[2] = {-1, -1};
  TABLE_INTERP_COLUMNS_D(x, t, 3, 2, 1.5, r);
  EXPECT_EQ(r[0], 20.0);
  EXPECT_EQ(r[1], 0.0);
  TABLE_INTERP_COLUMNS_D(x, t, 3, 2, 3.0, r);
  EXPECT_EQ(r[0], 50.0);
  EXPECT_EQ(r[1], -3.0);
  // One row: copied whatever v is.
  const double t1[] = {7, 8};
  TABLE_INTERP_COLUMNS_D(x, t1, 1, 2, 99.0, r);
  EXPECT_EQ(r[0], 7.0);
  EXPECT_EQ(r[1], 8.0);
}

TEST(CurveFamily, BracketsByLabelAndExtrapolatesBeyondIt) {
  // Two points per curve with the shared ordinates y = (0, 1); curve q has abscissae
  // (0, q) and label 10 q, so at abscissa s curve q gives s / q.
  const int n = 2, m = 3;
  const double c[] = {0, 1, 0, 2, 0, 3};
  const double p[] = {10, 20, 30};
  const double y[] = {0, 1};
  const double xq[] = {1, 1, 1, 1};
  const double pq[] = {20, 25, 5, 40};
  double r[4] = {};
  CURVE_FAMILY_INTERP_D(n, m, c, p, y, 4, xq, pq, r);
  EXPECT_DOUBLE_EQ(r[0], 0.5);                                // on curve 2
  EXPECT_DOUBLE_EQ(r[1], (0.5 + 1.0 / 3.0) / 2.0);            // between curves 2 and 3
  EXPECT_DOUBLE_EQ(r[2], 1.0 + (1.0 - 0.5) * 0.5);            // below label 10: curves 1, 2
  EXPECT_DOUBLE_EQ(r[3], 1.0 / 3.0 + (1.0 / 3.0 - 0.5));      // above label 30: curves 2, 3
}

TEST(CurveFamily, TooFewCurvesWritesNothing) {
  const double c[] = {0, 1};
  const double p[] = {10};
  const double y[] = {0, 1};
  const double xq[] = {1};
  const double pq[] = {10};
  double r[1] = {-5};
  CURVE_FAMILY_INTERP_D(2, 1, c, p, y, 1, xq, pq, r);
  EXPECT_EQ(r[0], -5);
}

}  // namespace
