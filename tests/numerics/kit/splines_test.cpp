// Cubic splines against closed forms: the natural spline of three points, and cubics that a
// spline with the right end conditions reproduces.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numerics/kit/splines.hpp"

namespace {

constexpr float kNatural = 1.0e30f;

TEST(CubicSpline, NaturalSplineOfThreePoints) {
  const float x[] = {0, 1, 2};
  const float y[] = {0, 1, 0};
  float y2[3] = {};
  CUBIC_SPLINE_SETUP(x, y, 3, kNatural, kNatural, y2);
  EXPECT_EQ(std::vector<float>(y2, y2 + 3), (std::vector<float>{0, -3, 0}));
  struct Case {
    float v;
    float value;
    float slope;
  };
  const Case cases[] = {
      {0.5f, 11.0f / 16.0f, 1.125f}, {1.5f, 11.0f / 16.0f, -1.125f}, {1.0f, 1.0f, 0.0f},
      {2.0f, 0.0f, -1.5f},           {0.0f, 0.0f, 1.5f},
      {2.5f, -0.6875f, 0.0f},  // beyond the knots: the last piece continued, no slope
      {3.0f, -1.0f, 0.0f},           {-1.0f, -1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    float value = 99, slope = 99;
    CUBIC_SPLINE_EVAL(x, y, y2, 3, c.v, value);
    CUBIC_SPLINE_SLOPE(x, y, y2, 3, c.v, slope);
    EXPECT_FLOAT_EQ(value, c.value);
    EXPECT_FLOAT_EQ(slope, c.slope);
  }
}

TEST(CubicSpline, ClampedEndsAndTheSlopeThreshold) {
  const float x[] = {0, 1, 2};
  const float y[] = {0, 1, 0};
  float y2[3] = {};
  CUBIC_SPLINE_SETUP(x, y, 3, 0.0f, 0.0f, y2);
  EXPECT_EQ(std::vector<float>(y2, y2 + 3), (std::vector<float>{6, -6, 6}));
  // 9.9e29 itself is a slope, not the natural mark: that end is clamped.
  float natural[3] = {}, at_mark[3] = {};
  CUBIC_SPLINE_SETUP(x, y, 3, kNatural, kNatural, natural);
  CUBIC_SPLINE_SETUP(x, y, 3, 9.9e29f, kNatural, at_mark);
  EXPECT_NE(at_mark[0], natural[0]);
  EXPECT_FLOAT_EQ(at_mark[0], -0.5f * at_mark[1] + 3.0f * ((y[1] - y[0]) - 9.9e29f));
}

// f(t) = t^3 - 2 t^2 + 0.5 t + 1 and its derivatives.
double cubic(double t) { return ((t - 2) * t + 0.5) * t + 1; }
double cubic_slope(double t) { return (3 * t - 4) * t + 0.5; }
double cubic_second(double t) { return 6 * t - 4; }

TEST(CubicSpline, ClampedSplineReproducesACubic) {
  // Uneven knots; with the exact end slopes the spline is the cubic itself.
  const std::vector<float> x = {-1, -0.5f, 0.25f, 1, 2, 2.5f, 4};
  const int n = static_cast<int>(x.size());
  std::vector<float> y(n), y2(n);
  for (int i = 0; i < n; ++i) y[i] = static_cast<float>(cubic(x[i]));
  CUBIC_SPLINE_SETUP(x.data(), y.data(), n, static_cast<float>(cubic_slope(-1)),
                     static_cast<float>(cubic_slope(4)), y2.data());
  for (int i = 0; i < n; ++i) EXPECT_NEAR(y2[i], cubic_second(x[i]), 2e-5 * 20) << i;
  for (float v = -1.0f; v <= 4.0f; v += 0.125f) {
    SCOPED_TRACE(v);
    float value = 0, slope = 0;
    CUBIC_SPLINE_EVAL(x.data(), y.data(), y2.data(), n, v, value);
    CUBIC_SPLINE_SLOPE(x.data(), y.data(), y2.data(), n, v, slope);
    EXPECT_NEAR(value, cubic(v), 1e-5 * 25);
    EXPECT_NEAR(slope, cubic_slope(v), 1e-5 * 30);
  }
}

TEST(CubicSpline, NaturalSplineReproducesAStraightLineAndTheUniformSetupAgrees) {
  // A line has zero second derivatives, so natural ends are right for it.
  const int n = 6;
  const float h = 0.5f;
  std::vector<float> x(n), y(n), y2(n, 9), y2u(n, 9);
  for (int i = 0; i < n; ++i) {
    x[i] = h * static_cast<float>(i);
    y[i] = 3.0f * x[i] - 1.0f;
  }
  CUBIC_SPLINE_SETUP(x.data(), y.data(), n, kNatural, kNatural, y2.data());
  CUBIC_SPLINE_SETUP_UNIFORM(h, y.data(), n, y2u.data());
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(y2[i], 0.0f, 1e-5);
    EXPECT_NEAR(y2u[i], 0.0f, 1e-5);
  }
  // On curved data the uniform set-up solves the same natural system.
  std::vector<float> yc = {0, 1, 0, -1, 0, 2};
  CUBIC_SPLINE_SETUP(x.data(), yc.data(), n, kNatural, kNatural, y2.data());
  CUBIC_SPLINE_SETUP_UNIFORM(h, yc.data(), n, y2u.data());
  for (int i = 0; i < n; ++i) EXPECT_NEAR(y2u[i], y2[i], 1e-5 * std::fabs(y2[i]) + 1e-5) << i;
  EXPECT_EQ(y2u[0], 0.0f);
  EXPECT_EQ(y2u[n - 1], 0.0f);
}

TEST(CubicSpline, SmallCounts) {
  const float x[] = {1, 3};
  const float y[] = {2, 6};
  const float y2[] = {0, 0};
  float value = 9;
  CUBIC_SPLINE_EVAL(x, y, y2, 1, 100.0f, value);
  EXPECT_EQ(value, 0.0f);
  CUBIC_SPLINE_EVAL(x, y, y2, 2, 2.0f, value);
  EXPECT_EQ(value, 4.0f);
  CUBIC_SPLINE_EVAL(x, y, y2, 2, 5.0f, value);  // no bisection, the piece continued
  EXPECT_EQ(value, 10.0f);
  float slope = 9;
  CUBIC_SPLINE_SLOPE(x, y, y2, 1, 1.0f, slope);
  EXPECT_EQ(slope, 0.0f);
  CUBIC_SPLINE_SLOPE(x, y, y2, 2, 3.0f, slope);
  EXPECT_EQ(slope, 2.0f);
}

TEST(CubicSpline, SinglePieceMatchesTheEvaluation) {
  const float x[] = {0, 1, 2};
  const float y[] = {0, 1, 0};
  const float y2[] = {0, -3, 0};
  for (float v : {1.0f, 1.25f, 1.5f, 2.0f, 3.0f}) {
    SCOPED_TRACE(v);
    float value = 0, slope = 0;
    CUBIC_SPLINE_EVAL(x, y, y2, 3, v, value);
    EXPECT_FLOAT_EQ(CUBIC_SPLINE_PIECE(x + 1, y + 1, y2 + 1, v), value);
    CUBIC_SPLINE_SLOPE(x, y, y2, 3, v, slope);
    if (v <= 2.0f) {
      EXPECT_FLOAT_EQ(CUBIC_SPLINE_PIECE_SLOPE(x + 1, y + 1, y2 + 1, v), slope);
    }
  }
  // No test of v against the knots: the piece slope is continued.
  EXPECT_FLOAT_EQ(CUBIC_SPLINE_PIECE_SLOPE(x + 1, y + 1, y2 + 1, 3.0f), 0.0f);
  EXPECT_FLOAT_EQ(CUBIC_SPLINE_PIECE(x + 1, y + 1, y2 + 1, 3.0f), -1.0f);
}

}  // namespace
