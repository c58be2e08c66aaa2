// Miner damage on SN curves, against the cycles to failure N = a S^-m of each segment worked
// out by hand: one range, a set of ranges, resampled sets, and series that count themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "fatigue/sn/sn_damage.hpp"
#include "numerics/stats/random_numbers.hpp"

namespace {

using Table = std::vector<float>;

struct Curve {
  int cutoff;
  Table table;  // (a, m, S) per segment
  int nseg() const { return static_cast<int>(table.size() / 3); }
  SnCurve sn() const { return {cutoff, nseg(), table.data()}; }
};

// The bi-linear curve with log10 a1 = 12, m1 = 3, the change of slope at N = 1.0E7 cycles
// and m2 = 5: the knee Sn = (a1 / N)^(1/3), a2 = N Sn^5 (both segments give N at the knee).
const double kKnee = std::cbrt(1.0e12 / 1.0e7);
const double kA2 = 1.0e7 * std::pow(kKnee, 5.0);

double cycles(double a, double m, double s) { return a * std::pow(s, -m); }

TEST(SnCycleDamage, EachRangeTakesTheSegmentAboveItsLimit) {
  const Curve linear{0, {1.0e12f, 3.0f, 0.0f}};
  const Curve cut_at_knee{1, {1.0e12f, 3.0f, static_cast<float>(kKnee)}};
  const Curve limit_only{0, cut_at_knee.table};
  // Two segments that do not meet at their limit 50, so the side taken shows.
  const Curve step{0, {1.0e12f, 3.0f, 50.0f, 1.0e20f, 8.0f, 0.0f}};
  const Curve step_cut{1, step.table};
  const Curve three{0, {1.0e12f, 3.0f, 100.0f, 1.0e14f, 4.0f, 10.0f, 1.0e16f, 6.0f, 0.0f}};
  const Curve three_cut{1, three.table};
  struct Case {
    const char* name;
    const Curve& curve;
    float s;
    double damage;  // 1/N by hand; 0 for no damage
  };
  const Case cases[] = {
      {"linear", linear, 100.0f, 1.0e-6},
      {"linear at zero", linear, 0.0f, 0.0},
      {"cut off just below", cut_at_knee, 46.41f, 0.0},
      {"cut off just above", cut_at_knee, 46.42f, 1.0 / cycles(1e12, 3, 46.42f)},
      {"cut off at the limit", cut_at_knee, static_cast<float>(kKnee), 1.0e-7},
      {"one segment without cut-off ignores ranges below its limit",
       limit_only, 46.41f, 0.0},
      {"upper segment", step, 100.0f, 1.0e-6},
      {"at the limit: segment above", step, 50.0f, 1.0 / cycles(1e12, 3, 50)},
      {"below the limit: last segment", step, 49.99f, 1.0 / cycles(1e20, 8, 49.99f)},
      {"below the limit with cut-off", step_cut, 49.99f, 0.0},
      {"three: top", three, 150.0f, 1.0 / cycles(1e12, 3, 150)},
      {"three: first limit", three, 100.0f, 1.0e-6},
      {"three: middle", three, 50.0f, 1.0 / cycles(1e14, 4, 50)},
      {"three: second limit", three, 10.0f, 1.0e-10},
      {"three: last", three, 5.0f, 1.0 / cycles(1e16, 6, 5)},
      {"three: last cut off", three_cut, 5.0f, 0.0},
      {"three: middle with cut-off", three_cut, 50.0f, 1.0 / cycles(1e14, 4, 50)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float d = SN_CYCLE_DAMAGE(c.curve.sn(), c.s);
    if (c.damage == 0.0) {
      EXPECT_EQ(d, 0.0f);
    } else {
      EXPECT_NEAR(d, c.damage, 2e-6 * c.damage);
    }
  }
}

// A load history as counted cycles: range and number of cycles.
struct Block {
  float s;
  int n;
};

float damage_sum(const Curve& c, const std::vector<Block>& history) {
  std::vector<float> ranges;
  for (const Block& b : history) ranges.insert(ranges.end(), static_cast<size_t>(b.n), b.s);
  float d = -1.0f;
  SN_DAMAGE_SUM(c.sn(), static_cast<int>(ranges.size()), ranges.data(), d);
  return d;
}

TEST(SnDamageSum, MinersRuleByHand) {
  const float knee = static_cast<float>(kKnee);
  const Curve linear{0, {1.0e12f, 3.0f, 0.0f}};
  const Curve bilinear{0, {1.0e12f, 3.0f, knee, static_cast<float>(kA2), 5.0f, 0.0f}};
  const Curve cutoff{1, {1.0e12f, 3.0f, knee}};
  const Curve bilinear_cutoff{1, bilinear.table};
  const std::vector<Block> history = {{100.0f, 1000}, {knee, 10}, {10.0f, 10000}, {0.0f, 5}};
  // sum n_i / N_i, N_i from the segment each range falls in.
  const double n100 = 1.0e6, n_knee = 1.0e7, n10_linear = 1.0e9, n10_lower = cycles(kA2, 5, 10);
  struct Case {
    const char* name;
    const Curve& curve;
    double expected;
  };
  const Case cases[] = {
      {"linear", linear, 1000 / n100 + 10 / n_knee + 10000 / n10_linear},
      {"bi-linear", bilinear, 1000 / n100 + 10 / n_knee + 10000 / n10_lower},
      {"cut-off", cutoff, 1000 / n100 + 10 / n_knee},
      {"bi-linear cut off below the knee", bilinear_cutoff, 1000 / n100 + 10 / n_knee},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(damage_sum(c.curve, history), c.expected, 2e-6 * c.expected);
  }
  EXPECT_EQ(damage_sum(bilinear, {}), 0.0f);
  EXPECT_EQ(damage_sum(cutoff, {{10.0f, 100}}), 0.0f);
}

TEST(SnDamageSum, EqualsTheSumOfTheCycleDamagesToRounding) {
  const Curve three{0, {1.0e12f, 3.0f, 100.0f, 1.0e14f, 4.0f, 10.0f, 1.0e16f, 6.0f, 0.0f}};
  std::vector<float> ranges;
  double sum = 0.0;
  for (int i = 0; i < 500; ++i) {
    const float s = 0.37f * static_cast<float>(i);
    ranges.push_back(s);
    sum += SN_CYCLE_DAMAGE(three.sn(), s);
  }
  float d;
  SN_DAMAGE_SUM(three.sn(), 500, ranges.data(), d);
  EXPECT_NEAR(d, sum, 1e-5 * sum);
}

TEST(SnDamageSum, WholeSlopesStayWithinTheToleranceOfRealPowers) {
  // The sum of REAL powers per segment, in DOUBLE, divided once by a: the reference for the
  // powers that whole slopes multiply out in DOUBLE.
  std::mt19937 gen(3);
  std::uniform_real_distribution<float> u(0.0f, 300.0f);
  std::vector<float> ranges(20000);
  for (float& s : ranges) s = u(gen);
  for (const float m2 : {5.0f, 4.5f, 16.0f}) {
    SCOPED_TRACE(m2);
    const float table[] = {1.0e12f, 3.0f, 100.0f, 1.0e14f, m2, 0.0f};
    double p1 = 0, p2 = 0;
    for (const float s : ranges) {
      if (s >= 100.0f) {
        p1 += std::pow(s, 3.0f);
      } else {
        p2 += std::pow(s, m2);
      }
    }
    const double reference = p1 / 1.0e12 + p2 / 1.0e14;
    float d;
    SN_DAMAGE_SUM(SnCurve{0, 2, table}, 20000, ranges.data(), d);
    EXPECT_NEAR(d, reference, 1e-7 * reference);
  }
}

class ResampledDamage : public ::testing::Test {
 protected:
  void SetUp() override { reset_ran2_state(); }
  const Table table_ = {1.0e12f, 3.0f, 0.0f};
  void stats(const std::vector<float>& r, int nresample, int offset, float& sd, float& mean) {
    RESAMPLED_DAMAGE_STATISTICS(SnCurve{0, 1, table_.data()}, static_cast<int>(r.size()), r.data(),
                                2.0f, 100.0f, nresample, offset, sd, mean);
  }
};

TEST_F(ResampledDamage, MatchesTheBootstrapMomentsOfTheMinerSum) {
  // 40 ranges: 30 of 10 and 10 of 20. A resample's Miner sum is the sum of 40 independent
  // draws of one cycle's damage d: its mean is 40 E[d] = the set's own damage, its variance
  // 40 Var[d]. Each is scaled by t / ((n - 1) tc) = 100 / (39 x 2).
  std::vector<float> r(30, 10.0f);
  r.insert(r.end(), 10, 20.0f);
  const double d10 = 1e3 / 1e12, d20 = 8e3 / 1e12;
  const double e = 0.75 * d10 + 0.25 * d20;
  const double var = 0.75 * d10 * d10 + 0.25 * d20 * d20 - e * e;
  const double scale = 100.0 / (39 * 2.0);
  const double mean_expected = scale * 40 * e, sd_expected = scale * std::sqrt(40 * var);
  float sd, mean;
  stats(r, 4000, 17, sd, mean);
  // Scatter of the estimates over 4000 samples: about 1.6% of sd_expected for the mean, 1.1%
  // for sd itself.
  EXPECT_NEAR(mean, mean_expected, 4 * sd_expected / std::sqrt(4000.0));
  EXPECT_NEAR(sd, sd_expected, 0.05 * sd_expected);
}

TEST_F(ResampledDamage, TheSeedOffsetFixesTheResamples) {
  std::vector<float> r;
  for (int i = 1; i <= 25; ++i) r.push_back(static_cast<float>((i * 37) % 50));
  float sd1, mean1, sd2, mean2, sd3, mean3;
  stats(r, 50, 5, sd1, mean1);
  int other_seed = -99;
  RANDOM_BETWEEN_R(0.0f, 1.0f, 1, other_seed);  // draws in between
  stats(r, 50, 5, sd2, mean2);
  EXPECT_EQ(sd1, sd2);
  EXPECT_EQ(mean1, mean2);
  stats(r, 50, 6, sd3, mean3);
  EXPECT_NE(mean1, mean3);
}

TEST_F(ResampledDamage, NothingToDrawGivesZeros) {
  float sd = 9, mean = 9;
  stats({10.0f, 20.0f, 30.0f}, 1, 3, sd, mean);  // one resample has no spread
  EXPECT_EQ(sd, 0.0f);
  EXPECT_EQ(mean, 0.0f);
  sd = mean = 9;
  stats({10.0f}, 100, 3, sd, mean);  // one range: (n - 1) tc = 0
  EXPECT_EQ(sd, 0.0f);
  EXPECT_EQ(mean, 0.0f);
}

class SeriesDamage : public ::testing::Test {
 protected:
  const Table table_ = {1.0e12f, 3.0f, 0.0f};
  float peaks(const std::vector<float>& x, float dt, float factor, int& nr, std::vector<float>& saved) {
    float d = -1;
    saved.assign(x.size(), -1.0f);
    SERIES_DAMAGE_PEAKS(x.data(), static_cast<int>(x.size()), dt, SnCurve{0, 1, table_.data()},
                        factor, 3, d, nr, 1, saved.data());
    return d;
  }
};

TEST_F(SeriesDamage, PeaksOfFewTurningPoints) {
  int nr;
  std::vector<float> saved;
  // Turning points about the mean 0: 5 and -5, one range of 10 over 3 time steps.
  float d = peaks({0, 5, -5, 0}, 0.5f, 1.0f, nr, saved);
  EXPECT_EQ(nr, 1);
  EXPECT_EQ(saved[0], 10.0f);
  EXPECT_NEAR(d, 1e3 / 1e12 / 1.5, 1e-6 * d);
  // One turning point, 4 above the mean 0.8 of the series: half of a range of 6.4 (twice its
  // distance from the mean, not from the mean once more).
  d = peaks({0, 0, 4, 0, 0}, 1.0f, 2.0f, nr, saved);
  EXPECT_EQ(nr, 1);
  EXPECT_FLOAT_EQ(saved[0], 6.4f);
  EXPECT_NEAR(d, std::pow(12.8, 3) / 1e12 / 4, 1e-5 * d);
  // Three turning points: two ranges.
  d = peaks({0, 3, -1, 2, 0}, 1.0f, 1.0f, nr, saved);
  EXPECT_EQ(nr, 2);
  EXPECT_FLOAT_EQ(saved[0], 4.0f);
  EXPECT_FLOAT_EQ(saved[1], 3.0f);
  EXPECT_EQ(peaks({1, 1, 1}, 1.0f, 1.0f, nr, saved), 0.0f);
  EXPECT_EQ(nr, 0);
}

TEST_F(SeriesDamage, PeaksOfALongerHistoryAreRainflowCounted) {
  // The ASTM E1049 history: its interior turning points 1, -3, 5, -1, 3, -4, 4 counted by the
  // four-point method with the residue closed on itself give 4, 7 and 9.
  int nr;
  std::vector<float> saved;
  const float d = peaks({-2, 1, -3, 5, -1, 3, -4, 4, -2}, 0.25f, 1.0f, nr, saved);
  ASSERT_EQ(nr, 3);
  EXPECT_EQ(saved[0], 4.0f);
  EXPECT_EQ(saved[1], 7.0f);
  EXPECT_EQ(saved[2], 9.0f);
  const double sum = (64 + 343 + 729) / 1e12;
  EXPECT_NEAR(d, sum / 2.0, 1e-5 * d);
}

TEST_F(SeriesDamage, RangesBetweenUpCrossingsOfTheMean) {
  // Mean 0, up-crossings at points 2, 4 and 6: two ranges of 2 over (6 - 2 + 1) time steps.
  const std::vector<float> x = {-1, 1, -1, 1, -1, 1};
  float d = -1;
  int nr = -1;
  std::vector<float> saved(6, -1.0f);
  SERIES_DAMAGE_UPCROSSINGS(x.data(), 6, 0.1f, SnCurve{0, 1, table_.data()}, 3.0f, d, nr, 1,
                            saved.data());
  EXPECT_EQ(nr, 2);
  EXPECT_EQ(saved[0], 2.0f);
  EXPECT_EQ(saved[1], 2.0f);
  EXPECT_NEAR(d, 2 * 216.0 / 1e12 / 0.5, 1e-5 * d);
  SERIES_DAMAGE_UPCROSSINGS(x.data(), 3, 0.1f, SnCurve{0, 1, table_.data()}, 3.0f, d, nr, 0,
                            nullptr);
  EXPECT_EQ(d, 0.0f);
  EXPECT_EQ(nr, 0);
}

}  // namespace
