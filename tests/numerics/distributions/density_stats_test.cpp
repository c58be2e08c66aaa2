#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numerics/distributions/density_moments.hpp"
#include "numerics/distributions/weibull_max_moments.hpp"

namespace {

float unit_uniform(float /*x*/, const float* /*p*/) { return 1.0f; }

TEST(DensityStats, UniformDensity) {
  float area, mean, sd, skew, kurt;
  DENSITY_STATS_GAUSS3_R(unit_uniform, nullptr, 0.0f, 1.0f, 4, area, mean, sd, skew, kurt);
  EXPECT_NEAR(area, 1.0f, 1e-6f);
  EXPECT_NEAR(sd, std::sqrt(1.0f / 12.0f), 1e-6f);
  EXPECT_NEAR(skew, 0.0f, 1e-5f);
  EXPECT_NEAR(kurt, 1.8f, 1e-5f);
  // No spread: all three statistics 0.
  const float x[2] = {1.0f, 1.0f}, f[2] = {1.0f, 1.0f};
  DENSITY_STATS_TRAP_R(x, f, 2, area, mean, sd, skew, kurt);
  EXPECT_EQ(sd, 0.0f);
  EXPECT_EQ(skew, 0.0f);
  EXPECT_EQ(kurt, 0.0f);
}

TEST(WeibullMaxMoments, ExponentialAndItsLargestOfTen) {
  float area, mean, sd, skew, kurt;
  WEIBULL_MAX_MOMENTS_R(1, 1.0f, 2.0f, 1.0f, area, mean, sd, skew, kurt);
  // The density counts as 0 at the location itself, so the first trapezoid misses half a
  // step of it (1500 points over 16 standard deviations).
  EXPECT_NEAR(area, 1.0f, 1e-2f);
  EXPECT_NEAR(mean, 3.0f, 2e-2f);
  EXPECT_NEAR(sd, 2.0f, 2e-2f);
  EXPECT_NEAR(skew, 2.0f, 0.05f);
  // The largest of ten unit exponentials: mean H(10), variance sum of 1/k^2.
  double h = 0, v = 0;
  for (int k = 1; k <= 10; ++k) h += 1.0 / k, v += 1.0 / (k * k);
  WEIBULL_MAX_MOMENTS_R(10, 0.0f, 1.0f, 1.0f, area, mean, sd, skew, kurt);
  EXPECT_NEAR(area, 1.0f, 1e-3f);
  EXPECT_NEAR(mean, h, 5e-3);
  EXPECT_NEAR(sd, std::sqrt(v), 5e-3);
  WEIBULL_MAX_MOMENTS_R(0, 0.0f, 1.0f, 1.0f, area, mean, sd, skew, kurt);
  EXPECT_EQ(area + mean + sd + skew + kurt, 0.0f);
}

}  // namespace
