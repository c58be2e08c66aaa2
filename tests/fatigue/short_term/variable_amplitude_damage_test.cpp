// The damage of an irregular stress history through the short-term helix fatigue analysis:
// the rainflow count of the ASTM E1049 example history with Miner's sum over both segments of
// the SN curve, worked out by hand.
#include <cmath>
#include <vector>

#include "short_term_fixture.hpp"

namespace {

class VariableAmplitude : public ShortTermTest {};

// The liner's Z-curvature follows c times the ASTM E1049 example history between two zeros
// that make its ends turning points. Counted as a repeating history it holds one full cycle
// each of 4, 3, 7 and 9 (from -1 to 3, -2 to 1, 4 to -3, -4 to 5). At the hot-spot at angle a
// a unit of curvature is 33 cos(a) MPa (E 3.0e8 times the outer radius 0.11, in MPa), times
// the SCF 1.2: with c = 0.25 the ranges at angle 0 are 39.6, 29.7, 69.3 and 89.1 MPa, on both
// sides of the curve's knee at 52.6 MPa.
TEST_F(VariableAmplitude, DamageIsMinersSumOverTheRainflowCycles) {
  ASSERT_TRUE(read_fatigue(fatigue_data(kLiner, "ZERO\nkz\nZERO\n")));
  const std::vector<float> history = {0, -2, 1, -3, 5, -1, 3, -4, 4, -2, 0};
  const float dt = 0.5f, c = 0.25f;
  GlobalResponse r;
  r.identifiers = {"time", "ky", "kz", "te"};
  r.series.assign(4, std::vector<float>(history.size(), 0.0f));
  r.series[0] = time_axis(history.size(), dt);
  for (size_t k = 0; k < history.size(); ++k) r.series[2][k] = c * history[k];
  write_global_response("cond", r);
  ASSERT_EQ(helix_fatigue("cond"), 0) << printed_text();

  const double duration = (static_cast<double>(history.size()) - 1.0) * dt;
  const double pi = 3.141592653589793;
  for (int h : {1, 2, 3, 5}) {  // angles 0, 45, 90 and 180 degrees
    SCOPED_TRACE(h);
    const double unit = 1.2 * 33.0 * c * std::fabs(std::cos((h - 1) * pi / 4.0));
    double miner = 0.0;
    for (double range : {4.0, 3.0, 7.0, 9.0}) miner += 1.0 / wire_air_cycles(unit * range);
    const double damage = miner / duration * 31536000.0;
    const size_t j = static_cast<size_t>(h - 1);
    if (h == 3) {  // on the neutral axis (up to the single-precision cosine): no damage
      EXPECT_LT(f().DAMAGE_TABLE[j], 1.0e-20f);
      continue;
    }
    EXPECT_NEAR(f().DAMAGE_TABLE[j] / damage, 1.0, 1.0e-5);
    EXPECT_NEAR(f().LIFE_TABLE[j] * damage, 1.0, 1.0e-5);
  }
}

}  // namespace
