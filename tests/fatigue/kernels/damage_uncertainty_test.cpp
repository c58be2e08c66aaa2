// The statistical uncertainty of fatigue damage: the sampled damages of every member against
// the mean and standard deviation of the histories they draw, worked out by hand; the
// partitions and diagnostics; the guards; seeds that could stop the random generator.
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../fatigue_test_fixture.hpp"
#include "fatigue/kernels/damage_uncertainty.hpp"
#include "fatigue/kernels/damage_uncertainty_work.hpp"
#include "numerics/kit/interpolation.hpp"
#include "numerics/stats/random_numbers.hpp"

namespace {

using Lines = std::vector<std::string>;
using Member = void (*)(const SnCurve&, int, const float*, const float*, float, float, int, int&,
                        float&, float&);

const float kCurve[] = {1.0e12f, 3.0f, 0.0f};  // N = 1.0E12 S^-3

// E[S^k] for S uniform between a and b.
double uniform_moment(double a, double b, int k) {
  return (std::pow(b, k + 1) - std::pow(a, k + 1)) / ((k + 1) * (b - a));
}

class Uncertainty : public FatigueTest {
 protected:
  void SetUp() override {
    FatigueTest::SetUp();
    screen_.emplace(6);
    reset_ran2_state();
  }
  void TearDown() override {
    screen_.reset();
    FatigueTest::TearDown();
  }
  struct Result {
    float sd = -1, mean = -1;
  };
  Result run(Member f, const std::vector<float>& c, const std::vector<float>& l, int nsample,
             int& seed, float tacc = 1.0f, float t = 1.0f) {
    Result r;
    f(SnCurve{0, 1, kCurve}, static_cast<int>(c.size()), c.data(), l.data(), tacc, t, nsample, seed,
      r.sd, r.mean);
    return r;
  }
  Lines screen_lines() const { return screen_->lines(); }
  std::optional<UnitCapture> screen_;
};

// One class from 10 to 20 with 500 cycles (the others empty): every history is 500 ranges
// uniform in the class, D = sum S^3 / 1.0E12.
const std::vector<float> kOneClassCounts = {0.0f, 500.0f, 0.0f};
const std::vector<float> kOneClassLimits = {0.0f, 10.0f, 20.0f, 30.0f};
const double kOneClassMean = 500 * uniform_moment(10, 20, 3) / 1e12;
const double kOneClassSd =
    std::sqrt(500 * (uniform_moment(10, 20, 6) - std::pow(uniform_moment(10, 20, 3), 2))) / 1e12;

TEST_F(Uncertainty, InterpolatedRangesGiveTheMomentsOfTheirHistory) {
  struct Case {
    const char* name;
    Member f;
    double sd_factor;  // the resampled list adds the spread of the list it is drawn from
  };
  for (const Case& c : {Case{"partitioned", FATIGUE_DAMAGE_UNCERTAINTY, 1.0},
                        Case{"single", DAMAGE_UNCERTAINTY_SINGLE, 1.0},
                        Case{"resample", DAMAGE_UNCERTAINTY_RESAMPLE, std::sqrt(999.0 / 500)}}) {
    SCOPED_TRACE(c.name);
    int seed = 4321;
    const Result r = run(c.f, kOneClassCounts, kOneClassLimits, 2000, seed);
    const double sd = kOneClassSd * c.sd_factor;
    EXPECT_NEAR(r.mean, kOneClassMean, 4 * sd / std::sqrt(2000.0));
    EXPECT_NEAR(r.sd, sd, 0.06 * sd);
  }
}

// Two classes, 10 to 20 with 300 cycles and 20 to 30 with 200: a draw takes the mid-point
// 15 or 25 with the chances 0.6 and 0.4.
const std::vector<float> kTwoClassCounts = {300.0f, 200.0f};
const std::vector<float> kTwoClassLimits = {10.0f, 20.0f, 30.0f};
const double kD15 = 3375 / 1e12, kD25 = 15625 / 1e12;
const double kTwoClassMean = 500 * (0.6 * kD15 + 0.4 * kD25);
const double kTwoClassSd =
    std::sqrt(500 * (0.6 * kD15 * kD15 + 0.4 * kD25 * kD25 - std::pow(0.6 * kD15 + 0.4 * kD25, 2)));

TEST_F(Uncertainty, ClassDrawsGiveTheMomentsOfTheirHistory) {
  for (const auto& [name, f] : {std::pair<const char*, Member>{"groups", DAMAGE_UNCERTAINTY_GROUPS},
                                {"groups in double", DAMAGE_UNCERTAINTY_GROUPS_D},
                                {"adaptive", DAMAGE_UNCERTAINTY_ADAPTIVE},
                                {"bootstrap of classes", DAMAGE_UNCERTAINTY_CLASSES}}) {
    SCOPED_TRACE(name);
    int seed = 77;
    const Result r = run(f, kTwoClassCounts, kTwoClassLimits, 2000, seed);
    EXPECT_NEAR(r.mean, kTwoClassMean, 4 * kTwoClassSd / std::sqrt(2000.0));
    EXPECT_NEAR(r.sd, kTwoClassSd, 0.06 * kTwoClassSd);
  }
}

TEST_F(Uncertainty, WeightedDrawsAddTheirClassDamageTimesItsCount) {
  // Each of 500 draws adds 300 d(15) or 200 d(25) with the chances 0.6 and 0.4.
  const double v15 = 300 * kD15, v25 = 200 * kD25;
  const double mean = 500 * (0.6 * v15 + 0.4 * v25);
  const double sd = std::sqrt(500 * (0.6 * v15 * v15 + 0.4 * v25 * v25 - std::pow(0.6 * v15 + 0.4 * v25, 2)));
  int seed = 12;
  const Result r = run(DAMAGE_UNCERTAINTY_WEIGHTED, kTwoClassCounts, kTwoClassLimits, 2000, seed);
  EXPECT_EQ(seed, 12);  // each sample draws from a seed of its own
  EXPECT_NEAR(r.mean, mean, 4 * sd / std::sqrt(2000.0));
  EXPECT_NEAR(r.sd, sd, 0.06 * sd);
}

TEST_F(Uncertainty, ScalingByTheAnalysedTimeAndTheStressFactor) {
  // Counts per unit time times 2 conditions of 250 s: 500 cycles; limits times 2: ranges from
  // 20 to 40; damages times the accumulation time over the analysed time, 1000 / 500.
  std::vector<float> c = {0.0f, 1.0f, 0.0f}, l = kOneClassLimits;
  int seed = 5;
  float sd, mean;
  SCALE_DAMAGE_UNCERTAINTY(SnCurve{0, 1, kCurve}, 3, c.data(), l.data(), 1000.0f, 2.0f, 2, 250.0f,
                           2000, seed, sd, mean);
  EXPECT_EQ(c, (std::vector<float>{0.0f, 500.0f, 0.0f}));
  EXPECT_EQ(l, (std::vector<float>{0.0f, 20.0f, 40.0f, 60.0f}));
  const double expected_sd = 2 * 8 * kOneClassSd;
  EXPECT_NEAR(mean, 2 * 8 * kOneClassMean, 4 * expected_sd / std::sqrt(2000.0));
  EXPECT_NEAR(sd, expected_sd, 0.06 * expected_sd);
}

TEST_F(Uncertainty, DiagnosticsOfOnePartition) {
  int seed = 3;
  run(FATIGUE_DAMAGE_UNCERTAINTY, kOneClassCounts, kOneClassLimits, 2, seed);
  EXPECT_EQ(screen_lines(), (Lines{" NR=         500", " NPART=           1", " PRNR=   500.000000    ", " ",
                                   " icdf=           1   pcdf=   0.00000000    ",
                                   " icdf=           2   pcdf=   1.00000000    ", " NR=         500"}));
}

TEST_F(Uncertainty, PartitionsOfALargeHistogram) {
  // 1600 cycles, 200 in each of classes 3 to 10; classes 1 and 2 take no part. Partitions
  // close at every second class from the top (a fifth of the 10 classes); the last one, [1, 2]
  // without a class taking part, joins the one above: [9,10], [7,8], [5,6], [1,4].
  std::vector<float> c(10, 200.0f), l;
  c[0] = c[1] = 0.0f;
  for (int j = 0; j <= 10; ++j) l.push_back(10.0f * static_cast<float>(j));
  int seed = 8;
  const Result r = run(FATIGUE_DAMAGE_UNCERTAINTY, c, l, 400, seed);
  const Lines s = screen_lines();
  ASSERT_GE(s.size(), 13u);
  EXPECT_EQ(s[1], " NPART=           4");
  EXPECT_EQ(s[2], " MC=           4");
  EXPECT_EQ(s[3], " PRNR=   400.000000    ");
  EXPECT_EQ(Lines(s.begin() + 8, s.begin() + 13),
            (Lines{" icdf=           1   pcdf=   0.00000000    ", " icdf=           2   pcdf=  0.250000000    ",
                   " icdf=           3   pcdf=  0.500000000    ", " icdf=           4   pcdf=  0.750000000    ",
                   " icdf=           5   pcdf=   1.00000000    "}));
  // The ranges are uniform in each class, 200 cycles each.
  double mean = 0, var = 0;
  for (int j = 3; j <= 10; ++j) {
    const double a = 10.0 * (j - 1), b = 10.0 * j;
    mean += 200 * uniform_moment(a, b, 3) / 1e12;
  }
  for (int j = 3; j <= 10; ++j) {
    const double a = 10.0 * (j - 1), b = 10.0 * j;
    var += uniform_moment(a, b, 6) / 8;
  }
  const double e3 = mean / 1600 * 1e12;
  const double sd = std::sqrt(1600 * (var - e3 * e3)) / 1e12;
  EXPECT_NEAR(r.mean, mean, 4 * sd / std::sqrt(400.0));
}

TEST_F(Uncertainty, NoClassTakingPartDrawsNothing) {
  int seed = 9;
  const Result r = run(FATIGUE_DAMAGE_UNCERTAINTY, {0.1f, 0.2f}, {0.0f, 1.0f, 2.0f}, 5, seed);
  EXPECT_EQ(r.sd, 0.0f);
  EXPECT_EQ(r.mean, 0.0f);
  EXPECT_EQ(screen_lines().back(), " NR=           0");
}

TEST_F(Uncertainty, FewSamplesOrClassesDrawNothing) {
  const std::vector<Member> members = {FATIGUE_DAMAGE_UNCERTAINTY, DAMAGE_UNCERTAINTY_SINGLE,
                                       DAMAGE_UNCERTAINTY_GROUPS,  DAMAGE_UNCERTAINTY_GROUPS_D,
                                       DAMAGE_UNCERTAINTY_ADAPTIVE, DAMAGE_UNCERTAINTY_RESAMPLE,
                                       DAMAGE_UNCERTAINTY_CLASSES, DAMAGE_UNCERTAINTY_WEIGHTED};
  for (const Member f : members) {
    int seed = 1;
    Result r = run(f, kTwoClassCounts, kTwoClassLimits, 1, seed);
    EXPECT_EQ(r.sd, 0.0f);
    EXPECT_EQ(r.mean, -1.0f);  // untouched
    r = run(f, {500.0f}, {10.0f, 20.0f}, 100, seed);
    EXPECT_EQ(r.sd, 0.0f);
    EXPECT_EQ(r.mean, -1.0f);
    EXPECT_EQ(seed, 1);
  }
  EXPECT_TRUE(screen_lines().empty());
  EXPECT_EQ(printed_text(), "");
}

TEST_F(Uncertainty, TheSeedGoesOnFromCallToCall) {
  int seed = 1234, again = 1234;
  const Result first = run(FATIGUE_DAMAGE_UNCERTAINTY, kOneClassCounts, kOneClassLimits, 20, seed);
  const Result second = run(FATIGUE_DAMAGE_UNCERTAINTY, kOneClassCounts, kOneClassLimits, 20, seed);
  EXPECT_NE(first.mean, second.mean);
  const Result repeat = run(FATIGUE_DAMAGE_UNCERTAINTY, kOneClassCounts, kOneClassLimits, 20, again);
  EXPECT_EQ(repeat.mean, first.mean);
  EXPECT_EQ(repeat.sd, first.sd);
}

TEST_F(Uncertainty, NoSeedStopsTheProgram) {
  // A first restart of the run from a seed whose negation is not negative (0, or a negative
  // seed) or beyond the generator's range would stop the program inside the generator.
  for (const int start : {0, -200000, 2147483647}) {
    SCOPED_TRACE(start);
    reset_ran2_state();
    int seed = start;
    const Result r = run(FATIGUE_DAMAGE_UNCERTAINTY, kOneClassCounts, kOneClassLimits, 50, seed);
    EXPECT_GT(r.mean, 0.0f);
    EXPECT_GT(r.sd, 0.0f);
  }
}

TEST_F(Uncertainty, SingleDistributionDiagnostics) {
  UnitCapture unit109(109);
  int seed = 2;
  run(DAMAGE_UNCERTAINTY_SINGLE, kOneClassCounts, kOneClassLimits, 2, seed);
  EXPECT_EQ(screen_lines(), (Lines{" RNR =   500.000000    ", " ARNR=   500.000000    "}));
  EXPECT_EQ(unit109.lines(), (Lines{" icdf=           1   clas=   10.0000000      cdf=   0.00000000    ",
                                    " icdf=           2   clas=   20.0000000      cdf=   1.00000000    "}));
  // One cycle or less in the classes taking part: nothing drawn, the mean untouched.
  const Result r = run(DAMAGE_UNCERTAINTY_SINGLE, {0.4f, 1.0f}, {0.0f, 1.0f, 2.0f}, 5, seed);
  EXPECT_EQ(r.mean, -1.0f);
  EXPECT_EQ(screen_lines().back(), " ARNR=   1.00000000    ");
}

TEST_F(Uncertainty, GroupDiagnosticsOfTheFirstSample) {
  // Ten classes in five groups of two; group 5 holds the two counted classes.
  std::vector<float> c(10, 0.0f), l;
  c[8] = 300.0f;
  c[9] = 200.0f;
  for (int j = 0; j <= 10; ++j) l.push_back(static_cast<float>(j));
  int seed = 6;
  run(DAMAGE_UNCERTAINTY_GROUPS, c, l, 3, seed);
  Lines expected;
  for (int g = 1; g <= 4; ++g) expected.insert(expected.end(), {" ", " PMIN=   0.00000000    "});
  expected.insert(expected.end(),
                  {" ", " PMIN=   200.000000    ",
                   " icdf=           1   clas=   8.00000000      cdf=   0.00000000      no=           0",
                   " icdf=           2   clas=   9.00000000      cdf=   1.50000000      no=           2",
                   " icdf=           3   clas=   10.0000000      cdf=   2.50000000      no=           3"});
  EXPECT_EQ(printed(), expected);
}

// Histograms of nc classes of width 3 from 1: counts per unit time by shape.
std::vector<float> shaped_counts(int shape, int nc) {
  std::vector<float> c(static_cast<size_t>(nc));
  for (int j = 0; j < nc; ++j) {
    const float x = (static_cast<float>(j) + 0.5f) / static_cast<float>(nc);
    float& v = c[static_cast<size_t>(j)];
    switch (shape) {
      case 0: v = 0.0002f * static_cast<float>(nc - j); break;  // falling straight
      case 1: v = 0.05f * std::exp(-6.0f * x); break;             // falling exponentially
      case 2:  // every fifth class and the lowest three too small to take part
        v = (j % 5 == 1 || j < 3) ? 1e-9f : 0.0005f * static_cast<float>(nc - j);
        break;
      default: v = j == 7 ? 0.03f : 0.0f;  // all cycles in one class
    }
  }
  return c;
}

// The sampled damages are those of the draws located by bisection in each partition's
// cumulative distribution, to the bit (recorded from that search): a faster search of the
// same draws keeps them, also in the members that share the distributions.
TEST_F(Uncertainty, SampledDamagesAreKeptToTheBit) {
  const float linear[] = {1e12f, 3.0f, 0.0f};
  const float bilinear[] = {1e12f, 3.0f, 46.4158883f, 2.15443469e15f, 5.0f, 0.0f};
  struct Expected {
    float sd, mean;
    int seed;
  };
  struct Case {
    const char* what;
    int shape, nc;
    bool two_segments;
    int cutoff, nsample, seed;
    Expected scaled, single, groups, adaptive;
  };
  const Case cases[] = {
      {"one partition (674 cycles)", 0, 12, false, 0, 40, 7,
       {0x1.93c906p-12f, 0x1.76e66ep-8f, 621372}, {0x1.acd5acp-12f, 0x1.78e75ap-8f, 248912},
       {0x1.260264p-14f, 0x1.78467ap-8f, 248912}, {0x1.260264p-14f, 0x1.78467ap-8f, 248912}},
      {"six partitions, bi-linear", 1, 50, true, 0, 30, 12345,
       {0x1.8411e8p-5f, 0x1.08cc56p+1f, 134270}, {0x1.8f0132p-5f, 0x1.0cb20ep+1f, 8720},
       {0x1.6aec3ep-7f, 0x1.0776c4p+1f, 228505}, {0x1.6aec3ep-7f, 0x1.0776c4p+1f, 228505}},
      {"classes not taking part, cut-off", 2, 40, true, 1, 30, 99,
       {0x1.62ebf8p-5f, 0x1.cd5b5p+1f, 516079}, {0x1.176106p-4f, 0x1.ce3d4ep+1f, 412839},
       {0x1.082698p-6f, 0x1.d6f012p+1f, 412839}, {0x1.082698p-6f, 0x1.d6f012p+1f, 412839}},
      {"all in one class", 3, 20, false, 0, 30, 2147332758,
       {0x1.53f77ap-14f, 0x1.8a81b8p-6f, 330453}, {0x1.08849p-13f, 0x1.898ec6p-6f, 267528},
       {0.0f, 0x1.88e672p-6f, 267528}, {0.0f, 0x1.88e672p-6f, 267528}},
      {"eight partitions of nine classes", 1, 9, true, 0, 25, 1,
       {0x1.57e9a2p-15f, 0x1.281626p-11f, 38901}, {0x1.beb05p-16f, 0x1.24e836p-11f, 425936},
       {0x1.f3447ap-16f, 0x1.205f3ep-11f, 425936}, {0x1.f3447ap-16f, 0x1.205f3ep-11f, 425936}},
  };
  const auto expect = [](const Expected& e, float sd, float mean, int seed) {
    EXPECT_EQ(sd, e.sd);
    EXPECT_EQ(mean, e.mean);
    EXPECT_EQ(seed, e.seed);
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::vector<float> c = shaped_counts(k.shape, k.nc), l;
    for (int j = 0; j <= k.nc; ++j) l.push_back(3.0f * static_cast<float>(j) + 1.0f);
    const float* table = k.two_segments ? bilinear : linear;
    const int nseg = k.two_segments ? 2 : 1;
    int seed = k.seed;
    float sd = -1, mean = -1;
    SCALE_DAMAGE_UNCERTAINTY(SnCurve{k.cutoff, nseg, table}, k.nc, c.data(), l.data(), 31536000.0f,
                             1.25f, 4, 10800.0f, k.nsample, seed, sd, mean);
    expect(k.scaled, sd, mean, seed);
    const Member members[] = {DAMAGE_UNCERTAINTY_SINGLE, DAMAGE_UNCERTAINTY_GROUPS,
                              DAMAGE_UNCERTAINTY_ADAPTIVE};
    const Expected* expected[] = {&k.single, &k.groups, &k.adaptive};
    for (int m = 0; m < 3; ++m) {
      seed = k.seed;
      members[m](SnCurve{k.cutoff, nseg, table}, k.nc, c.data(), l.data(), 31536000.0f, 43200.0f, 5,
                 seed, sd, mean);
      expect(*expected[m], sd, mean, seed);
    }
  }
}

// The search of the draws finds the index of the bisection: in tables that rise with repeated
// values (a class whose count adds nothing to the rounded running sum), at every value of the
// table, between them and beyond both ends, and in tables of one value or that do not rise.
TEST(UncertaintySearch, FindsWhatTheBisectionFinds) {
  const std::vector<std::vector<float>> tables = {
      {0.0f, 1.0f},
      {0.0f, 0.25f, 0.25f, 0.25f, 0.5f, 1.0f},
      {0.0f, 0.0f, 0.1f, 0.3f, 0.3f, 0.6f, 0.9f, 1.0f, 1.0f},
      {0.5f},
      {0.7f, 0.7f, 0.7f},
      {1.0f, 0.5f, 0.0f},
  };
  for (const std::vector<float>& x : tables) {
    std::vector<float> probes = {-1.0f, 2.0f};
    for (float v : x)
      probes.insert(probes.end(), {v, std::nextafter(v, -9.0f), std::nextafter(v, 9.0f)});
    for (int k = 0; k <= 64; ++k) probes.push_back(static_cast<float>(k) / 64.0f);
    const int n = static_cast<int>(x.size());
    for (float v : probes) {
      int j;
      LOCATE_R(x.data(), n, v, j);
      EXPECT_EQ(uncertainty_detail::located(x.data(), n, v), j) << "n " << n << " v " << v;
    }
  }
}

}  // namespace
