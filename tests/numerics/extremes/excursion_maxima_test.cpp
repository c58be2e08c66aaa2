#include "numerics/distributions/excursion_maxima.hpp"

#include <gtest/gtest.h>

#include <random>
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

// The maxima excursion by excursion: the first crossing, then each excursion followed to the
// crossing that closes it.
std::vector<float> literal_maxima(const std::vector<float>& x, float level) {
  const auto crossing = [&](size_t k) { return (x[k - 1] - level) * (x[k] - level) <= 0.0f; };
  std::vector<float> out;
  const size_t n = x.size();
  size_t start = 1;
  while (start < n && !crossing(start)) ++start;
  while (start + 1 < n) {
    float extreme = x[start];
    size_t last = start;
    while (last + 1 < n && !crossing(last + 1)) {
      ++last;
      const float v = x[last];
      extreme = !(extreme < level) ? (v > extreme ? v : extreme) : (v < extreme ? v : extreme);
    }
    if (last + 1 >= n) break;
    if (extreme > level) out.push_back(extreme);
    start = last + 1;
  }
  return out;
}

TEST(ExcursionMaxima, AsFollowedExcursionByExcursionOnRandomSeries) {
  std::mt19937 random(20261215);
  std::uniform_int_distribution<int> length(0, 40), value(-3, 3);
  for (int trial = 0; trial < 20000; ++trial) {
    std::vector<float> x(static_cast<size_t>(length(random)));
    for (float& v : x) v = static_cast<float>(value(random));  // ties at the level included
    const float level = static_cast<float>(value(random)) * 0.5f;
    ASSERT_EQ(maxima(x, level), literal_maxima(x, level)) << "trial " << trial;
  }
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
