// Cycle counting of stress series: the ASTM E1049 example and the edge cases through the whole
// counting path, Miner damage of a sine against its cycles over N(S), the damage of a
// narrow-band Gaussian series against the Rayleigh closed form, and the durations the counts
// report (the real time span, also after the dead band and for series without cycles).
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "fatigue/kernels/cycle_counting.hpp"
#include "fatigue/sn/sn_damage.hpp"

namespace {

using Seq = std::vector<float>;

struct Count {
  int n = 0;  // points left in the series
  Seq ranges, means;
  float duration = -1.0f;
};

Count count(Seq x, float dt = 0.5f, int deadband = 0, int truncation = 0, float threshold = 0.0f) {
  Count c;
  c.n = static_cast<int>(x.size());
  c.ranges.assign(x.size() + 1, -9.0f);
  c.means.assign(x.size() + 1, -9.0f);
  int ncyc = -1;
  COUNT_CYCLES(x.data(), c.n, dt, deadband, truncation, threshold, ncyc, c.ranges.data(),
               c.means.data(), c.duration);
  c.ranges.resize(static_cast<size_t>(ncyc));
  c.means.resize(static_cast<size_t>(ncyc));
  return c;
}

Count count_method(Seq x, int method, float dt = 0.5f, int deadband = 0, int truncation = 0) {
  Count c;
  c.n = static_cast<int>(x.size());
  c.ranges.assign(x.size() + 1, -9.0f);
  int ncyc = -1;
  COUNT_CYCLES_METHOD(x.data(), c.n, dt, method, deadband, truncation, 0.0f, ncyc,
                      c.ranges.data(), c.duration);
  c.ranges.resize(static_cast<size_t>(ncyc));
  return c;
}

TEST(CountCycles, TheAstmE1049ExampleHistory) {
  // The example history -2, 1, -3, 5, -1, 3, -4, 4, -2 between two points that make its ends
  // turning points: counted as a repeating history it holds one full cycle each of 4 (from -1
  // to 3), 3 (-2 to 1), 7 (4 to -3) and 9 (-4 to 5).
  const Count c = count({0, -2, 1, -3, 5, -1, 3, -4, 4, -2, 0});
  EXPECT_EQ(c.ranges, (Seq{4, 3, 7, 9}));
  EXPECT_EQ(c.means, (Seq{1.0f, -0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(c.duration, 5.0f);
  for (const int method : {1, 2, 3}) {
    SCOPED_TRACE(method);
    Seq r = count_method({0, -2, 1, -3, 5, -1, 3, -4, 4, -2, 0}, method).ranges;
    std::sort(r.begin(), r.end());
    EXPECT_EQ(r, (Seq{3, 4, 7, 9}));
  }
}

TEST(CountCycles, EdgeCases) {
  struct Case {
    const char* name;
    Seq x;
    int truncation;
    Seq ranges, means;
    int n;           // points left
    float duration;  // dt 0.5
  };
  const std::vector<Case> cases = {
      {"one point", {3}, 0, {}, {}, 1, 0.0f},
      {"two points", {3, 5}, 0, {}, {}, 2, 0.5f},
      {"constant", {2, 2, 2, 2}, 0, {}, {}, 4, 1.5f},
      {"three turning points", {0, 1, 0, 1, 0}, 0, {}, {}, 5, 2.0f},
      {"residue closed on itself", {0, 1, -3, 5, -1, 3, -4, 4, 0}, 0, {4, 7, 9}, {1, 0.5f, 0.5f}, 9, 4.0f},
      {"two points left after the first pass", {1, 0, 2, 1, 3, 2}, 0, {1, 3}, {1.5f, 1.5f}, 6, 2.5f},
      // Mean 0.6: one up-crossing (0 to 3) leaves one point, nothing counted.
      {"truncated to one up-crossing", {0, 0, 3, 0}, 1, {}, {}, 1, 1.5f},
      // Mean 4.5, crossed only downwards: the first point goes, the rest is counted.
      {"truncated without up-crossing", {8, 9, 7, 8, 1, 2, 0, 1}, 1, {1, 8}, {1.5f, 4}, 7, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Count got = count(c.x, 0.5f, 0, c.truncation);
    EXPECT_EQ(got.ranges, c.ranges);
    EXPECT_EQ(got.means, c.means);
    EXPECT_EQ(got.n, c.n);
    EXPECT_EQ(got.duration, c.duration);
  }
  // A standard deviation equal to the threshold counts nothing; just below it counts.
  const Seq x = {0, 2, 0, 2, 0, 2};
  float sd = std::sqrt(6.0f / 5.0f);
  EXPECT_TRUE(count(x, 0.5f, 0, 0, sd).ranges.empty());
  EXPECT_FALSE(count(x, 0.5f, 0, 0, std::nextafter(sd, 0.0f)).ranges.empty());
}

// A sine of amplitude a, 20 steps a period, each sample held for `repeat` steps; with phase 0
// it is sampled exactly at its peaks, with phase 0.25 (of a step) never on its mean.
Seq sine(int periods, float a, int repeat = 1, double phase = 0.0) {
  Seq x;
  for (int i = 0; i <= 20 * periods; ++i)
    for (int k = 0; k < repeat; ++k)
      x.push_back(a * static_cast<float>(std::sin(2 * M_PI * (i + phase) / 20.0)));
  return x;
}

TEST(CountCycles, MinerDamageOfASineIsItsCyclesOverNOfItsRange) {
  const float table[] = {1.0e12f, 3.0f, 0.0f};
  const Count c = count(sine(50, 40.0f), 0.1f);
  ASSERT_EQ(c.ranges.size(), 50u);
  float d;
  SN_DAMAGE_SUM(SnCurve{0, 1, table}, 50, c.ranges.data(), d);
  // 50 cycles of range 80 on N = 1.0E12 S^-3, over 50 periods of 2 s.
  const double expected = 50 * std::pow(80.0, 3) / 1e12;
  EXPECT_NEAR(d, expected, 1e-5 * expected);
  EXPECT_FLOAT_EQ(c.duration, 100.0f);
  // The damage rate of the series counts the same cycles.
  Seq x = sine(50, 40.0f);
  int n = static_cast<int>(x.size()), ncyc;
  float rate;
  Seq ranges(x.size());
  SERIES_DAMAGE_RATE(x.data(), n, 0.1f, 1.0f, SnCurve{0, 1, table}, 3, 0, 0, 0.0f, rate, ncyc,
                     ranges.data());
  EXPECT_EQ(ncyc, 50);
  EXPECT_NEAR(rate, expected / 100.0, 1e-5 * expected / 100.0);
}

TEST(CountCycles, RangesBetweenUpCrossings) {
  // Method 10 truncates to whole mean-crossing periods: a sine whose mean is up-crossed k times
  // gives k - 2 ranges. Ten periods starting just after an up-crossing hold 9 more, into the
  // points 21, 41, ..., 181; the window runs from point 21 to point 181.
  Seq x;
  for (int i = 0; i < 20 * 10; ++i) x.push_back(static_cast<float>(std::sin(2 * M_PI * (i + 0.5) / 20.0)));
  const Count c = count_method(x, 10, 0.5f);
  ASSERT_EQ(c.ranges.size(), 7u);
  for (const float r : c.ranges) EXPECT_NEAR(r, 2 * std::sin(2 * M_PI * 5.5 / 20), 1e-5);
  EXPECT_EQ(c.n, 161);
  EXPECT_FLOAT_EQ(c.duration, 80.0f);
  EXPECT_TRUE(count_method({1, -1, 1, -1}, 10).ranges.empty());
}

TEST(CountCycles, TheDeadBandKeepsTheRealTimeSpan) {
  // Every sample of the sine held for three steps: the dead band drops the repeats, the
  // counted cycles stay those of the sine and the damage is spread over the whole 3 x 1000
  // steps, not over the 1001 points kept.
  const Seq held = sine(50, 40.0f, 3);
  const Count c = count(held, 0.1f, 1, 0);
  EXPECT_EQ(c.n, 1001);
  EXPECT_EQ(c.ranges.size(), 50u);
  EXPECT_FLOAT_EQ(c.duration, 0.1f * static_cast<float>(held.size() - 1));
  // Truncated as well: the span between the first and the last up-crossing, in the time of the
  // held series, three times that of the sine itself.
  const Count t = count(sine(50, 40.0f, 3, 0.25), 0.1f, 1, 1);
  const Count plain = count(sine(50, 40.0f, 1, 0.25), 0.1f, 0, 1);
  EXPECT_EQ(t.ranges, plain.ranges);
  EXPECT_NEAR(t.duration, 3 * plain.duration, 1e-4f * t.duration);
  // The damage rate too.
  const float table[] = {1.0e12f, 3.0f, 0.0f};
  for (const int method : {3, 10}) {
    SCOPED_TRACE(method);
    Seq a = sine(50, 40.0f), b = held;
    int na = static_cast<int>(a.size()), nb = static_cast<int>(b.size()), ncyc;
    float rate_a, rate_b;
    Seq ranges(b.size());
    SERIES_DAMAGE_RATE(a.data(), na, 0.3f, 1.0f, SnCurve{0, 1, table}, method, 0, 0, 0.0f, rate_a,
                       ncyc, ranges.data());
    SERIES_DAMAGE_RATE(b.data(), nb, 0.1f, 1.0f, SnCurve{0, 1, table}, method, 1, 0, 0.0f, rate_b,
                       ncyc, ranges.data());
    EXPECT_NEAR(rate_b, rate_a, 2e-3 * rate_a);
  }
}

TEST(CountCycles, NarrowBandGaussianDamageMatchesTheRayleighClosedForm) {
  // Sum of 60 waves of random phase with frequencies within 10 % of 1 rad/s, 2^18 steps of
  // 0.2 s: a narrow-band Gaussian series. Its ranges are twice Rayleigh amplitudes, so the
  // damage rate on N = a S^-m is nu0 (2 sqrt(2) sigma)^m Gamma(1 + m/2) / a, nu0 its mean
  // up-crossing rate, sigma its standard deviation. About 8 000 cycles, whose envelope
  // decorrelates over some 30 s: a scatter of a few per cent.
  constexpr int kN = 1 << 18, kWaves = 60;
  constexpr double dt = 0.2;
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  std::vector<double> re(kWaves), im(kWaves), cw(kWaves), sw(kWaves);
  for (int k = 0; k < kWaves; ++k) {
    const double w = 0.9 + 0.2 * u(gen), phase = 2 * M_PI * u(gen);
    re[k] = std::cos(phase);
    im[k] = std::sin(phase);
    cw[k] = std::cos(w * dt);
    sw[k] = std::sin(w * dt);
  }
  Seq x(kN);
  const double amplitude = std::sqrt(2.0 / kWaves) * 50.0;
  for (int i = 0; i < kN; ++i) {
    double s = 0.0;
    for (int k = 0; k < kWaves; ++k) {
      s += re[k];
      const double r = re[k] * cw[k] - im[k] * sw[k];
      im[k] = re[k] * sw[k] + im[k] * cw[k];
      re[k] = r;
    }
    x[i] = static_cast<float>(amplitude * s);
  }
  double sum = 0, sum2 = 0;
  for (const float v : x) sum += v;
  const double mean = sum / kN;
  for (const float v : x) sum2 += (v - mean) * (v - mean);
  const double sigma = std::sqrt(sum2 / (kN - 1));
  int up = 0;
  for (int i = 0; i + 1 < kN; ++i) up += x[i] < mean && x[i + 1] > mean;
  const double nu0 = up / ((kN - 1) * dt);

  const float table[] = {1.0e12f, 3.0f, 0.0f};
  int n = kN, ncyc;
  float duration;
  Seq ranges(kN);
  COUNT_CYCLES_METHOD(x.data(), n, static_cast<float>(dt), 3, 0, 0, 0.0f, ncyc, ranges.data(), duration);
  float d;
  SN_DAMAGE_SUM(SnCurve{0, 1, table}, ncyc, ranges.data(), d);
  const double rate = d / duration;
  const double rayleigh = nu0 * std::pow(2 * std::sqrt(2.0) * sigma, 3) * std::tgamma(2.5) / 1e12;
  EXPECT_NEAR(rate, rayleigh, 0.08 * rayleigh);
  EXPECT_NEAR(ncyc, nu0 * kN * dt, 0.05 * nu0 * kN * dt);
}

}  // namespace
