// Grids, the running trapezoid integral and curve shape against closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numerics/kit/grids.hpp"

namespace {

TEST(Grids, DoubleGridsOfTheClosedForms) {
  std::vector<double> x(5, -1);
  EQUIDISTANT_GRID_D(0, 1, 5, x.data());
  EXPECT_EQ(x, (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
  CLASS_MIDPOINTS_D(0, 1, 4, x.data());
  EXPECT_EQ(std::vector<double>(x.begin(), x.begin() + 4),
            (std::vector<double>{0.125, 0.375, 0.625, 0.875}));
  STEP_GRID_D(2, -1, 3, x.data());
  EXPECT_EQ(std::vector<double>(x.begin(), x.begin() + 3), (std::vector<double>{2, 1, 0}));
}

TEST(Grids, FloatGridsOfTheClosedForms) {
  std::vector<float> x(5, -1);
  STEP_GRID_R(2, -1, 3, x.data());
  EXPECT_EQ(std::vector<float>(x.begin(), x.begin() + 3), (std::vector<float>{2, 1, 0}));
  EQUIDISTANT_GRID_R(-1, 1, 5, x.data());
  EXPECT_EQ(x, (std::vector<float>{-1, -0.5, 0, 0.5, 1}));
  CLASS_MIDPOINTS_R(0, 2, 4, x.data());
  EXPECT_EQ(std::vector<float>(x.begin(), x.begin() + 4), (std::vector<float>{0.25, 0.75, 1.25, 1.75}));
}

TEST(Grids, StepIsComputedOnceAndTheLastPointLikeTheOthers) {
  // h = 0.3 / 3 once, then (i - 1) h + a: not the same rounding as a + (i - 1)(b - a)/(n - 1).
  std::vector<double> x(4);
  EQUIDISTANT_GRID_D(0.1, 0.4, 4, x.data());
  const double h = (0.4 - 0.1) / 3.0;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(x[i], i * h + 0.1);
  std::vector<float> xr(4);
  EQUIDISTANT_GRID_R(0.1f, 0.4f, 4, xr.data());
  const float hr = (0.4f - 0.1f) / 3.0f;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(xr[i], static_cast<float>(i) * hr + 0.1f);
}

TEST(Grids, CountsThatWriteNothing) {
  std::vector<double> x(2, -7);
  EQUIDISTANT_GRID_D(0, 1, 1, x.data());
  EQUIDISTANT_GRID_D(0, 1, 0, x.data());
  STEP_GRID_D(0, 1, 0, x.data());
  CLASS_MIDPOINTS_D(0, 1, 0, x.data());
  EXPECT_EQ(x, (std::vector<double>{-7, -7}));
  std::vector<float> xr(2, -7);
  EQUIDISTANT_GRID_R(0, 1, 1, xr.data());
  STEP_GRID_R(0, 1, -2, xr.data());
  CLASS_MIDPOINTS_R(0, 1, 0, xr.data());
  EXPECT_EQ(xr, (std::vector<float>{-7, -7}));
}

TEST(CumulativeTrapezoid, RunningIntegral) {
  const double x[] = {0, 1, 3};
  const double y[] = {0, 2, 2};
  double c[2] = {};
  CUMULATIVE_TRAPEZOID_D(x, y, 3, c);
  EXPECT_EQ(c[0], 1.0);
  EXPECT_EQ(c[1], 5.0);
  // A straight line is integrated exactly: y = 3t + 1 over 0, 0.5, 1.5, 4.
  const double xl[] = {0, 0.5, 1.5, 4};
  double yl[4], cl[3];
  for (int i = 0; i < 4; ++i) yl[i] = 3 * xl[i] + 1;
  CUMULATIVE_TRAPEZOID_D(xl, yl, 4, cl);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(cl[i], 1.5 * xl[i + 1] * xl[i + 1] + xl[i + 1]);
  double untouched = -3;
  CUMULATIVE_TRAPEZOID_D(x, y, 1, &untouched);
  EXPECT_EQ(untouched, -3);
}

struct CurvatureCase {
  float x1, y1, x2, y2, x3, y3;
  float expected;
};

TEST(Curvature, ThreePointsAgainstTheParabola) {
  const CurvatureCase cases[] = {
      {0, 0, 1, 1, 2, 0, -2.0f},
      {0, 0, 1, -1, 2, 0, 2.0f},
      {0, 0, 1, 1, 3, 0, -1.0f / std::pow(1.25f, 1.5f)},
      // The same parabola y = -t^2 + 2t, chord rotated by 90 degrees: only the frame changes.
      {0, 0, -1, 1, 0, 2, -2.0f},
  };
  for (const CurvatureCase& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_FLOAT_EQ(CURVATURE_3POINTS_R(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3), c.expected);
  }
}

TEST(SlopeCurvature, AlongACircle) {
  // Points at angles theta(i) = 0.5 + 0.2 (i - 1) on a circle of radius 2, counter-clockwise.
  // The central chord is perpendicular to the radius: slope -cos/sin of theta(i). The middle
  // point of each triple lies on the perpendicular bisector of its chord, right of it, at the
  // sagitta R (1 - cos d) for a half-length R sin d: the parabola gives 2 / (R (1 + cos d)).
  const int n = 5;
  const double r = 2.0, d = 0.2;
  float x[n], y[n], slope[n], curv[n];
  for (int i = 0; i < n; ++i) {
    x[i] = static_cast<float>(r * std::cos(0.5 + d * i));
    y[i] = static_cast<float>(r * std::sin(0.5 + d * i));
  }
  SLOPE_CURVATURE_R(x, y, n, slope, curv);
  const double expected_curvature = 2.0 / (r * (1.0 + std::cos(d)));
  for (int i = 1; i < n - 1; ++i) {
    const double theta = 0.5 + d * i;
    EXPECT_NEAR(slope[i], -std::cos(theta) / std::sin(theta), 1e-5) << i;
    EXPECT_NEAR(curv[i], expected_curvature, 1e-4 * expected_curvature) << i;
  }
  EXPECT_EQ(slope[0], (y[1] - y[0]) / (x[1] - x[0]));
  EXPECT_EQ(slope[n - 1], (y[n - 1] - y[n - 2]) / (x[n - 1] - x[n - 2]));
  EXPECT_EQ(curv[0], curv[1]);
  EXPECT_EQ(curv[n - 1], curv[n - 2]);
}

TEST(SlopeCurvature, TwoPointsGiveZerosNotTheChord) {
  const float x[] = {0, 1};
  const float y[] = {0, 3};
  float slope[2] = {9, 9}, curv[2] = {9, 9};
  SLOPE_CURVATURE_R(x, y, 2, slope, curv);
  EXPECT_EQ(slope[0], 0.0f);
  EXPECT_EQ(slope[1], 0.0f);
  EXPECT_EQ(curv[0], 0.0f);
  EXPECT_EQ(curv[1], 0.0f);
}

}  // namespace
