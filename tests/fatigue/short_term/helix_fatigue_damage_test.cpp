// The damage of the short-term helix fatigue analysis against Miner's rule worked out by hand,
// and the stress of each stress method checked through relations that any correct stress must
// satisfy (scaling, symmetry), not through the routine's own formulas.
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../../support/file_text.hpp"
#include "bending/kernels/helix_bending_kernels.hpp"
#include "data/bending/helix_ts_stress.hpp"
#include "data/fatigue/fatigue_time_steps.hpp"
#include "fatigue/short_term/helix_fatigue_run.hpp"
#include "short_term_fixture.hpp"

namespace {

class ConstantAmplitude : public ShortTermTest {};

// 30 whole cycles of the Z-curvature 0.5 sin(2 pi t / 10) at 20 steps a cycle on the liner
// (outer radius 0.11, E = 3.0e8): the hot-spot at angle a has the stress range
// 2 x 0.5 x E x 0.11 cos(a), in MPa 33 cos(a) (conversion factor 1.0E-6), times the SCF 1.2.
TEST_F(ConstantAmplitude, DamageIsMinersSumOfTheCyclesByHand) {
  ASSERT_TRUE(read_fatigue(fatigue_data(kLiner, "ZERO\nkz\nZERO\n")));
  const int cycles = 30, n = 20 * cycles + 1;
  const float dt = 0.5f;
  write_global_response("cond", harmonic_response(n, dt, 0.5, 10.0));
  ASSERT_EQ(helix_fatigue("cond"), 0) << printed_text();

  const double duration = (n - 1) * 0.5;
  const double pi = 3.141592653589793;
  ASSERT_EQ(f().NHOT, 8);
  for (int h : {1, 2, 5, 6}) {  // angles 0, 45, 180 and 225 degrees
    const double s = 1.2 * 33.0 * std::fabs(std::cos((h - 1) * pi / 4.0));
    const double rate = cycles / wire_air_cycles(s) / duration;
    EXPECT_NEAR(f().DAMAGE_TABLE[static_cast<size_t>(h - 1)] / (rate * 31536000.0), 1.0, 1.0e-5)
        << "hot-spot " << h;
    EXPECT_NEAR(f().LIFE_TABLE[static_cast<size_t>(h - 1)] * rate * 31536000.0, 1.0, 1.0e-5);
  }
  // The damage file: the counted duration, then per result its identifier and the damage rate
  // and the largest range with the SCF.
  const std::vector<std::string> sfd = file_lines("cond.sfd");
  ASSERT_EQ(sfd.size(), 1u + 2u * 8u);
  EXPECT_EQ(sfd[0], "     300.00000    ");
  EXPECT_EQ(sfd[1], "case1_layer1_hotspot1");
  const double rate = cycles / wire_air_cycles(39.6) / duration;
  float written_rate = 0.0f, written_range = 0.0f;
  ASSERT_EQ(std::sscanf(sfd[2].c_str(), "%f %f", &written_rate, &written_range), 2);
  EXPECT_NEAR(written_rate / rate, 1.0, 1.0e-5);
  EXPECT_NEAR(written_range, 39.6f, 2.0e-5f);
  EXPECT_EQ(FATIGUE_TIME_STEPS, n);
}

// A long window whose hot-spots go in groups of fewer than eight (their stress rows kept to a
// few megabytes), under the interpolated response worked out step by step: the same Miner
// sums for the hot-spots of either group, and no working file.
TEST_F(ConstantAmplitude, HotSpotsInSmallerGroupsOfALongWindow) {
  ASSERT_TRUE(read_fatigue(fatigue_data(kLiner, "ZERO\nkz\nZERO\n",
                                        "AXIS-SYMMETRICAL RESPONSE INTERPOLATION\n10\n")));
  const int cycles = 7500, n = 20 * cycles + 1;
  const int group = HOTSPOT_GROUP_SIZE(n, 8);
  ASSERT_GT(group, 1);
  ASSERT_LT(group, 8);
  write_global_response("cond", harmonic_response(n, 0.5f, 0.5, 10.0));
  ASSERT_EQ(helix_fatigue("cond"), 0) << printed_text();
  const double duration = (n - 1) * 0.5;
  const double pi = 3.141592653589793;
  for (int h : {1, 2, 5, 6, 8}) {  // angles 0, 45, 180, 225 and 315 degrees
    const double s = 1.2 * 33.0 * std::fabs(std::cos((h - 1) * pi / 4.0));
    const double rate = cycles / wire_air_cycles(s) / duration;
    EXPECT_NEAR(f().DAMAGE_TABLE[static_cast<size_t>(h - 1)] / (rate * 31536000.0), 1.0, 1.0e-5)
        << "hot-spot " << h;
  }
  EXPECT_FALSE(std::filesystem::exists("axisymmetrical_response.dat"));
}

// The hot-spots of a group: eight, or as many as there are, while their rows take at most
// 4 MiB; one at least.
TEST(HotspotGroup, RowsOfAGroupWithinTheirBytes) {
  struct Case {
    int nw, nhot, group;
  };
  const Case cases[] = {{41, 8, 8},       {41, 3, 3},        {131072, 8, 8}, {131073, 8, 7},
                        {150001, 8, 6},   {524288, 8, 2},    {524289, 8, 1}, {1000001, 8, 1},
                        {1000001, 1, 1},  {2000000000, 8, 1}, {41, 20, 8}};
  for (const Case& c : cases)
    EXPECT_EQ(HOTSPOT_GROUP_SIZE(c.nw, c.nhot), c.group) << c.nw << " steps, " << c.nhot << " hot-spots";
}

// Under a Y-curvature alone the first hot-spot (angle 0, on the neutral axis) has no stress
// and no cycle: the damage file still begins with the duration of the series, and that
// hot-spot's damage rate is 0 while the one at 90 degrees has its Miner sum.
TEST_F(ConstantAmplitude, AnUncountedFirstResultKeepsTheSeriesDuration) {
  ASSERT_TRUE(read_fatigue(fatigue_data(kLiner, "ky\nZERO\nZERO\n")));
  const int cycles = 30, n = 20 * cycles + 1;
  GlobalResponse r = harmonic_response(n, 0.5f, 0.5, 10.0);
  std::swap(r.series[1], r.series[2]);  // the harmonic about the y-axis
  write_global_response("cond", r);
  ASSERT_EQ(helix_fatigue("cond"), 0) << printed_text();
  const std::vector<std::string> sfd = file_lines("cond.sfd");
  ASSERT_EQ(sfd.size(), 1u + 2u * 8u);
  EXPECT_EQ(sfd[0], "     300.00000    ");
  float rate = -1.0f, range = -1.0f;
  ASSERT_EQ(std::sscanf(sfd[2].c_str(), "%f %f", &rate, &range), 2);
  EXPECT_EQ(rate, 0.0f);
  ASSERT_EQ(std::sscanf(sfd[6].c_str(), "%f %f", &rate, &range), 2);  // hot-spot 3, 90 degrees
  EXPECT_NEAR(rate / (cycles / wire_air_cycles(39.6) / 300.0), 1.0, 1.0e-5);
}

// The same model with the armour layer 2 as a beam layer, whose elements bend.
class HelixModelStress : public ShortTermTest {
 protected:
  std::string model() const override { return fatigue_test_model_with_beam_layer(); }
};

// Under the helix model without friction and at a constant tension, the fatigue stress of a
// hot-spot varies only by the element's bending at that point: its standard deviation must
// be that of the bending stress that the stick/slip kernel gives for the point itself (its
// own combination of the coordinates), whatever the hot-spot's place in the section.
TEST_F(HelixModelStress, EachHotspotTakesTheBendingOfItsOwnPoint) {
  ASSERT_TRUE(read_fatigue(fatigue_data(kArmourWire, "ky\nkz\nte\n",
                                        "HELIX MODEL\n0\nHELIX ELEMENT POSITIONS\n3\n")));
  const int n = 401;
  GlobalResponse r = harmonic_response(n, 0.5f, 0.02, 10.0, 1.0e5, 0.0);
  for (int k = 0; k < n; ++k)  // a curvature whose plane turns
    r.series[1][static_cast<size_t>(k)] = static_cast<float>(0.015 * std::cos(0.37 * k));
  write_global_response("cond", r);
  ASSERT_EQ(helix_fatigue("cond"), 0) << printed_text();

  std::vector<double> k2(n), k3(n), fric(n, 0.0), b1(n), b2(n), sf(n);
  for (int k = 0; k < n; ++k) {
    k2[static_cast<size_t>(k)] = r.series[1][static_cast<size_t>(k)];
    k3[static_cast<size_t>(k)] = r.series[2][static_cast<size_t>(k)];
  }
  ASSERT_EQ(f().NPOS, 3);
  for (int p = 1; p <= 3; ++p) {
    for (int h = 1; h <= f().NHOT; ++h) {
      const size_t i = static_cast<size_t>(h - 1);
      int ierr = 0;
      HELIX_BSTRESS3(n, k2.data(), k3.data(), f().x2[i], f().x3[i],
                     f().hepos[static_cast<size_t>(p - 1)], 2, 1, 0, fric.data(), b1.data(),
                     b2.data(), sf.data(), -1, ierr);
      ASSERT_EQ(ierr, 0);
      double sum = 0.0, sum2 = 0.0;
      for (int k = 0; k < n; ++k) {
        const double s = (b1[static_cast<size_t>(k)] + b2[static_cast<size_t>(k)]) * 1.0e-6;
        sum += s;
        sum2 += s * s;
      }
      const double sd = std::sqrt((sum2 - sum * sum / n) / (n - 1));
      const size_t j = i + static_cast<size_t>(f().NHOT) * static_cast<size_t>(p - 1);
      EXPECT_NEAR(f().STRESS_STDDEV_TABLE[j] / sd, 1.0, 1.0e-4) << "position " << p << " hot-spot " << h;
    }
  }
}

}  // namespace
