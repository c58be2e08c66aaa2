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

}  // namespace
