/*
 * Checks the area, mean and central or raw moments of a density, integrated either by a Gauss rule
 * that calls a function or by trapezoids over tabulated points. The expected values come from
 * closed forms, with the known trapezoid error added where the grid is coarse. The uniform density
 * counts its calls in a shared global, which has to be reset before each measured run.
 */
#include "numerics/distributions/density_moments.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

int g_calls = 0;
float uniform_density(float /*x*/, const float* p) {
  ++g_calls;
  return p[0];
}
float exponential_density(float x, const float* p) { return x < 0.0f ? 0.0f : p[0] * std::exp(-p[0] * x); }

TEST(DensityMoments, GaussRuleIsExactForTheUniformDensity) {
  const float height = 1.0f;
  // One interval is already enough: three-point Gauss integrates polynomials up to degree 5
  // exactly, and the fourth moment needs only degree 4.
  for (int n : {1, 3, 10}) {
    g_calls = 0;
    float area, mean, m2, m3, m4;
    DENSITY_MOMENTS_GAUSS3_R(uniform_density, &height, 0.0f, 1.0f, n, area, mean, m2, m3, m4);
    EXPECT_EQ(g_calls, 6 * n);
    EXPECT_NEAR(area, 1.0f, 1e-6f);
    EXPECT_NEAR(mean, 0.5f, 1e-6f);
    EXPECT_NEAR(m2, 1.0f / 12.0f, 1e-6f);
    EXPECT_NEAR(m3, 0.0f, 1e-7f);
    EXPECT_NEAR(m4, 1.0f / 80.0f, 1e-6f);
  }
  g_calls = 0;
  float area = 9, mean = 9, m2 = 9, m3 = 9, m4 = 9;
  DENSITY_MOMENTS_GAUSS3_R(uniform_density, &height, 0.0f, 1.0f, 0, area, mean, m2, m3, m4);
  EXPECT_EQ(g_calls, 0);
  // With zero intervals the density is never called and the outputs are cleared; untouched nines
  // would sum to 45.
  EXPECT_EQ(area + mean + m2 + m3 + m4, 0.0f);
}

TEST(DensityMoments, TrapezoidOnAGrid) {
  // The uniform density on 11 points: area and mean exact, M2 above 1/12 by h^2/6.
  std::vector<float> x(11), f(11, 1.0f);
  for (int i = 0; i < 11; ++i) x[i] = 0.1f * static_cast<float>(i);
  float area, mean, m2, m3, m4;
  DENSITY_MOMENTS_TRAP_R(x.data(), f.data(), 11, area, mean, m2, m3, m4);
  EXPECT_NEAR(area, 1.0f, 1e-6f);
  EXPECT_NEAR(mean, 0.5f, 1e-6f);
  // The trapezoid error is h^2/12 times the change in slope; (x - 0.5)^2 goes from slope -1 to 1,
  // which gives h^2/6.
  EXPECT_NEAR(m2, 1.0 / 12.0 + 0.01 / 6.0, 1e-6);
  EXPECT_NEAR(m3, 0.0f, 1e-6f);
  float r0, r1, r2, r3, r4;
  RAW_MOMENTS_TRAP_R(x.data(), f.data(), 11, r0, r1, r2, r3, r4);
  EXPECT_EQ(r0, area);
  EXPECT_NEAR(r1, 0.5f, 1e-6f);
  EXPECT_NEAR(r2, 1.0 / 3.0 + 0.01 / 6.0, 1e-6);  // trapezoid of x^2
  EXPECT_NEAR(r3, 0.25 + 0.01 / 4.0, 1e-6);        // (h^2/12)(3 x^2)|0..1
  // The tolerance is wider because the next error term for x^4, h^4/30 or about 3.3e-6, is left
  // out.
  EXPECT_NEAR(r4, 0.2 + 0.01 / 3.0, 2e-5);
  // Two points: the single trapezoid.
  const float x2[2] = {1.0f, 3.0f}, f2[2] = {0.2f, 0.3f};
  DENSITY_MOMENTS_TRAP_R(x2, f2, 2, area, mean, m2, m3, m4);
  EXPECT_FLOAT_EQ(area, 2.0f * (0.2f + 0.3f) / 2.0f);
  // The mean is the plain first moment, 0.2 + 0.9 = 1.1; it is not divided by the area 0.5, which
  // would give 2.2.
  EXPECT_FLOAT_EQ(mean, (1.0f * 0.2f + 3.0f * 0.3f));
}

TEST(DensityMoments, ExponentialByBothRules) {
  const float rate = 0.5f;  // mean 2, variance 4, m3 = 16, m4 = 9 * 16
  float area, mean, m2, m3, m4;
  // The range ends at 30 means, where the tail left out is about e^-30, far below the tolerances.
  DENSITY_MOMENTS_GAUSS3_R(exponential_density, &rate, 0.0f, 60.0f, 200, area, mean, m2, m3, m4);
  EXPECT_NEAR(area, 1.0f, 1e-5f);
  EXPECT_NEAR(mean, 2.0f, 1e-4f);
  EXPECT_NEAR(m2, 4.0f, 1e-3f);
  EXPECT_NEAR(m3, 16.0f, 1e-2f);
  EXPECT_NEAR(m4, 144.0f, 0.2f);
  std::vector<float> x(3001), f(3001);
  for (int i = 0; i < 3001; ++i) {
    x[i] = 0.02f * static_cast<float>(i);
    f[i] = exponential_density(x[i], &rate);
  }
  DENSITY_MOMENTS_TRAP_R(x.data(), f.data(), 3001, area, mean, m2, m3, m4);
  EXPECT_NEAR(area, 1.0f, 1e-4f);
  EXPECT_NEAR(mean, 2.0f, 1e-3f);
  EXPECT_NEAR(m2, 4.0f, 2e-3f);
}

}  // namespace
