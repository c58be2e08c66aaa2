// Stick/slip friction stress of a helix element against a friction slider (Masing loops),
// the slip onset against the friction limit, and the slip limit against the friction force
// built up along the helix.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../support/friction_slider.hpp"
#include "model/helix_bending_stress.hpp"
#include "model/helix_curvature_angles.hpp"
#include "model/helix_friction_stress.hpp"

namespace {

constexpr double kPi = 3.14159265358979323846;

// An armour wire: lay angle, area, modulus, pitch radius, available friction per metre.
struct Wire {
  double alpha = 0.6;
  double area = 1e-4;
  double modulus = 2.0e11;
  double radius = 0.1;
  double friction = 1000.0;
};

// Friction force limit of the wire at position phi from the neutral axis: the friction
// per metre times the helix length from the nearer neutral point, R phi / sin(alpha).
double friction_limit(const Wire& w, double phi) {
  const double from_neutral = std::min({std::fmod(phi, kPi), kPi - std::fmod(phi, kPi)});
  return w.friction * w.radius * from_neutral / std::sin(w.alpha);
}

// Stick force per unit curvature at position phi: the axial strain -kappa R sin(phi) of the
// bent section, turned into the wire direction by cos^2(alpha).
double stick_per_curvature(const Wire& w, double phi) {
  return -w.area * w.modulus * std::cos(w.alpha) * std::cos(w.alpha) * w.radius * std::sin(phi);
}

struct SliderCase {
  const char* name;
  std::vector<double> stick;  // stick force of each step, in units of the slip limit
};

TEST(HelixFrictionStress, FollowsTheFrictionSliderThroughMasingLoops) {
  const std::vector<SliderCase> cases = {
      {"never slips", {0.2, 0.5, 0.9, 0.4, -0.3, -0.95, 0.0}},
      {"slips and turns back in small steps",
       {0.5, 1.0, 1.5, 2.0, 1.5, 1.0, 0.5, 0.0, -0.5, -1.0, -0.5, 0.0, 0.5}},
      {"turns back across the reference in one step", {1.2, -0.3, -0.5, 0.0}},
      {"turns back by more than twice the limit", {1.5, -1.2, -0.4, 1.9}},
      {"slips on the negative side first", {-0.6, -1.4, -1.1, -0.2, 0.9, 1.3, 0.6}},
      {"repeated cycles", {0.75, 1.5, 2.25, 1.5, 0.75, 0.0, -0.75, -1.5, -2.25, -1.5, -0.75,
                           0.0, 0.75, 1.5, 2.25, 1.5, 0.75}},
  };
  const Wire w;
  const double psi0 = 4.0;  // tension side of the 2-axis curvature, 0.86 rad from neutral
  const double limit = friction_limit(w, psi0);
  const double per_curvature = stick_per_curvature(w, psi0);
  for (const SliderCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = static_cast<int>(c.stick.size());
    std::vector<double> k1(n), k2(n, 0.0), q(n, w.friction), sf(n);
    for (int i = 0; i < n; ++i) k1[i] = c.stick[i] * limit / per_curvature;
    HELIX_FRICTION_STRESS(n, k1.data(), k2.data(), q.data(), w.alpha, w.area, w.modulus,
                          w.radius, psi0, sf.data());
    const std::vector<double> expected = friction_slider(c.stick);
    for (int i = 0; i < n; ++i)
      EXPECT_NEAR(sf[i], expected[i] * limit / w.area, 1e-6 * limit / w.area) << "step " << i + 1;
  }
}

TEST(HelixFrictionStress, NoFrictionGivesNoStress) {
  const Wire w;
  const std::vector<double> k1 = {1e-3, -2e-3, 0.0, 5e-4}, k2 = {1e-3, 0.0, 0.0, -1e-3};
  const std::vector<double> q(4, 0.0);
  std::vector<double> sf(4, -1.0);
  HELIX_FRICTION_STRESS(4, k1.data(), k2.data(), q.data(), w.alpha, w.area, w.modulus, w.radius,
                        1.0, sf.data());
  EXPECT_EQ(sf, std::vector<double>(4, 0.0));
}

TEST(HelixFrictionStress, FirstSlipAtTheNeutralAxisAtTheCriticalCurvature) {
  // Near the neutral axis the stick force grows as sin(phi) and the friction limit as phi:
  // the first element slips there once kappa EA cos^2(alpha) sin(alpha) exceeds Q.
  const Wire w;
  const double critical =
      HELIX_CRITICAL_CURVATURE(w.alpha, w.friction, w.modulus * w.area);
  EXPECT_NEAR(critical,
              w.friction / (w.modulus * w.area * std::sin(w.alpha) * std::pow(std::cos(w.alpha), 2)),
              1e-12 * critical);
  for (double factor : {0.999, 1.001}) {
    SCOPED_TRACE(factor);
    int slipping = 0;
    double widest = 0.0;
    for (int j = 0; j < 720; ++j) {
      const double psi0 = (j + 0.5) * kPi / 360.0;
      const double k1 = factor * critical, k2 = 0.0, q = w.friction;
      double sf = 0.0;
      HELIX_FRICTION_STRESS(1, &k1, &k2, &q, w.alpha, w.area, w.modulus, w.radius, psi0, &sf);
      const double stick = stick_per_curvature(w, psi0) * k1 / w.area;
      if (std::fabs(sf - stick) > 1e-9 * std::fabs(stick)) {
        ++slipping;
        // A slipping element carries its friction limit.
        EXPECT_NEAR(std::fabs(sf), friction_limit(w, psi0) / w.area,
                    1e-6 * friction_limit(w, kPi / 2) / w.area);
        widest = std::max(widest, std::min(std::fmod(psi0, kPi), kPi - std::fmod(psi0, kPi)));
      }
    }
    if (factor < 1.0) {
      EXPECT_EQ(slipping, 0);
    } else {
      EXPECT_GT(slipping, 0);
      EXPECT_LT(widest, 0.1);  // only elements next to a neutral point slip
    }
  }
}

TEST(HelixFrictionStress, StickAndSlipStressesAreTheStickTermAndTheFoldedAngleTerm) {
  const Wire w;
  for (double psi0 : {0.3, 1.2, 2.0, 3.5, 5.9}) {
    SCOPED_TRACE(psi0);
    const double k1[2] = {1e-7, 1e-1}, k2[2] = {0.0, 0.0}, q[2] = {w.friction, w.friction};
    double sf[2];
    HELIX_FRICTION_STRESS(2, k1, k2, q, w.alpha, w.area, w.modulus, w.radius, psi0, sf);
    double stick = 0.0;
    HELIX_BENDING_STRESS_TERM(k1[0], w.radius, w.alpha, psi0, w.modulus, stick);
    EXPECT_NEAR(sf[0], stick, 1e-12 * std::fabs(stick));
    double limit = 0.0;
    HELIX_FOLDED_ANGLE_TERM(psi0, w.radius, w.area, w.alpha, w.friction, limit);
    EXPECT_NEAR(limit, friction_limit(w, psi0) / w.area, 1e-6 * limit);
    EXPECT_NEAR(std::fabs(sf[1]), limit, 1e-9 * limit);
    EXPECT_EQ(sf[1] > 0.0, std::sin(psi0) < 0.0);  // tension on the outer side of the bend
  }
}

TEST(HelixFrictionStress, CappedLimitStopsGrowingBeyondAThirdOfPi) {
  const Wire w;
  const double k1 = 1.0, k2 = 0.0, q = w.friction;  // far into slip at every position
  for (double psi0 : {0.2, 0.9, 1.3, 1.5707, 2.0, 2.5, 4.0, 4.4, 5.5}) {
    SCOPED_TRACE(psi0);
    double plain = 0.0, capped = 0.0;
    HELIX_FRICTION_STRESS(1, &k1, &k2, &q, w.alpha, w.area, w.modulus, w.radius, psi0, &plain);
    HELIX_FRICTION_STRESS_CAPPED(1, &k1, &k2, &q, w.alpha, w.area, w.modulus, w.radius, psi0,
                                 &capped);
    const double folded = FOLDED_ANGLE(psi0);
    if (folded <= kPi / 3.0) {
      EXPECT_EQ(capped, plain);
    } else {
      EXPECT_NEAR(std::fabs(capped), friction_limit(w, kPi / 3.0) / w.area, 1e-6 * std::fabs(capped));
      EXPECT_LT(std::fabs(capped), std::fabs(plain));
    }
  }
}

TEST(HelixFrictionStress, ZeroCurvatureStepKeepsTheBendingPlane) {
  // One history in the plane of the first axis and the same history turned by 90 degrees,
  // element position turned with it: the element sees the same bending, step for step,
  // also at the step without curvature.
  const Wire w;
  const std::vector<double> c = {1, 2, 3, 2, 1, 0, 1, 2, 0, -1};
  const int n = static_cast<int>(c.size());
  std::vector<double> k1(n), zero(n, 0.0), q(n, w.friction), first(n), turned(n), mirrored(n);
  for (int i = 0; i < n; ++i) k1[i] = c[i] * 1e-4;
  HELIX_FRICTION_STRESS(n, k1.data(), zero.data(), q.data(), w.alpha, w.area, w.modulus,
                        w.radius, kPi / 2.0, first.data());
  HELIX_FRICTION_STRESS(n, zero.data(), k1.data(), q.data(), w.alpha, w.area, w.modulus,
                        w.radius, kPi, turned.data());
  // Bending about the other axis at the mirrored position: every stress changes sign.
  HELIX_FRICTION_STRESS(n, zero.data(), k1.data(), q.data(), w.alpha, w.area, w.modulus,
                        w.radius, 0.0, mirrored.data());
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(turned[i], first[i], 1e-6 * w.friction / w.area) << "step " << i + 1;
    EXPECT_NEAR(mirrored[i], -first[i], 1e-6 * w.friction / w.area) << "step " << i + 1;
  }
  EXPECT_NE(first[5], 0.0);  // the unloaded step still carries the friction locked in
}

}  // namespace
