// The stick/slip bend of the largest stress of a helix component, on one armour layer (40
// wires 12 x 4 mm at 35 degrees, held by a ring stiffness, pressed by a contact pressure): where
// it lies against the textbook curvature at which an armour wire slips and the friction slope
// of a wire that sticks, and against the largest stress that the helix stress routine gives
// over a ramp of curvature; then the allowable curvature along the bend's lines within a
// curvature step, against the wire's by hand, and the judgement of the interpolated one and
// the levels that resolve the bend, against an armour wire's stress in closed form sampled at
// grids of curvature levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "../../support/armour_layer_model.hpp"
#include "../../support/axisym_model_builder.hpp"
#include "../capacity_test_folder.hpp"
#include "capacity/tabulation/helix_stress.hpp"
#include "capacity/tabulation/stick_slip_bend.hpp"
#include "capacity/tabulation/tabulation_tables.hpp"

namespace {

constexpr double kPi = std::numbers::pi;
using namespace armour;
constexpr double kTension = 2.0e5;
constexpr double kRadius = kInner + kThick / 2;  // pitch radius of the wire

// An armour wire whose friction over the arc from the neutral point, mu p w R psi / sin(alpha)
// per face, holds it until its stick stress E R cos^2(alpha) sin(psi) kappa reaches it: the
// curvature at which the wire at psi slips, with the friction limit's arc capped at `cap`.
double textbook_slip(double psi, double cap = kPi / 2) {
  const double arc = std::min(std::min(std::fmod(psi, kPi), kPi - std::fmod(psi, kPi)), cap);
  const double holding = friction() * kRadius * arc / (kArea * std::sin(kAlpha));
  const double stick_per_curvature = kE * kRadius * std::pow(std::cos(kAlpha), 2) * std::sin(psi);
  return holding / stick_per_curvature;
}

class StickSlipBendTest : public CapacityTestFolder {
 protected:
  void SetUp() override {
    CapacityTestFolder::SetUp();
    ModelBuilder m;
    layers(m, wire(m));
    ASSERT_LE(run_axisym(1, kTension, 0.0, 0, 1).status, 1);
    new_listing();
  }
  // The largest stress of the wire over the curvature levels, at npos positions.
  static std::vector<double> largest_stress(const std::vector<double>& levels, int npos) {
    const size_t n = levels.size();
    std::vector<double> smax(n), vmmax(n), util(n), savm(n), sfpos(static_cast<size_t>(npos)),
        hpos(sfpos.size()), rcf(static_cast<size_t>(MODEL_SCALARS.nlay)),
        xaxi(static_cast<size_t>(AXISYM_MODEL.NDOF));
    int ipipe = 0, icap = 0, ierr = 9;
    double axfe = 0, saxi = 0, sbaxi = 0, fric = 0, cslip = 0;
    HELIX_STRESS(1, 1, kTension, levels.data(), 0.0, static_cast<int>(n), npos, smax.data(),
                 sfpos.data(), hpos.data(), ipipe, vmmax.data(), axfe, saxi, sbaxi, fric, cslip,
                 icap, util.data(), savm.data(), rcf.data(), xaxi.data(), kListing, ierr);
    EXPECT_EQ(ierr, HELIX_STRESS_OK);
    return smax;
  }
};

TEST_F(StickSlipBendTest, TheBendIsWhereTheWireFarthestFromTheNeutralAxisSlips) {
  struct Case {
    const char* what;
    int npos;
    bool capped;    // layer 1 a contact layer of three elements (FRICTION_CAP_FLAG)
    double psi;     // the position farthest from the neutral axis; 0: no bend
    double q;       // the available friction
  };
  const Case cases[] = {
      {"nine positions: a quarter turn among them", 9, false, kPi / 2, friction()},
      {"seventeen positions", 17, false, kPi / 2, friction()},
      {"four positions: a third of a turn the farthest", 4, false, 2 * kPi / 3, friction()},
      {"the friction of layer 1 capped at pi/3", 9, true, kPi / 2, friction()},
      {"three positions, all on the neutral axis", 3, false, 0.0, friction()},
      {"no friction", 9, false, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MODEL_SCALARS.FRICTION_CAP_FLAG = c.capped ? 1 : 0;
    const StickSlipBend bend = MOST_STRESSED_ELEMENT_BEND(1, 1, c.npos, c.q);
    if (c.psi == 0.0) {
      EXPECT_EQ(bend.slope_drop, 0.0);
      continue;
    }
    const double slip = textbook_slip(c.psi, c.capped ? kPi / 3 : kPi / 2);
    EXPECT_NEAR(bend.curvature, slip, 1e-6 * slip);
    const double slope = kE * kRadius * std::pow(std::cos(kAlpha), 2) * std::sin(c.psi);
    EXPECT_NEAR(bend.slope_drop, slope, 1e-6 * slope);
  }
}

// The largest stress that the helix stress gives at nine positions rises along one line up to
// the bend and along another beyond it: the two meet at the bend, and the second is flatter by
// the bend's slope drop.
TEST_F(StickSlipBendTest, TheLargestStressOfTheHelixStressBendsThereByTheSlopeDrop) {
  for (const bool capped : {false, true}) {
    SCOPED_TRACE(capped ? "capped" : "not capped");
    MODEL_SCALARS.FRICTION_CAP_FLAG = capped ? 1 : 0;
    const StickSlipBend bend = MOST_STRESSED_ELEMENT_BEND(1, 1, 9, friction());
    const double k = bend.curvature;
    const std::vector<double> levels = {0.25 * k, 0.75 * k, 1.25 * k, 1.75 * k};
    const std::vector<double> s = largest_stress(levels, 9);
    const double stick = (s[1] - s[0]) / (0.5 * k), slip = (s[3] - s[2]) / (0.5 * k);
    EXPECT_NEAR(stick - slip, bend.slope_drop, 1e-6 * bend.slope_drop);
    // Where the two lines meet.
    const double meet = (s[2] - s[0] + stick * levels[0] - slip * levels[2]) / (stick - slip);
    EXPECT_NEAR(meet, k, 1e-6 * k);
  }
}

// The allowable curvature along the bend's lines of a step that holds the bend, from the
// helix stress of the armour layer at the step's two levels, against the wire's by hand: its
// largest stress rises by the friction stress E R cos^2(alpha) per unit curvature up to the
// textbook slip curvature and, beside it, by a slope that the stresses past the slip show (in
// this layer the largest stress falls a little past the slip, so every target that a step
// holding the bend reaches lies on the stick line).
TEST_F(StickSlipBendTest, TheAllowableCurvatureAlongTheLinesIsTheWiresByHand) {
  const double k = textbook_slip(kPi / 2);
  const double friction_slope = kE * kRadius * std::pow(std::cos(kAlpha), 2);
  const std::vector<double> past = largest_stress({0.0, 2.0 * k, 3.0 * k}, 9);
  const double slip_slope = (past[2] - past[1]) / k;
  const auto wire = [&](double kappa) {
    return past[0] + slip_slope * kappa + friction_slope * std::min(kappa, k);
  };
  const StickSlipBend bend = MOST_STRESSED_ELEMENT_BEND(1, 1, 9, friction());
  struct Case {
    const char* what;
    std::vector<double> levels;  // in multiples of the slip curvature
    double allowable;            // the wire's, likewise
  };
  const Case cases[] = {
      {"the bend in the first step", {0.0, 4.0, 8.0}, 0.5},
      {"the bend in the first step, the target near it", {0.0, 1.5, 3.0}, 0.95},
      {"the bend in the second step", {0.0, 0.6, 1.8}, 0.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<double> levels;
    for (const double l : c.levels) levels.push_back(l * k);
    const std::vector<double> s = largest_stress(levels, 9);
    const double target = wire(c.allowable * k);
    const int n = static_cast<int>(levels.size());
    double kappa = -1.0;
    INTERPOLATE_COLUMNS_NONNEG(levels.data(), 1, n, s.data(), target, &kappa);
    const BentStep step = ALLOWABLE_CURVATURE_ACROSS_BEND(levels.data(), s.data(), n, target, kappa, bend);
    ASSERT_NE(step.lower, 0) << kappa / k;
    EXPECT_NEAR(step.curvature, c.allowable * k, 1e-6 * k);
    EXPECT_TRUE(GRID_DECIDED(kappa, step.curvature)) << kappa << " " << step.curvature;
  }
}

// An armour wire near its tension limit: an axial stress of 750 MPa, a local bending stress of
// 1.1 GPa per unit curvature, and a friction stress that grows by 14 GPa per unit curvature
// until the wire slips at 0.0214 1/m. Its stress sampled at the curvature levels, the allowable
// curvature interpolated as the tabulation does, and the one along the bend's lines against
// the wire's own (its stress reaching the target on the stick line or beyond the slip).
constexpr double kAxial = 7.5e8, kBending = 1.1e9, kFriction = 1.4e10, kSlip = 0.0214;

double wire(double kappa) { return kAxial + kBending * kappa + kFriction * std::min(kappa, kSlip); }

double wire_allowable(double target) {
  const double at_slip = wire(kSlip);
  return target <= at_slip ? (target - kAxial) / (kBending + kFriction)
                           : kSlip + (target - at_slip) / kBending;
}

// n equidistant levels from first to last and the wire's stresses there.
struct SampledWire {
  std::vector<double> levels, s;
  SampledWire(double first, double last, int n) {
    for (int j = 0; j < n; ++j) {
      levels.push_back(first + j * (last - first) / (n - 1));
      s.push_back(wire(std::fabs(levels.back())));
    }
  }
  double interpolated(double target) const {
    double kappa = -1.0;
    INTERPOLATE_COLUMNS_NONNEG(levels.data(), 1, static_cast<int>(levels.size()), s.data(), target,
                               &kappa);
    return kappa;
  }
};

TEST(StickSlipChord, TheCurvatureAlongTheLinesIsTheWiresAndJudgesTheInterpolatedOne) {
  const StickSlipBend bend{kSlip, kFriction};
  struct Case {
    const char* what;
    double first, last;
    int n;
    double target;
    int lower;     // the step expected (its lower level); 0: none
    bool decided;  // the interpolated curvature off the wire's by more than 5 % of it
  };
  const Case cases[] = {
      {"11 levels to 1.0: the target reached before the slip", 0.0, 1.0, 11, 9.0e8, 1, true},
      {"11 levels to 1.0: the target reached well past the slip", 0.0, 1.0, 11, wire(0.06), 1, true},
      {"101 levels: the bend in the step, the target at it", 0.0, 1.0, 101, wire(kSlip), 3, true},
      {"101 levels: the bend in the step, the target near its lower level", 0.0, 1.0, 101,
       wire(0.0201), 3, false},
      {"101 levels: the bend in the step, the target near its upper level", 0.0, 1.0, 101,
       wire(0.028), 3, false},
      {"51 levels: the target past the bend in its step", 0.0, 1.0, 51, wire(0.03), 2, true},
      {"levels from 0.01: the slip within the first step", 0.01, 1.01, 11, 9.5e8, 1, true},
      {"101 levels to 1.0: a step that sticks throughout", 0.0, 1.0, 101, 9.0e8, 0, false},
      {"101 levels to 1.0: a step that slips throughout", 0.0, 1.0, 101, wire(0.045), 0, false},
      {"levels through zero", -0.5, 0.5, 11, 9.0e8, 0, false},
      {"a target at a level", 0.0, 1.0, 11, wire(0.1), 0, false},
      {"a target beyond the last level", 0.0, 1.0, 11, wire(2.0), 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SampledWire sampled(c.first, c.last, c.n);
    const double kappa = sampled.interpolated(c.target);
    const BentStep step = ALLOWABLE_CURVATURE_ACROSS_BEND(
        sampled.levels.data(), sampled.s.data(), c.n, c.target, kappa, bend);
    EXPECT_EQ(step.lower, c.lower);
    if (c.lower == 0) continue;
    EXPECT_NEAR(step.curvature, wire_allowable(c.target), 1e-9);
    EXPECT_EQ(GRID_DECIDED(kappa, step.curvature), c.decided) << kappa << " " << step.curvature;
  }
}

// The count of equidistant levels that resolves the bend, against the wire sampled at that
// many levels and interpolated as the tabulation does: within 5 % of the wire's allowable
// curvature there and at every larger count up to the tabulation's most, off by more at one
// level fewer.
TEST(StickSlipChord, TheLevelsThatResolveTheBendBringTheInterpolationWithinTheJudgement) {
  const StickSlipBend bend{kSlip, kFriction};
  struct Case {
    const char* what;
    int n;  // the levels that the step is found with
    double target;
  };
  const Case cases[] = {
      {"on the stick line, the bend in the first of 11 steps", 11, 9.0e8},
      {"on the slip line, the bend in the first of 11 steps", 11, wire(0.06)},
      {"at the bend, in the third of 101 steps", 101, wire(kSlip)},
      {"just past the bend, in the second of 51 steps", 51, wire(0.022)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SampledWire coarse(0.0, 1.0, c.n);
    const double kappa = coarse.interpolated(c.target);
    const BentStep step = ALLOWABLE_CURVATURE_ACROSS_BEND(
        coarse.levels.data(), coarse.s.data(), c.n, c.target, kappa, bend);
    ASSERT_NE(step.lower, 0);
    const double allowable = wire_allowable(c.target);
    const int needed = LEVELS_RESOLVING_BEND(0.0, 1.0, step.lines, step.curvature);
    EXPECT_GT(needed, c.n);
    const auto off = [&](int n) {
      return std::fabs(SampledWire(0.0, 1.0, n).interpolated(c.target) - allowable) / allowable;
    };
    EXPECT_GT(off(needed - 1), kGridDecidedDeviation) << needed;
    for (int n = needed; n <= std::max(needed, 2000); ++n)
      ASSERT_LE(off(n), kGridDecidedDeviation) << n << " levels of the " << needed << " needed";
  }
}

}  // namespace
