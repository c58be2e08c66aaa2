// Moments of higher order, conversions and sampling covariances.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numerics/stats/moments.hpp"

namespace {

TEST(Moments, SampleOneToFour) {
  const float x[] = {1, 2, 3, 4};
  float rm[4];
  MOMENTS_ABOUT_MEAN_R(x, 4, 4, rm);
  EXPECT_EQ(rm[0], 2.5f);
  EXPECT_EQ(rm[1], 1.25f);
  EXPECT_EQ(rm[2], 0.0f);
  EXPECT_EQ(rm[3], 41.0f / 16.0f);
  MOMENTS_ABOUT_ZERO_R(x, 4, 4, rm);
  EXPECT_EQ(rm[0], 2.5f);
  EXPECT_EQ(rm[1], 7.5f);
  EXPECT_EQ(rm[2], 25.0f);
  EXPECT_EQ(rm[3], 88.5f);
  float mu2, mu3, mu4;
  RAW_TO_CENTRAL4_R(2.5f, 7.5f, 25.0f, 88.5f, mu2, mu3, mu4);
  EXPECT_EQ(mu2, 1.25f);
  EXPECT_EQ(mu3, 0.0f);
  EXPECT_EQ(mu4, 41.0f / 16.0f);
  double d2, d3, d4;
  RAW_TO_CENTRAL4_D(2.5, 7.5, 25.0, 88.5, d2, d3, d4);
  EXPECT_EQ(d2, 1.25);
  EXPECT_EQ(d3, 0.0);
  EXPECT_EQ(d4, 41.0 / 16.0);
  EXPECT_EQ(CENTRAL_MOMENT_R(x, 4, 1), 0.0f);
  EXPECT_EQ(CENTRAL_MOMENT_R(x, 4, 2), 1.25f);
  EXPECT_EQ(CENTRAL_MOMENT_R(x, 4, 4), 41.0f / 16.0f);
  EXPECT_EQ(CENTRAL_MOMENT_R(x, 0, 2), 0.0f);
}

TEST(Moments, ShortAndEmptyRequests) {
  const float x[] = {3, 5};
  float rm[3] = {9, 9, 9};
  MOMENTS_ABOUT_MEAN_R(x, 2, 1, rm);
  EXPECT_EQ(rm[0], 4.0f);
  EXPECT_EQ(rm[1], 9.0f);  // only m values are written
  MOMENTS_ABOUT_MEAN_R(x, 0, 3, rm);
  EXPECT_EQ(rm[0], 0.0f);
  EXPECT_EQ(rm[1], 0.0f);
  EXPECT_EQ(rm[2], 0.0f);
  rm[0] = 9;
  MOMENTS_ABOUT_ZERO_R(x, -1, 1, rm);
  EXPECT_EQ(rm[0], 0.0f);
}

TEST(Moments, SumsAreDouble) {
  // 1e6 + 0.5 k: REAL sums would lose the spread; DOUBLE sums give mu2 of the spread.
  std::vector<float> x;
  for (int k = 0; k < 1000; ++k) x.push_back(1.0e6f + 0.5f * float(k % 4));
  float rm[2];
  MOMENTS_ABOUT_MEAN_R(x.data(), 1000, 2, rm);
  EXPECT_EQ(rm[0], 1000000.75f);
  EXPECT_EQ(rm[1], 0.3125f);  // 0.25 * var(0,1,2,3) = 0.25 * 1.25
  EXPECT_EQ(CENTRAL_MOMENT_R(x.data(), 1000, 2), 0.3125f);
}

TEST(Moments, StdSkewKurtConversions) {
  float sd, sk, ku;
  CM_TO_STD_SKEW_KURT_R(0.0f, 5.0f, 7.0f, sd, sk, ku);
  EXPECT_EQ(sd, 0.0f);
  EXPECT_EQ(sk, 0.0f);
  EXPECT_EQ(ku, 0.0f);
  CM_TO_STD_SKEW_KURT_R(4.0f, 16.0f, 48.0f, sd, sk, ku);
  EXPECT_EQ(sd, 2.0f);
  EXPECT_EQ(sk, 2.0f);
  EXPECT_EQ(ku, 3.0f);
  double dsd, dsk, dku;
  CM_TO_STD_SKEW_KURT_D(-1.0, 1.0, 1.0, dsd, dsk, dku);
  EXPECT_EQ(dsd + dsk + dku, 0.0);
  // Exponential distribution (rate 1): raw moments k!, skew 2, kurtosis 9.
  RAW_TO_STD_SKEW_KURT_D(1.0, 2.0, 6.0, 24.0, dsd, dsk, dku);
  EXPECT_DOUBLE_EQ(dsd, 1.0);
  EXPECT_DOUBLE_EQ(dsk, 2.0);
  EXPECT_DOUBLE_EQ(dku, 9.0);
  RAW_TO_STD_SKEW_KURT_R(1.0f, 2.0f, 6.0f, 24.0f, sd, sk, ku);
  EXPECT_FLOAT_EQ(sk, 2.0f);
  EXPECT_FLOAT_EQ(ku, 9.0f);
  RAW_TO_STD_SKEW_KURT_R(3.0f, 9.0f, 27.0f, 81.0f, sd, sk, ku);  // a constant: mu2 = 0
  EXPECT_EQ(sd + sk + ku, 0.0f);
}

TEST(Moments, SixthOrderFromRawMoments) {
  // Exponential distribution: raw moments k!, central moments 1, 2, 9, 44, 265.
  float m2, m3, m4, m5, m6;
  RAW_TO_CENTRAL6_R(1, 2, 6, 24, 120, 720, m2, m3, m4, m5, m6);
  EXPECT_EQ(m2, 1.0f);
  EXPECT_EQ(m3, 2.0f);
  EXPECT_EQ(m4, 9.0f);
  EXPECT_EQ(m5, 44.0f);
  EXPECT_EQ(m6, 265.0f);
  double d2, d3, d4, d5, d6;
  // Uniform on (0, 1): raw 1/(k+1); central mu4 = 1/80, mu6 = 1/448, odd ones 0.
  RAW_TO_CENTRAL6_D(1.0 / 2, 1.0 / 3, 1.0 / 4, 1.0 / 5, 1.0 / 6, 1.0 / 7, d2, d3, d4, d5, d6);
  EXPECT_NEAR(d2, 1.0 / 12, 1e-15);
  EXPECT_NEAR(d3, 0.0, 1e-15);
  EXPECT_NEAR(d4, 1.0 / 80, 1e-15);
  EXPECT_NEAR(d5, 0.0, 1e-15);
  EXPECT_NEAR(d6, 1.0 / 448, 1e-15);
}

TEST(Moments, ScaleMoments) {
  float o2, o3, o4;
  SCALE_MOMENTS_R(2.0f, 8.0f, 16.0f, 32.0f, o2, o3, o4);
  EXPECT_EQ(o2, 2.0f);
  EXPECT_EQ(o3, 2.0f);
  EXPECT_EQ(o4, 2.0f);
}

TEST(Moments, CovariancesOfANormalSample) {
  const float mu5[] = {1, 0, 3, 0, 15};
  float c3[9];
  MOMENT_COVARIANCE3(mu5, 100, c3);
  const float e3[9] = {0.01f, 0, 0, 0, 0.02f, 0, 0, 0, 0.06f};
  for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(c3[i], e3[i]) << i;
  const float mu7[] = {1, 0, 3, 0, 15, 0, 105};
  float c4[16];
  MOMENT_COVARIANCE4(mu7, 100, c4);
  const float e4[16] = {0.01f, 0, 0,     0,     0, 0.02f, 0, 0.12f,
                        0,     0, 0.06f, 0,     0, 0.12f, 0, 0.96f};
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(c4[i], e4[i]) << i;
}

TEST(Moments, CovarianceMatrixIsFilledSymmetrically) {
  // Central moments of the exponential distribution give non-zero off-diagonals.
  const float ex[] = {1, 2, 9, 44, 265, 1854, 14833};
  float c4[16];
  MOMENT_COVARIANCE4(ex, 10, c4);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(c4[i + 4 * j], c4[j + 4 * i]);
  EXPECT_FLOAT_EQ(c4[0 + 4 * 1], 0.2f);              // mu3 / n
  EXPECT_FLOAT_EQ(c4[0 + 4 * 2], (9 - 3) / 10.0f);   // (mu4 - 3 mu2^2) / n
  EXPECT_FLOAT_EQ(c4[1 + 4 * 2], (44 - 8) / 10.0f);  // (mu5 - 4 mu2 mu3) / n
  EXPECT_FLOAT_EQ(c4[0 + 4 * 3], (44 - 8) / 10.0f);  // cov(1,4) = cov(2,3)
  // The terms that vanish for a symmetric distribution:
  EXPECT_FLOAT_EQ(c4[1 + 4 * 3], (265 - 16 - 9) / 10.0f);         // mu6 - 4 mu3^2 - mu2 mu4
  EXPECT_FLOAT_EQ(c4[2 + 4 * 2], ((9 - 54) + 265 - 4) / 10.0f);   // var of m3
  EXPECT_FLOAT_EQ(c4[2 + 4 * 3], ((24 - 132) + 1854 - 90) / 10.0f);  // cov of m3, m4
  EXPECT_FLOAT_EQ(c4[3 + 4 * 3], ((32 - 352) * 2 + 14833 - 81) / 10.0f);  // var of m4
  float c3[9];
  MOMENT_COVARIANCE3(ex, 10, c3);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(c3[i + 3 * j], c4[i + 4 * j]);
}

}  // namespace
