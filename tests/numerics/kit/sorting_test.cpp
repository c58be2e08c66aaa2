// Stable sorts with their tie rules, and class counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "numerics/kit/sorting.hpp"

namespace {

std::vector<int> iv(std::initializer_list<int> l) { return l; }

TEST(SortIndex, StableAscendingIndexList) {
  struct Case {
    std::vector<float> a;
    std::vector<int> idx;
  };
  const Case cases[] = {
      {{3, 1, 2, 1}, {2, 4, 3, 1}},
      {{7}, {1}},
      {{2, 2, 2}, {1, 2, 3}},
      {{5, 4, 3, 2, 1}, {5, 4, 3, 2, 1}},
      {{1, -1, 1, -1}, {2, 4, 1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.a));
    std::vector<float> a = c.a;
    std::vector<int> idx(a.size(), 0);
    SORT_INDEX_R(static_cast<int>(a.size()), a.data(), idx.data());
    EXPECT_EQ(idx, c.idx);
    EXPECT_EQ(a, c.a);
  }
  // idx(1) = 1 whatever n is: idx always holds at least one entry.
  for (int n : {0, -3}) {
    int first = -1;
    SORT_INDEX_R(n, nullptr, &first);
    EXPECT_EQ(first, 1) << n;
  }
}

TEST(SortIndex, SameOrderAsAStableLibrarySort) {
  std::vector<float> a(200);
  for (int i = 0; i < 200; ++i) a[i] = static_cast<float>((i * 37) % 23) - 11.0f;
  std::vector<int> idx(200), ref(200);
  SORT_INDEX_R(200, a.data(), idx.data());
  std::iota(ref.begin(), ref.end(), 1);
  std::stable_sort(ref.begin(), ref.end(), [&](int p, int q) { return a[p - 1] < a[q - 1]; });
  EXPECT_EQ(idx, ref);
}

TEST(SortInPlace, InsertionAndBubbleAreStableAscending) {
  // Stability shows on -0.0 and +0.0, which compare equal.
  const std::vector<float> input = {2, 0.0f, 1, -0.0f, -3, 1, 0.0f};
  std::vector<float> expected = input;
  std::stable_sort(expected.begin(), expected.end());
  auto same_bits = [](const std::vector<float>& p, const std::vector<float>& q) {
    return std::equal(p.begin(), p.end(), q.begin(), [](float u, float v) {
      return u == v && std::signbit(u) == std::signbit(v);
    });
  };
  std::vector<float> a = input;
  SORT_INSERTION_R(static_cast<int>(a.size()), a.data());
  EXPECT_TRUE(same_bits(a, expected));
  a = input;
  SORT_BUBBLE_R(static_cast<int>(a.size()), a.data());
  EXPECT_TRUE(same_bits(a, expected));
  std::vector<double> d(input.begin(), input.end());
  SORT_INSERTION_D(static_cast<int>(d.size()), d.data());
  for (size_t i = 0; i < d.size(); ++i) {
    EXPECT_EQ(d[i], expected[i]);
    EXPECT_EQ(std::signbit(d[i]), std::signbit(expected[i]));
  }
  std::vector<float> b = {2, 1, 3};
  SORT_BUBBLE_R(3, b.data());
  EXPECT_EQ(b, (std::vector<float>{1, 2, 3}));
  SORT_BUBBLE_R(0, nullptr);
  SORT_INSERTION_R(1, b.data());
}

TEST(SortIndexLargest, KeepsTheLargestAndLetsALaterEqualValueReplace) {
  struct Case {
    std::vector<float> a;
    int m;
    std::vector<int> idx;
  };
  const Case cases[] = {
      {{5, 1, 4, 4, 2}, 2, {4, 1}},
      {{5, 1, 4, 4, 2}, 1, {1}},
      {{5, 1, 4, 4, 2}, 5, {2, 5, 3, 4, 1}},
      {{5, 1, 4, 4, 2}, 9, {2, 5, 3, 4, 1}},
      {{3, 3, 3}, 2, {2, 3}},  // the later equal index nearer the top
      {{1, 2, 3, 4}, 1, {4}},
      {{1, 2, 3, 4}, 3, {2, 3, 4}},
      {{}, 2, {1}},  // idx(1) = 1 whatever n is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.a) + " m=" + std::to_string(c.m));
    std::vector<int> idx(c.m, 0);
    SORT_INDEX_LARGEST_R(static_cast<int>(c.a.size()), c.a.data(), c.m, idx.data());
    idx.resize(c.idx.size());
    EXPECT_EQ(idx, c.idx);
  }
}

TEST(SortByFirst, CompanionsFollowTheKeys) {
  std::vector<float> a = {3, 1, 2}, b = {30, 10, 20}, c = {-3, -1, -2}, d = {0.3f, 0.1f, 0.2f};
  std::vector<float> w(3);
  std::vector<int> idx(3);
  SORT_BY_FIRST_R(3, a.data(), b.data(), c.data(), d.data(), idx.data(), w.data());
  EXPECT_EQ(a, (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(b, (std::vector<float>{10, 20, 30}));
  EXPECT_EQ(c, (std::vector<float>{-1, -2, -3}));
  EXPECT_EQ(d, (std::vector<float>{0.1f, 0.2f, 0.3f}));
  EXPECT_EQ(idx, iv({2, 3, 1}));

  std::vector<float> a3 = {2, 1, 2, 0}, b3 = {1, 2, 3, 4}, c3 = {5, 6, 7, 8};
  std::vector<float> w3(4);
  std::vector<int> idx3(4);
  SORT_BY_FIRST3_R(4, a3.data(), b3.data(), c3.data(), idx3.data(), w3.data());
  EXPECT_EQ(a3, (std::vector<float>{0, 1, 2, 2}));
  EXPECT_EQ(b3, (std::vector<float>{4, 2, 1, 3}));  // the equal keys keep their order
  EXPECT_EQ(c3, (std::vector<float>{8, 6, 5, 7}));
  EXPECT_EQ(idx3, iv({4, 2, 1, 3}));
}

struct AutoCase {
  std::vector<float> x;
  int k;
  std::vector<int> counts;
};

TEST(ClassCountsAuto, TableOfCases) {
  const AutoCase cases[] = {
      {{0, 1, 2, 3, 4}, 4, {1, 1, 1, 2}},      // the maximum lands in the last class
      {{5, 5, 5}, 10, {0, 0, 0, 0, 0, 3, 0, 0, 0, 0}},
      {{5, 5, 5}, 4, {0, 0, 3, 0}},
      {{-5, -5, -5}, 10, {0, 0, 0, 0, 0, 3, 0, 0, 0, 0}},
      {{-5, -5, -5}, 4, {0, 0, 3, 0}},
      // Constant data land where float rounding puts them, not always in the middle.
      {{0.001f, 0.001f}, 4, {0, 2, 0, 0}},
      {{0.001f, 0.001f}, 10, {0, 0, 0, 0, 2, 0, 0, 0, 0, 0}},
      {{0, 0, 0, 0}, 4, {0, 0, 4, 0}},         // zero range: the middle class, no division
      {{0, 0}, 1, {2}},
      {{0, 0, 0}, 5, {0, 0, 3, 0, 0}},
      {{}, 3, {0, 0, 0}},
      {{4, 0, 2}, 2, {1, 2}},                  // a value on an inner limit goes up
  };
  for (const AutoCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.x) + " k=" + std::to_string(c.k));
    std::vector<float> lim(c.k + 1, -9);
    std::vector<int> cnt(c.k, -9);
    CLASS_COUNTS_AUTO(c.x.data(), static_cast<int>(c.x.size()), c.k, lim.data(), cnt.data());
    EXPECT_EQ(cnt, c.counts);
  }
}

TEST(ClassCountsAuto, LimitsOfTheClasses) {
  const std::vector<float> x = {0, 1, 2, 3, 4};
  std::vector<float> lim(5);
  std::vector<int> cnt(4);
  CLASS_COUNTS_AUTO(x.data(), 5, 4, lim.data(), cnt.data());
  EXPECT_EQ(lim, (std::vector<float>{0, 1, 2, 3, 4}));
  // Constant data are widened by the float factors 0.9 and 1.1.
  const std::vector<float> c = {5, 5};
  lim.assign(5, 0);
  CLASS_COUNTS_AUTO(c.data(), 2, 4, lim.data(), cnt.data());
  EXPECT_EQ(lim[0], 0.9f * 5.0f);
  EXPECT_EQ(lim[4], 1.1f * 5.0f);
  // Zero range: every limit at the common value.
  const std::vector<float> z = {0, 0};
  CLASS_COUNTS_AUTO(z.data(), 2, 4, lim.data(), cnt.data());
  EXPECT_EQ(lim, std::vector<float>(5, 0.0f));
}

TEST(ClassCountsAuto, NoClassIsWrittenForNoClasses) {
  const float x[] = {1, 2};
  float lim = -1;
  int cnt = -1;
  CLASS_COUNTS_AUTO(x, 2, 0, &lim, &cnt);
  EXPECT_EQ(lim, -1);
  EXPECT_EQ(cnt, -1);
}

TEST(ClassCounts, GivenLimitsCatchEverything) {
  const float lim[] = {0, 1, 2};
  const float x[] = {-1, 0, 0.5f, 1, 2, 3};
  int cnt[2] = {-1, -1};
  CLASS_COUNTS(x, 6, 2, lim, cnt);
  EXPECT_EQ(cnt[0], 3);
  EXPECT_EQ(cnt[1], 3);
  const float lim4[] = {0, 1, 2, 3, 4};
  const float y[] = {0.5f, 1, 1.5f, 2.999f, 3, 3.5f, 100};
  int cnt4[4] = {};
  CLASS_COUNTS(y, 7, 4, lim4, cnt4);
  EXPECT_EQ(std::vector<int>(cnt4, cnt4 + 4), iv({1, 2, 1, 3}));
}

// The class of every value is the last limit at or below it (the first and last class
// outside), whatever the rounding of the class width puts next to a limit: values on, just
// below and just above every limit and spread over the range, for equal classes as a grid
// builds them (0 to 400 in 100 classes, 0 to 0.1 in 7), classes of unequal width and a
// repeated limit.
TEST(ClassCounts, EachValueInTheClassOfTheLastLimitAtOrBelowIt) {
  const auto grid = [](float low, float high, int k) {
    std::vector<float> lim;
    for (int j = 0; j <= k; ++j) lim.push_back(low + static_cast<float>(j) * ((high - low) / static_cast<float>(k)));
    return lim;
  };
  const std::vector<std::vector<float>> limit_sets = {
      grid(0.0f, 400.0f, 100), grid(0.0f, 0.1f, 7), grid(-3.0f, 5.0f, 3),
      {0.0f, 1.0f, 10.0f, 11.0f, 100.0f}, {0.0f, 1.0f, 1.0f, 2.0f}};
  for (const std::vector<float>& lim : limit_sets) {
    const int k = static_cast<int>(lim.size()) - 1;
    std::vector<float> x = {-1e30f, 1e30f};
    for (float l : lim) x.insert(x.end(), {l, std::nextafter(l, -1e30f), std::nextafter(l, 1e30f)});
    for (int i = 0; i < 200; ++i)
      x.push_back(lim.front() + (lim.back() - lim.front()) * static_cast<float>(i) / 199.0f);
    std::vector<int> expected(static_cast<size_t>(k), 0);
    for (float v : x) {
      int j = 1;
      for (int m = 1; m <= k; ++m)
        if (lim[static_cast<size_t>(m - 1)] <= v) j = m;
      ++expected[static_cast<size_t>(j - 1)];
    }
    std::vector<int> cnt(static_cast<size_t>(k), -1);
    CLASS_COUNTS(x.data(), static_cast<int>(x.size()), k, lim.data(), cnt.data());
    EXPECT_EQ(cnt, expected) << "limits from " << lim.front() << " to " << lim.back();
  }
}

}  // namespace
