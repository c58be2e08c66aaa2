#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "numerics/distributions/gumbel_ml_fit.hpp"

namespace {

std::vector<float> gumbel_sample(int n, double an, double un, unsigned seed) {
  std::mt19937 gen(seed);
  std::vector<float> x(n);
  for (float& v : x) {
    const double u = (static_cast<double>(gen()) + 0.5) / 4294967296.0;
    v = static_cast<float>(un - std::log(-std::log(u)) / an);
  }
  return x;
}

TEST(GumbelMlFit, RecoversTheParametersOfALargeSample) {
  const std::vector<float> x = gumbel_sample(20000, 0.8, 5.0, 11u);
  float an = 1.0f, un = 0.0f;
  GUMBEL_ML_FIT_R(x.data(), 20000, an, un);
  EXPECT_NEAR(an, 0.8f, 0.02f);
  EXPECT_NEAR(un, 5.0f, 0.05f);
}

TEST(GumbelMlFit, OscillationThatGrowsStopsAtPassEleven) {
  // From the start value 0.3 the passes alternate about 0.33 with a change that grows every
  // pass (0.059, 0.061, ..., 0.088 at pass 10, 0.093 at pass 11). Growth ends the passes
  // only from pass 11 on: AN is the eleventh value, UN uses the sums of that pass.
  const float x[7] = {8.1f, 6.0f, 7.4f, 0.3f, 8.8f, 5.4f, 5.9f};
  float an = 0.3f, un = 0.0f;
  GUMBEL_ML_FIT_R(x, 7, an, un);
  EXPECT_NEAR(an, 0.3786482, 2e-5);  // pass 10 gives 0.2856, pass 12 about 0.28
  EXPECT_NEAR(un, 3.589196, 1e-3);
}

}  // namespace
