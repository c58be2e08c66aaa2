// Rainflow counting: the published example histories, the edge cases of each method, and
// the O(n) four-point pass against a literal transcription of the textbook array form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "../../support/literal_rainflow.hpp"
#include "numerics/stats/descriptive_stats.hpp"
#include "numerics/stats/rainflow.hpp"
#include "numerics/stats/turning_points.hpp"

namespace {

using Seq = std::vector<float>;
using Counter = void (*)(const float*, int, float*, int&);

Seq count_with(Counter f, const Seq& x) {
  Seq r(x.size() + 1, -99.0f);
  int nc = -1;
  f(x.data(), static_cast<int>(x.size()), r.data(), nc);
  r.resize(static_cast<size_t>(nc));
  return r;
}

Seq count_method(int method, const Seq& x) {
  Seq r(x.size() + 1, -99.0f);
  int nc = -1;
  CYCLE_COUNT_METHOD(method, x.data(), static_cast<int>(x.size()), r.data(), nc);
  r.resize(static_cast<size_t>(nc));
  return r;
}

struct MethodCase {
  std::string name;
  Seq x;
  Seq m1, m2, m3;  // expected ranges of methods 1, 2 and 3
};

// Histories with known counts. The first is the example history of ASTM E1049 (its
// simplified count for a repeating history gives one full cycle each of 3, 4, 7 and 9).
const std::vector<MethodCase> kCases = {
    {"astm_e1049", {-2, 1, -3, 5, -1, 3, -4, 4, -2}, {4, 3, 7, 9}, {4, 3, 7, 9}, {4, 3, 7, 9}},
    {"growing", {0, 1, -1, 2, -2, 3, -3}, {1, 3, 5}, {2, 4, 6}, {2, 4, 6}},
    {"decaying", {0, 6, -5, 4, -3, 2, -1}, {2, 7, 11}, {3, 7, 11}, {3, 7, 11}},
    {"four_points", {0, 2, 1, 3}, {1, 3}, {1, 3}, {1, 3}},
    {"five_points", {0, 4, 1, 3, 0}, {2, 4}, {2, 4}, {2, 4}},
    {"repeat", {0, 2, 2, 1, 3}, {0, 1}, {1, 3}, {0, 1}},
    {"constant", {5, 5, 5, 5, 5}, {0, 0}, {}, {0, 0}},
    {"two_left_after_first_pass", {0, 3, 2, 5}, {1, 5}, {1, 5}, {1, 5}},
};

TEST(Rainflow, MethodsCountTheKnownHistories) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(count_with(RAINFLOW_PERIODIC, c.x), c.m1);
    EXPECT_EQ(count_with(RAINFLOW_MOVING_START, c.x), c.m2);
    EXPECT_EQ(count_with(RAINFLOW_FOUR_POINT, c.x), c.m3);
    EXPECT_EQ(count_method(1, c.x), c.m1);
    EXPECT_EQ(count_method(2, c.x), c.m2);
    EXPECT_EQ(count_method(3, c.x), c.m3);
    // Any number other than 1 and 2 means the four-point method.
    EXPECT_EQ(count_method(0, c.x), c.m3);
    EXPECT_EQ(count_method(10, c.x), c.m3);
    EXPECT_EQ(count_method(-1, c.x), c.m3);
  }
}

TEST(Rainflow, ShortSequences) {
  for (int method : {1, 2, 3}) {
    EXPECT_TRUE(count_method(method, {0, 3, 1}).empty());
    EXPECT_TRUE(count_method(method, {0, 3}).empty());
    EXPECT_TRUE(count_method(method, {}).empty());
  }
  // The method routines themselves count three values.
  EXPECT_EQ(count_with(RAINFLOW_PERIODIC, {0, 3, 1}), Seq{3});
  EXPECT_EQ(count_with(RAINFLOW_MOVING_START, {0, 3, 1}), Seq{3});
  EXPECT_TRUE(count_with(RAINFLOW_FOUR_POINT, {0, 3, 1}).empty());
  // No reversal at all.
  EXPECT_EQ(count_with(RAINFLOW_PERIODIC, {1, 2, 3}), Seq{1});
  EXPECT_EQ(count_with(RAINFLOW_MOVING_START, {1, 2, 3}), Seq{2});
  for (Counter f : {RAINFLOW_PERIODIC, RAINFLOW_MOVING_START, RAINFLOW_FOUR_POINT}) {
    EXPECT_TRUE(count_with(f, {1, 2}).empty());
    EXPECT_TRUE(count_with(f, {1}).empty());
    EXPECT_TRUE(count_with(f, {}).empty());
  }
}

TEST(Rainflow, PeriodicRotatesAtTheFirstLargestValue) {
  // Largest value 5 at indices 2 and 6; first and last point of the same kind, so the last
  // is dropped. At index 2 the work sequence is 5,1,3,1,5,0,5 (cycles 2, 4, 5); at
  // index 6 it would be 5,0,5,1,3,1,5 (cycles 5, 2, 4).
  EXPECT_EQ(count_with(RAINFLOW_PERIODIC, {0, 5, 1, 3, 1, 5, 2}), (Seq{2, 4, 5}));
  EXPECT_EQ(count_method(1, {0, 5, 1, 3, 1, 5, 2}), (Seq{2, 4, 5}));
}

TEST(Rainflow, StackPassLeavesTheResidueUncounted) {
  EXPECT_EQ(count_with(RAINFLOW_STACK_PASS, {5, -1, 3, -4, 4, -2, 1, -3, 5}), (Seq{4, 3, 7, 9}));
  EXPECT_EQ(count_with(RAINFLOW_STACK_PASS, {0, 1, -1, 2, -2}), (Seq{1, 3}));
  EXPECT_EQ(count_with(RAINFLOW_STACK_PASS, {0, 4, 1, 3}), Seq{});
  EXPECT_EQ(count_with(RAINFLOW_STACK_PASS, {0, 2, 1, 3}), Seq{1});
}

TEST(Rainflow, FourPointPassInPlace) {
  Seq w = {5, 0, 3, 1, 4, 0, 5};
  Seq r(w.size());
  int n = static_cast<int>(w.size());
  int nc = -1;
  FOUR_POINT_PASS(w.data(), n, r.data(), nc);
  ASSERT_EQ(nc, 2);
  EXPECT_EQ(r[0], 2.0f);
  EXPECT_EQ(r[1], 4.0f);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(Seq(w.begin(), w.begin() + 3), (Seq{5, 0, 5}));
  // Three values: nothing counted, w and n unchanged.
  Seq s = {1, 9, 2};
  n = 3;
  FOUR_POINT_PASS(s.data(), n, r.data(), nc);
  EXPECT_EQ(nc, 0);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(s, (Seq{1, 9, 2}));
}

TEST(Rainflow, FourPointMeans) {
  // First pass: range 4 (mean 1); residue 1,-3,5,-4,4 doubled as 1,-3,5,-4,4,-3,5,-4,4:
  // ranges 7 and 9, both with mean 0.5.
  const Seq x = {1, -3, 5, -1, 3, -4, 4};
  Seq r(x.size()), m(x.size());
  int nc = 0;
  rainflow_four_point_means(x.data(), static_cast<int>(x.size()), r.data(), m.data(), nc);
  ASSERT_EQ(nc, 3);
  EXPECT_EQ(Seq(r.begin(), r.begin() + 3), (Seq{4, 7, 9}));
  EXPECT_EQ(Seq(m.begin(), m.begin() + 3), (Seq{1.0f, 0.5f, 0.5f}));
  // Two values left after the first pass: one more cycle between them.
  const Seq y = {0, 2, 1, 3};
  rainflow_four_point_means(y.data(), 4, r.data(), m.data(), nc);
  ASSERT_EQ(nc, 2);
  EXPECT_EQ(r[0], 1.0f);
  EXPECT_EQ(m[0], 1.5f);
  EXPECT_EQ(r[1], 3.0f);
  EXPECT_EQ(m[1], 1.5f);
}

Seq random_turning_points(std::mt19937& gen, int n, bool integers) {
  std::uniform_real_distribution<float> u(0.0f, 10.0f);
  std::uniform_int_distribution<int> ui(0, 6);
  Seq x;
  float last = 0.0f;
  for (int i = 0; i < n; ++i) {
    float v = integers ? static_cast<float>(ui(gen)) : u(gen);
    // Alternate above and below the previous value (ties allowed for integer draws).
    x.push_back(i % 2 ? last + v : last - v);
    last = x.back();
  }
  return x;
}

TEST(Rainflow, FourPointStackMatchesTheArrayForm) {
  std::mt19937 gen(12345);
  for (int trial = 0; trial < 3000; ++trial) {
    const int n = 4 + trial % 60;
    const Seq x = random_turning_points(gen, n, trial % 3 == 0);
    const Seq before = x;
    ASSERT_EQ(count_with(RAINFLOW_FOUR_POINT, x), literal::four_point(x)) << "trial " << trial;
    ASSERT_EQ(x, before) << "the count changed its input, trial " << trial;
  }
}

TEST(Rainflow, EveryCycleOfALongHistoryIsCounted) {
  // No fixed stack: a long growing-then-decaying oscillation keeps a deep stack in every
  // method. Each cycle removes two points, so the ranges add up to what closes.
  Seq x;
  const int half = 20000;
  for (int i = 1; i <= half; ++i) x.push_back(i % 2 ? float(i) : -float(i));
  for (int i = half - 1; i >= 1; --i) x.push_back(i % 2 ? float(i) : -float(i));
  for (int method : {1, 2, 3}) {
    const Seq r = count_method(method, x);
    EXPECT_GE(r.size(), size_t(half - 2)) << method;
    EXPECT_LE(r.size(), x.size()) << method;
  }
  EXPECT_EQ(count_method(2, x), count_method(3, x));
}

}  // namespace

namespace {

TEST(Rainflow, MovingStartAndFourPointAgreeOnAlternatingSequences) {
  // Without repeated values the two methods that count the residue as a repeating history
  // close the same cycles in the same order.
  std::mt19937 gen(777);
  std::uniform_real_distribution<float> u(0.01f, 10.0f);
  for (int trial = 0; trial < 2000; ++trial) {
    const int n = 4 + trial % 40;
    Seq x;
    float last = 0.0f;
    for (int i = 0; i < n; ++i) {
      x.push_back(i % 2 ? last + u(gen) : last - u(gen));
      last = x.back();
    }
    ASSERT_EQ(count_method(2, x), count_method(3, x)) << "trial " << trial;
  }
}

}  // namespace

namespace {

TEST(Rainflow, DispatcherTestsTheEndSlopesInDouble) {
  // Both ends are valleys, but the REAL product of the end slopes (-1.5e-49) underflows to
  // -0: RAINFLOW_PERIODIC keeps the last point, CYCLE_COUNT_METHOD drops it.
  const Seq x = {-1e-25f, 2e-25f, 0.0f, 3e-25f, -2e-25f};
  const Seq kept = {3e-25f, -2e-25f, -1e-25f, 2e-25f, 0.0f, 3e-25f};  // x(4..5), x(1..4)
  const Seq dropped = {3e-25f, -1e-25f, 2e-25f, 0.0f, 3e-25f};       // x(4..4), x(1..4)
  EXPECT_EQ(count_with(RAINFLOW_PERIODIC, x), count_with(RAINFLOW_STACK_PASS, kept));
  EXPECT_EQ(count_method(1, x), count_with(RAINFLOW_STACK_PASS, dropped));
  EXPECT_NE(count_with(RAINFLOW_STACK_PASS, kept), count_with(RAINFLOW_STACK_PASS, dropped));
}

}  // namespace

namespace {

TEST(Rainflow, PeriodicAndMovingStartFollowTheirStepsOnAnySequence) {
  // Small integers give repeats, points that do not reverse, equal ranges and repeated
  // largest values: the cases where a shortcut would part from the steps.
  std::mt19937 gen(2024);
  std::uniform_int_distribution<int> ui(-4, 4);
  for (int trial = 0; trial < 4000; ++trial) {
    const int n = 3 + trial % 25;
    Seq x;
    for (int i = 0; i < n; ++i) x.push_back(static_cast<float>(ui(gen)));
    ASSERT_EQ(count_with(RAINFLOW_PERIODIC, x), literal::periodic(x)) << "trial " << trial;
    ASSERT_EQ(count_with(RAINFLOW_MOVING_START, x), literal::moving_start(x)) << "trial " << trial;
    ASSERT_EQ(count_with(RAINFLOW_STACK_PASS, x), literal::stack_pass(x)) << "trial " << trial;
  }
}

}  // namespace

namespace {

// The fatigue analysis's count with means, written out in its own form: X, Y, Z around
// A(j), A(j+1), ties counting, the scan restarting at S + 1 after each cycle.
void literal_count_with_means(const Seq& tp, Seq& ranges, Seq& means) {
  ranges.clear();
  means.clear();
  const int nt = static_cast<int>(tp.size());
  if (nt < 4) return;
  auto pass = [&](Seq a1) {  // returns the residue
    auto A = [&](int i) -> float& { return a1[static_cast<size_t>(i - 1)]; };
    const int n = static_cast<int>(a1.size());
    int s = 1, j = 2;
    while (j + 2 <= n) {
      const float x = std::abs(A(j) - A(j - 1)), y = std::abs(A(j + 1) - A(j)),
                  z = std::abs(A(j + 2) - A(j + 1));
      if (x >= y && z >= y) {
        ranges.push_back(y);
        means.push_back((A(j) + A(j + 1)) * 0.5f);
        for (int k = j - 1; k >= s; --k) A(k + 2) = A(k);
        s += 2;
        j = s + 1;
      } else {
        ++j;
      }
    }
    return Seq(a1.begin() + (s - 1), a1.end());
  };
  const Seq r = pass(tp);
  const int m = static_cast<int>(r.size());
  if (m == 2) {
    ranges.push_back(std::abs(r[0] - r[1]));
    means.push_back((r[0] + r[1]) * 0.5f);
    return;
  }
  const float d1 = r[1] - r[0], dm = r[m - 1] - r[m - 2];
  const bool f = (d1 > 0 && r[0] < r[m - 1]) || (d1 < 0 && r[m - 1] < r[0]);
  Seq closed;
  auto add = [&](int from, int to) {
    for (int k = from; k <= to; ++k) closed.push_back(r[static_cast<size_t>(k - 1)]);
  };
  if (d1 * dm < 0) {
    if (f) { add(1, m - 1); add(1, m); } else { add(1, m); add(2, m); }
  } else {
    if (f) { add(1, m); add(1, m); } else { add(1, m - 1); add(2, m); }
  }
  if (closed.size() >= 4) pass(closed);
}

TEST(Rainflow, CountWithMeansMatchesItsStepByStepForm) {
  std::mt19937 gen(99);
  for (int trial = 0; trial < 2000; ++trial) {
    const Seq x = random_turning_points(gen, 4 + trial % 50, trial % 2 == 0);
    Seq want_r, want_m;
    literal_count_with_means(x, want_r, want_m);
    Seq r(x.size()), m(x.size());
    int nc = -1;
    rainflow_four_point_means(x.data(), static_cast<int>(x.size()), r.data(), m.data(), nc);
    r.resize(static_cast<size_t>(nc));
    m.resize(static_cast<size_t>(nc));
    ASSERT_EQ(r, want_r) << "trial " << trial;
    ASSERT_EQ(m, want_m) << "trial " << trial;
  }
}

TEST(Rainflow, CountOfASeriesAsItIsReadEqualsTheCountOfItsTurningPoints) {
  // Series of every length around the chunks of the scan, with repeats and a shifted level;
  // the count of the turning points found first must come out the same, means included.
  std::mt19937 gen(5);
  std::uniform_int_distribution<int> step(-3, 3);
  auto by_array = [](const Seq& x, bool about_mean, Seq& r, Seq& m) {
    Seq tp(x.size() + 1);
    int ntp = 0, nc = 0;
    const int n = static_cast<int>(x.size());
    if (about_mean) {
      TURNING_POINTS_ABOUT_MEAN(x.data(), n, tp.data(), ntp);
    } else {
      TURNING_POINTS(x.data(), n, tp.data(), ntp);
    }
    r.assign(x.size() + 1, 0.0f);
    m.assign(x.size() + 1, 0.0f);
    rainflow_four_point_means(tp.data(), ntp, r.data(), m.data(), nc);
    r.resize(static_cast<size_t>(nc));
    m.resize(static_cast<size_t>(nc));
  };
  for (const int n : {0, 1, 2, 3, 4, 5, 6, 7, 50, 1023, 1024, 1025, 2049, 5000}) {
    for (const bool about_mean : {false, true}) {
      SCOPED_TRACE(std::to_string(n) + (about_mean ? " about the mean" : ""));
      Seq x(static_cast<size_t>(n));
      float v = 0.0f;
      // A drifting walk with repeats, and a growing oscillation for a long residue.
      for (int i = 0; i < n; ++i) x[i] = v += static_cast<float>(step(gen)) + (i % 2 ? 0.001f * i : -0.001f * i);
      Seq want_r, want_m;
      by_array(x, about_mean, want_r, want_m);
      Seq r(x.size() + 1), m(x.size() + 1);
      int nc = -1;
      RAINFLOW_FOUR_POINT_OF_SERIES(x.data(), n, about_mean ? MEAN_R(x.data(), n) : 0.0f, r.data(),
                                    m.data(), nc);
      r.resize(static_cast<size_t>(nc));
      m.resize(static_cast<size_t>(nc));
      ASSERT_EQ(r, want_r);
      ASSERT_EQ(m, want_m);
    }
  }
}

}  // namespace
