/*
 * Tests the three-parameter Weibull fit by moments together with the covariance of its parameters.
 * Random samples are reduced to six moments; W3M fits from the first three, while W3MCOV takes all
 * six and the sample size. The covariance is checked for symmetry, against the observed scatter of
 * repeated fits, and on a case with zero mean and zero third moment. The generators have fixed
 * seeds, so the samples repeat from run to run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "numerics/distributions/weibull_moment_fit.hpp"
#include "numerics/stats/moments.hpp"
#include "../../support/unit_capture.hpp"

namespace {

std::vector<float> weibull_sample(int n, double a, double b, double c, std::mt19937& gen) {
  std::vector<float> x(n);
  for (float& v : x) {
    // Adding a half to the 32-bit draw before dividing by 2^32 keeps u strictly between 0 and 1,
    // so the logarithm below is finite and nonzero. The next line then inverts the distribution
    // function at u.
    const double u = (static_cast<double>(gen()) + 0.5) / 4294967296.0;
    v = static_cast<float>(a + b * std::pow(-std::log1p(-u), 1.0 / c));
  }
  return x;
}

std::vector<float> moments6(const std::vector<float>& x) {
  std::vector<float> m(6);
  MOMENTS_ABOUT_MEAN_R(x.data(), static_cast<int>(x.size()), 6, m.data());
  return m;
}

TEST(W3MCOV, FitEqualsW3MAndTheCovarianceIsSymmetric) {
  std::mt19937 gen(2024u);
  const std::vector<float> m = moments6(weibull_sample(3000, 1.0, 2.0, 1.7, gen));
  float a = 0, b = 0, c = 0, w[9];
  // A start value other than 0 shows that the call itself reports success.
  int ierr = 9;
  W3MCOV(m.data(), 3000, a, b, c, w, 0, ierr);
  ASSERT_EQ(ierr, 0);
  float a0 = 0, b0 = 0, c0 = 0;
  int ierr0 = 9;
  W3M(m[0], m[1], m[2], a0, b0, c0, 0, ierr0);
  EXPECT_EQ(a, a0);
  EXPECT_EQ(b, b0);
  EXPECT_EQ(c, c0);
  // w is a 3 by 3 matrix in the order A, B, C: the variances sit at 0, 4 and 8, and the other
  // entries mirror each other.
  EXPECT_EQ(w[1], w[3]);
  EXPECT_EQ(w[2], w[6]);
  EXPECT_EQ(w[5], w[7]);
  EXPECT_GT(w[0], 0.0f);
  EXPECT_GT(w[4], 0.0f);
  EXPECT_GT(w[8], 0.0f);
}

// The propagated covariance against the scatter of the fit over repeated samples.
TEST(W3MCOV, CovarianceMatchesTheScatterOfRepeatedFits) {
  std::mt19937 gen(77u);
  const int n = 2000, reps = 300;
  double sa = 0, sb = 0, sc = 0, saa = 0, sbb = 0, scc = 0;
  for (int r = 0; r < reps; ++r) {
    const std::vector<float> m = moments6(weibull_sample(n, 5.0, 2.0, 2.0, gen));
    float a = 0, b = 0, c = 0;
    int ierr = 9;
    W3M(m[0], m[1], m[2], a, b, c, 0, ierr);
    ASSERT_EQ(ierr, 0);
    sa += a, sb += b, sc += c, saa += a * a, sbb += b * b, scc += c * c;
  }
  const double va = saa / reps - (sa / reps) * (sa / reps);
  const double vb = sbb / reps - (sb / reps) * (sb / reps);
  const double vc = scc / reps - (sc / reps) * (sc / reps);
  // The large sample brings the moments near their true values, but W3MCOV is given n = 2000 so
  // that its covariance applies to samples of the size fitted in the loop.
  const std::vector<float> m = moments6(weibull_sample(200000, 5.0, 2.0, 2.0, gen));
  float a = 0, b = 0, c = 0, w[9];
  int ierr = 9;
  W3MCOV(m.data(), n, a, b, c, w, 0, ierr);
  ASSERT_EQ(ierr, 0);
  // A variance estimated from 300 fits is itself uncertain by roughly sqrt(2/300), or 8 percent,
  // for near-normal scatter, hence the wide margin.
  EXPECT_NEAR(w[0] / va, 1.0, 0.3);
  EXPECT_NEAR(w[4] / vb, 1.0, 0.3);
  EXPECT_NEAR(w[8] / vc, 1.0, 0.3);
}

TEST(W3MCOV, ZeroMeanOrZeroThirdMomentStillGiveFiniteCovariance) {
  // Mean 0, variance 1 and third moment 0 (a shape near 3.6).
  const float m[6] = {0.0f, 1.0f, 0.0f, 2.7f, 0.0f, 11.0f};
  float a = 0, b = 0, c = 0, w[9];
  int ierr = 9;
  W3MCOV(m, 100, a, b, c, w, 0, ierr);
  ASSERT_EQ(ierr, 0);
  for (float v : w) EXPECT_TRUE(std::isfinite(v));
  // A shift of the mean moves only the location, one to one: var(A) takes var(mean) fully.
  EXPECT_GT(w[0], 0.01f * 0.99f);
}

TEST(W3MCOV, FailureMessage) {
  const float m[6] = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  float a = 3, b = 4, c = 5, w[9] = {};
  int ierr = 0;
  UnitCapture out(36);
  // The zero variance makes the inner fit fail. Its message comes first, W3MCOV then adds its own,
  // and a keeps its old value.
  W3MCOV(m, 10, a, b, c, w, 36, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(a, 3.0f);
  EXPECT_EQ(out.text(),
            "\n     ** Error in routine W3M **\n\n"
            "     Input variance =    0.0000000    \n"
            "\n     ** Error in routine W3MCOV **\n\n");
}

}  // namespace
