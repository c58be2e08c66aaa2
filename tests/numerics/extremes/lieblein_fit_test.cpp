#include "numerics/distributions/lieblein_fit.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "numerics/distributions/lieblein_coefficients.hpp"

namespace {

// Estimates of one group, computed here from the table.
void group(std::vector<float> v, double& u, double& b) {
  std::sort(v.begin(), v.end());
  float cu[6], cb[6];
  LIEBLEIN_COEFFICIENTS(static_cast<int>(v.size()), cu, cb);
  u = b = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    u += static_cast<double>(cu[i]) * v[i];
    b += static_cast<double>(cb[i]) * v[i];
  }
}

TEST(LiebleinFit, TwoValuesInEitherOrder) {
  for (const std::vector<float>& x : {std::vector<float>{1, 3}, std::vector<float>{3, 1}}) {
    float an = 0, un = 0;
    LIEBLEIN_FIT_R(x.data(), 2, an, un);
    EXPECT_NEAR(un, 1.16726f, 1e-5f);
    EXPECT_NEAR(an, 0.69315f, 1e-5f);
  }
}

TEST(LiebleinFit, GroupsFollowArrayOrder) {
  // n = 7: the first five values, then the last two.
  const std::vector<float> x = {5, 1, 4, 2, 3, 10, 7};
  float an = 0, un = 0;
  LIEBLEIN_FIT_R(x.data(), 7, an, un);
  double u5, b5, u2, b2;
  group({5, 1, 4, 2, 3}, u5, b5);
  group({10, 7}, u2, b2);
  EXPECT_NEAR(un, (5 * u5 + 2 * u2) / 7, 1e-5);
  EXPECT_NEAR(an, 7 / (5 * b5 + 2 * b2), 1e-6);
  // Reordering inside a group does not matter, moving values between groups does.
  const std::vector<float> inside = {1, 2, 3, 4, 5, 7, 10};
  float an2 = 0, un2 = 0;
  LIEBLEIN_FIT_R(inside.data(), 7, an2, un2);
  EXPECT_EQ(un2, un);
  EXPECT_EQ(an2, an);
  const std::vector<float> across = {10, 1, 4, 2, 3, 5, 7};
  LIEBLEIN_FIT_R(across.data(), 7, an2, un2);
  EXPECT_NE(un2, un);
}

TEST(LiebleinFit, PartitionOfTheSample) {
  // Sizes of the groups for each n, in array order.
  const std::vector<std::pair<int, std::vector<int>>> cases = {
      {6, {6}},          {7, {5, 2}},          {8, {5, 3}},   {9, {5, 4}},
      {10, {6, 4}},      {11, {6, 5}},         {12, {6, 6}},  {13, {5, 5, 3}},
      {25, {5, 5, 5, 5, 5}}, {31, {6, 6, 6, 6, 5, 2}},
      {32, {6, 6, 6, 6, 6, 2}}};  // equal remainders by 6 and 5: groups of 6
  for (const auto& [n, sizes] : cases) {
    std::vector<float> x(n);
    for (int i = 0; i < n; ++i) x[i] = std::sin(1.3f * static_cast<float>(i)) * 4.0f + 0.1f * i;
    double usum = 0, bsum = 0;
    int first = 0;
    for (int s : sizes) {
      double u, b;
      group(std::vector<float>(x.begin() + first, x.begin() + first + s), u, b);
      usum += s * u;
      bsum += s * b;
      first += s;
    }
    ASSERT_EQ(first, n);
    float an = 0, un = 0;
    LIEBLEIN_FIT_R(x.data(), n, an, un);
    EXPECT_NEAR(un, usum / n, 1e-4) << n;
    EXPECT_NEAR(an, n / bsum, 1e-4 * std::fabs(n / bsum)) << n;
  }
}

TEST(LiebleinFit, RecoversGumbelParametersFromItsQuantiles) {
  // A sample placed at the expected order statistics is fitted without bias.
  const float an_true = 0.5f, un_true = 10.0f;
  // Expected order statistics of six Gumbel values (derived in the coefficient test).
  const double y6[6] = {-0.7772936816, -0.2545344753, 0.1883853432,
                        0.6627158756, 1.2750457934,  2.3689751341};
  std::vector<float> x;
  for (int rep = 0; rep < 3; ++rep)
    for (double y : y6) x.push_back(un_true + static_cast<float>(y) / an_true);
  float an = 0, un = 0;
  LIEBLEIN_FIT_R(x.data(), 18, an, un);
  EXPECT_NEAR(un, un_true, 1e-3f);
  EXPECT_NEAR(an, an_true, 1e-4f);
}

TEST(LiebleinFit, FewerThanTwoValuesLeaveTheResultsAlone) {
  const float x[1] = {4};
  float an = -1, un = -2;
  LIEBLEIN_FIT_R(x, 1, an, un);
  LIEBLEIN_FIT_R(x, 0, an, un);
  EXPECT_EQ(an, -1.0f);
  EXPECT_EQ(un, -2.0f);
}

}  // namespace
