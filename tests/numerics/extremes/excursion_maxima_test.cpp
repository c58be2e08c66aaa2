#include "numerics/distributions/excursion_maxima.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<float> maxima(const std::vector<float>& x, float level) {
  std::vector<float> out(x.size() / 2 + 1, -1.0f);
  int nmax = -1;
  MAXIMA_BETWEEN_CROSSINGS_R(x.data(), static_cast<int>(x.size()), level, nmax, out.data());
  out.resize(nmax);
  return out;
}

TEST(ExcursionMaxima, CompleteExcursionsAboveTheLevelOnly) {
  // The sample at the level is a segment of its own; 3, 4 at the end has no closing crossing.
  EXPECT_EQ(maxima({0, 2, 0, 1, 0, 3, 4}, 1.0f), (std::vector<float>{2}));
  EXPECT_EQ(maxima({0, 2, 5, 3, -1, -4, -2, 1, 6, 0, 9}, 0.5f), (std::vector<float>{5, 6}));
  EXPECT_TRUE(maxima({3, 4, 5, 4}, 0.0f).empty());
  EXPECT_TRUE(maxima({3}, 0.0f).empty());
  EXPECT_TRUE(maxima({}, 0.0f).empty());
  // The stretch before the first crossing gives nothing.
  EXPECT_EQ(maxima({9, 8, -1, 2, 3, -1}, 0.0f), (std::vector<float>{3}));
}

TEST(ExcursionMaxima, FirstExcursion) {
  float xext = 0;
  int iend = -1;
  const float a[] = {5, 4, 6, 0};
  FIRST_EXCURSION_EXTREME_R(a, 4, 3.0f, xext, iend);
  EXPECT_EQ(xext, 6.0f);
  EXPECT_EQ(iend, 3);
  FIRST_EXCURSION_EXTREME_R(a, 2, 3.0f, xext, iend);
  EXPECT_EQ(xext, 5.0f);
  EXPECT_EQ(iend, 0);
  const float b[] = {1, 5, 0};
  FIRST_EXCURSION_EXTREME_R(b, 3, 3.0f, xext, iend);
  EXPECT_EQ(xext, 1.0f);
  EXPECT_EQ(iend, 1);
  const float c[] = {1, 0, -2, 5};
  FIRST_EXCURSION_EXTREME_R(c, 4, 3.0f, xext, iend);
  EXPECT_EQ(xext, -2.0f);  // below the level the extreme is the smallest value
  EXPECT_EQ(iend, 3);
  FIRST_EXCURSION_EXTREME_R(c, 1, 3.0f, xext, iend);
  EXPECT_EQ(xext, 1.0f);
  EXPECT_EQ(iend, 0);
}

}  // namespace
