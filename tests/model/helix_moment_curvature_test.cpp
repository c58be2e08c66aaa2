// Moment-curvature curve of a cross section with slipping helix components, against the
// stick fraction of a helix layer: an element at phi from the neutral axis slips once its
// stick force, growing as sin(phi), passes its friction limit, growing as phi; so at the
// curvature k the elements within phi_s of a neutral point slip, sin(phi_s)/phi_s = K1/k, and
// the layer keeps the part of its stick stiffness that the others give:
// F = 1 - (phi_s - sin(2 phi_s)/2) / (pi/2). Full slip comes at k = (pi/2) K1.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/helix_moment_curvature.hpp"

namespace {

constexpr double kPi = 3.14159265358979323846;

double stick_fraction(double k1, double k) {
  if (k1 <= 0.0) return 0.0;  // without friction nothing sticks
  if (k <= k1) return 1.0;
  if (k >= kPi / 2 * k1) return 0.0;
  double lo = 0.0, hi = kPi / 2;
  for (int i = 0; i < 60; ++i) {
    const double mid = 0.5 * (lo + hi);
    (std::sin(mid) / mid > k1 / k ? lo : hi) = mid;
  }
  return 1.0 - (lo - 0.5 * std::sin(2 * lo)) / (kPi / 2);
}

// Moment of one component: its stick moment S K1 plus the integral of its stiffness.
double component_moment(double s, double k1, double k) {
  if (k1 <= 0.0) return 0.0;
  if (k <= k1) return s * k;
  const double top = std::min(k, kPi / 2 * k1);
  const int n = 200;
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += stick_fraction(k1, k1 + (i + 0.5) * (top - k1) / n);
  return s * (k1 + sum * (top - k1) / n);
}

struct Component {
  double s, k1;
};

struct Curve {
  int np;
  std::vector<double> kap, stf, mom;
};

Curve curve_of(const std::vector<Component>& comps, double ei0, double kmax, int np) {
  const int n = static_cast<int>(comps.size());
  std::vector<double> s, k1, k2;
  for (const Component& c : comps) {
    s.push_back(c.s);
    k1.push_back(c.k1);
    k2.push_back(kPi / 2 * c.k1);
  }
  Curve c{np, std::vector<double>(np + 10, -1.0), std::vector<double>(np + 10, -1.0),
          std::vector<double>(np + 10, -1.0)};
  HELIX_LAYER_MOMENT_CURVATURE(n, s.data(), k1.data(), k2.data(), ei0, kmax, c.np, c.kap.data(),
                               c.stf.data(), c.mom.data());
  return c;
}

// Every point of the curve against the base plus the stick fractions of the components.
void expect_physical_curve(const Curve& c, const std::vector<Component>& comps, double ei0) {
  double largest = 0.0;
  for (const Component& p : comps) largest += p.s;
  ASSERT_GE(c.np, 2);
  EXPECT_EQ(c.kap[0], 0.0);
  for (int i = 0; i < c.np; ++i) {
    if (i > 0) {
      EXPECT_GT(c.kap[i], c.kap[i - 1]) << "point " << i + 1;
    }
    double stiffness = ei0, moment = ei0 * c.kap[i];
    for (const Component& p : comps) {
      stiffness += p.s * stick_fraction(p.k1, c.kap[i]);
      moment += component_moment(p.s, p.k1, c.kap[i]);
    }
    EXPECT_NEAR(c.stf[i], stiffness, 0.02 * largest) << "point " << i + 1;
    EXPECT_NEAR(c.mom[i], moment, 0.02 * largest * c.kap[i]) << "point " << i + 1;
  }
}

TEST(HelixMomentCurvature, WithoutComponentsNothingIsComputed) {
  Curve c{50, std::vector<double>(60, -1.0), std::vector<double>(60, -1.0),
          std::vector<double>(60, -1.0)};
  HELIX_LAYER_MOMENT_CURVATURE(0, nullptr, nullptr, nullptr, 1.0, 1.0, c.np, c.kap.data(),
                               c.stf.data(), c.mom.data());
  EXPECT_EQ(c.np, 50);
  EXPECT_EQ(c.kap, std::vector<double>(60, -1.0));
}

TEST(HelixMomentCurvature, NoSlipGivesTheStraightLineOfTheBaseStiffness) {
  // A component without slip curvature (no friction) adds nothing at any curvature.
  for (double k1 : {0.0, 1e-13}) {
    const Curve c = curve_of({{5.0e4, k1}, {2.0e4, 0.0}}, 1.0e3, 0.9, 200);
    ASSERT_EQ(c.np, 10);
    for (int i = 0; i < 10; ++i) {
      EXPECT_NEAR(c.kap[i], 0.1 * i, 1e-15);
      EXPECT_EQ(c.stf[i], 1.0e3);
      EXPECT_NEAR(c.mom[i], 1.0e3 * 0.1 * i, 1e-12);
    }
    EXPECT_EQ(c.kap[10], -1.0);
  }
}

TEST(HelixMomentCurvature, OneSlippingComponentFromStickToSlipStiffness) {
  const std::vector<Component> comps = {{4.0e4, 0.01}};
  const double ei0 = 2.0e3;
  const Curve c = curve_of(comps, ei0, 0.05, 100);
  ASSERT_EQ(c.np, 100);
  expect_physical_curve(c, comps, ei0);
  // Equal steps up to the end of the slip range, then the largest curvature asked for.
  const double top = 1.5707963705062866 * 0.01;
  for (int i = 0; i < 99; ++i) EXPECT_NEAR(c.kap[i], i * top / 98, 1e-15);
  EXPECT_EQ(c.kap[99], 0.05);
  // Stick stiffness up to the slip curvature, the base stiffness once all has slipped.
  for (int i = 0; i < 99; ++i) {
    if (c.kap[i] <= 0.01) {
      EXPECT_DOUBLE_EQ(c.stf[i], ei0 + 4.0e4);
    }
  }
  EXPECT_NEAR(c.stf[98], ei0, 1e-6 * ei0);
  EXPECT_EQ(c.stf[99], ei0);
  // Beyond full slip the moment grows with the base stiffness only.
  EXPECT_NEAR(c.mom[99] - c.mom[98], ei0 * (0.05 - top), 1e-9 * c.mom[99]);
}

TEST(HelixMomentCurvature, LargestCurvatureWithinTheSlipRange) {
  // One slip range that the largest curvature does not pass: the grid goes a tenth beyond it.
  const std::vector<Component> comps = {{4.0e4, 0.01}};
  const Curve c = curve_of(comps, 2.0e3, 0.012, 100);
  ASSERT_EQ(c.np, 100);
  EXPECT_DOUBLE_EQ(c.kap[99], 1.100000023841858 * 1.5707963705062866 * 0.01);
  expect_physical_curve(c, comps, 2.0e3);
}

TEST(HelixMomentCurvature, SeveralComponentsGiveOneAscendingCurve) {
  struct Case {
    const char* name;
    std::vector<Component> comps;
    double kmax;
    int np;
    int points_made;
  };
  const std::vector<Case> cases = {
      {"two slip ranges, largest curvature beyond them", {{3.0e4, 0.004}, {1.0e4, 0.02}}, 0.1, 200, 200},
      {"three slip ranges, segment joints", {{2.0e4, 0.03}, {3.0e4, 0.004}, {1.0e4, 0.012}}, 0.1, 300, 299},
      {"a slip curvature above the largest curvature", {{3.0e4, 0.004}, {1.0e4, 0.5}}, 0.1, 200, 200},
      {"all slip curvatures above the largest one", {{3.0e4, 0.3}, {1.0e4, 0.2}}, 0.1, 200, 200},
      {"equal slip curvatures", {{3.0e4, 0.01}, {1.0e4, 0.01}, {2.0e4, 0.02}}, 0.1, 300, 200},
      {"with a component that never slips", {{3.0e4, 0.004}, {5.0e4, 0.0}, {1.0e4, 0.02}}, 0.1, 300, 300},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    const Curve c = curve_of(t.comps, 1.5e3, t.kmax, t.np);
    // Segment joints and repeated slip curvatures would repeat a point: left out.
    EXPECT_EQ(c.np, t.points_made);
    expect_physical_curve(c, t.comps, 1.5e3);
    // Each resolved slip range ends on a grid point.
    for (const Component& p : t.comps) {
      if (p.k1 <= 0.0 || p.k1 > t.kmax) continue;
      const double top = 1.5707963705062866 * p.k1;
      bool found = false;
      for (int i = 0; i < c.np; ++i) found = found || std::fabs(c.kap[i] - top) < 1e-12;
      EXPECT_TRUE(found) << "slip range of " << p.k1;
    }
  }
}

TEST(HelixMomentCurvature, LastPointBelowTheLastSlipRangeIsLeftOut) {
  // Two slip ranges, the second ending at 0.0314 beyond 1.01 times the largest curvature 0.025:
  // that last point would fall back, so the curve ends at the end of the slip range.
  const std::vector<Component> comps = {{3.0e4, 0.004}, {1.0e4, 0.02}};
  const Curve c = curve_of(comps, 1.5e3, 0.025, 200);
  EXPECT_EQ(c.np, 199);
  EXPECT_DOUBLE_EQ(c.kap[198], 1.5707963705062866 * 0.02);
  expect_physical_curve(c, comps, 1.5e3);
}

}  // namespace
