// The grid over the levels and a mode carried to it: a sine mode against its closed-form
// slope and curvature, the end of a single-precision grid, and the normalisation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bending/modal_damping/modal_grid.hpp"

namespace {

constexpr double kPi = 3.141592653589793;

struct Levels {
  std::vector<float> coord, tension, shape, slope, curvature;
  ModeLevels view() const {
    return {coord.data(), shape.data(), slope.data(), curvature.data(),
            static_cast<int>(coord.size())};
  }
};

struct OnGrid {
  std::vector<float> coord, tension, shape, slope, curvature;
  float largest = 0.0f;
};

OnGrid carry(const Levels& l, int mode_form, bool equidistant, int ngrid) {
  OnGrid g;
  for (auto* v : {&g.coord, &g.tension, &g.shape, &g.slope, &g.curvature})
    v->resize(static_cast<size_t>(ngrid));
  const int n = static_cast<int>(l.coord.size());
  MODAL_GRID(l.coord.data(), l.tension.data(), n, equidistant, ngrid, g.coord.data(),
             g.tension.data());
  std::vector<float> y2(l.coord.size());
  g.largest = MODE_ON_GRID(l.view(), mode_form, equidistant, g.coord.data(), ngrid, y2.data(),
                           g.shape.data(), g.slope.data(), g.curvature.data());
  return g;
}

// amplitude * sin(pi x / length) at n levels from 0 to length.
Levels sine_levels(int n, double length, double amplitude) {
  Levels l;
  for (int i = 0; i < n; ++i) {
    const double x = length * i / (n - 1);
    l.coord.push_back(static_cast<float>(x));
    l.tension.push_back(static_cast<float>(1000.0 + x));
    l.shape.push_back(static_cast<float>(amplitude * std::sin(kPi * x / length)));
  }
  return l;
}

TEST(ModalGrid, ASineModeGetsTheSlopeAndCurvatureOfItsClosedForm) {
  const double length = 200.0;
  const Levels l = sine_levels(41, length, -2.5);
  for (const bool equidistant : {false, true}) {
    SCOPED_TRACE(equidistant);
    const OnGrid g = carry(l, 1, equidistant, equidistant ? 173 : 41);
    EXPECT_FLOAT_EQ(g.largest, 2.5f);
    const double k = kPi / length;
    for (size_t j = 0; j < g.coord.size(); ++j) {
      const double x = g.coord[j];
      // Normalised to a largest displacement of 1; the sign of the mode is kept.
      EXPECT_NEAR(g.shape[j], -std::sin(k * x), 2e-4) << x;
      EXPECT_NEAR(g.slope[j], -k * std::cos(k * x), 2e-3 * k) << x;
      EXPECT_NEAR(g.curvature[j], k * k * std::sin(k * x), 2e-3 * k * k) << x;
      EXPECT_NEAR(g.tension[j], 1000.0 + x, 1e-3) << x;
    }
  }
}

TEST(ModalGrid, TheLastGridPointStaysOnTheLastLevelAndKeepsItsSlope) {
  // Spacings whose single-precision sums overshoot the last level.
  for (const auto& [last, ngrid] : {std::pair{123.4f, 4}, std::pair{0.69999999f, 42}}) {
    SCOPED_TRACE(ngrid);
    Levels l;
    for (int i = 0; i <= 10; ++i) {
      const float x = last * static_cast<float>(i) / 10.0f;
      l.coord.push_back(i == 10 ? last : x);
      l.tension.push_back(0.0f);
      l.shape.push_back(static_cast<float>(std::sin(kPi * x / last)));
    }
    const OnGrid g = carry(l, 1, true, ngrid);
    EXPECT_EQ(g.coord.back(), last);
    // Slope -pi/L at the end of a sine mode (over the largest displacement on the grid), not
    // the 0 of a point beyond the spline.
    double largest = 0.0;
    for (const float x : g.coord) largest = std::max(largest, std::sin(kPi * x / last));
    EXPECT_NEAR(g.slope.back(), -kPi / last / largest, 0.01 * kPi / last);
  }
}

TEST(ModalGrid, GivenSlopeAndCurvatureAreScaledWithTheShape) {
  Levels l;
  l.coord = {0.0f, 1.0f, 3.0f};
  l.tension = {10.0f, 20.0f, 40.0f};
  l.shape = {1.0f, -2.5f, 0.5f};
  l.slope = {-1.0f, 0.25f, 2.0f};
  l.curvature = {5.0f, 0.0f, -5.0f};
  // The levels as the grid: the file's values divided by 2.5, signs unchanged.
  const OnGrid g = carry(l, 3, false, 3);
  EXPECT_EQ(g.coord, l.coord);
  EXPECT_EQ(g.tension, l.tension);
  EXPECT_EQ(g.shape, (std::vector<float>{0.4f, -1.0f, 0.2f}));
  EXPECT_EQ(g.slope, (std::vector<float>{-0.4f, 0.1f, 0.8f}));
  EXPECT_EQ(g.curvature, (std::vector<float>{2.0f, 0.0f, -2.0f}));
  // An equidistant grid over them interpolates linearly: at 0, 1.5 and 3.
  const OnGrid e = carry(l, 3, true, 3);
  EXPECT_EQ(e.coord, (std::vector<float>{0.0f, 1.5f, 3.0f}));
  EXPECT_FLOAT_EQ(e.tension[1], 25.0f);
  EXPECT_FLOAT_EQ(e.largest, 1.75f);
  EXPECT_FLOAT_EQ(e.shape[1], -1.0f);
  EXPECT_FLOAT_EQ(e.slope[1], (0.25f + 0.4375f) / 1.75f);
  EXPECT_FLOAT_EQ(e.curvature[1], -1.25f / 1.75f);
}

TEST(ModalGrid, AModeWithoutDisplacementIsLeftUndivided) {
  Levels l = sine_levels(5, 10.0, 0.0);
  const OnGrid g = carry(l, 1, true, 9);
  EXPECT_EQ(g.largest, 0.0f);
  for (const float s : g.shape) EXPECT_EQ(s, 0.0f);
}

}  // namespace
