// Local bending stresses of a helix element against beam bending and the strain of a bent
// tube.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/helix_bending_stress.hpp"

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(HelixBendingStress, LimitsOfTheLayAngle) {
  const double kappa = 0.02, e = 2.0e11;
  for (double phi : {0.0, 0.7, 2.0, 4.5}) {
    SCOPED_TRACE(phi);
    // A wire along the pipe is a fibre of the bent tube: its curvature is the tube's, so the
    // stress gradient over its section has the magnitude E kappa, and a radial offset y2 acts
    // as a fibre at a pitch radius larger by y2 (the stick stress of radius y2).
    double along_width = 0.0, along_thickness = 0.0, fibre = 0.0;
    HELIX_BENDING_STRESS(kappa, 0.0, phi, e, 1.0, 0.0, along_width);
    HELIX_BENDING_STRESS(kappa, 0.0, phi, e, 0.0, 0.002, along_thickness);
    HELIX_BENDING_STRESS_TERM(kappa, 0.002, 0.0, phi, e, fibre);
    EXPECT_NEAR(std::hypot(along_width, along_thickness / 0.002), e * kappa, 1e-6 * e * kappa);
    EXPECT_NEAR(along_thickness, fibre, 1e-9 * e * kappa);
    // A hoop ring does not change its curvature when the pipe bends.
    double sig = 1.0;
    HELIX_BENDING_STRESS(kappa, kPi / 2, phi, e, 0.003, 0.002, sig);
    EXPECT_NEAR(sig, 0.0, 1e-6);
    double term = 1.0;
    HELIX_BENDING_STRESS_TERM(kappa, 0.1, kPi / 2, phi, e, term);
    EXPECT_NEAR(term, 0.0, 1e-6);
  }
}

TEST(HelixBendingStress, StickStressFollowsTheStrainOfTheBentTube) {
  // On a tube bent to the radius 1/kappa a longitudinal fibre at angle phi' from the outer
  // side stretches by kappa R cos(phi'); a fibre at the lay angle alpha takes cos^2(alpha) of
  // it. The neutral axis (phi = 0) lies a quarter turn from the outer side: phi' = phi + pi/2.
  const double kappa = 0.05, r = 0.12, e = 2.1e11;
  for (double alpha : {0.2, 0.6, 1.1, -0.6}) {
    for (double phi : {0.0, 0.5, 1.6, 3.0, 4.71, 6.0}) {
      const double bent_radius = 1.0 / kappa;
      const double outer_side = phi + kPi / 2;
      const double strain = ((bent_radius + r * std::cos(outer_side)) - bent_radius) / bent_radius;
      double s = 0.0;
      HELIX_BENDING_STRESS_TERM(kappa, r, alpha, phi, e, s);
      EXPECT_NEAR(s, e * strain * std::cos(alpha) * std::cos(alpha), 1e-6 * e * kappa * r)
          << alpha << " " << phi;
    }
  }
}

TEST(HelixBendingStress, PairAndPositionSeriesAddUpToTheStress) {
  const double alpha = 0.55, e = 2.0e11, y1 = 0.004, y2 = -0.0015;
  const std::vector<double> k1 = {0.01, 0.0, -0.02, 0.0, 0.03}, k2 = {0.0, 0.01, 0.01, 0.0, -0.04};
  const double psi0 = 7.5;  // beyond a full turn: reduced first (by the program's 2 pi)
  const double tolerance = 1e-6 * e * 0.05 * 0.004;
  std::vector<double> s1(5), s2(5);
  HELIX_BSTRESS_POSITIONS(5, k1.data(), k2.data(), alpha, e, y1, y2, psi0, s1.data(), s2.data());
  for (int i = 0; i < 5; ++i) {
    const double kappa = std::hypot(k1[i], k2[i]);
    const double phi = psi0 - std::atan2(k2[i], k1[i]);
    double sig = 0.0;
    HELIX_BENDING_STRESS(kappa, alpha, phi, e, y1, y2, sig);
    EXPECT_NEAR(s1[i] + s2[i], sig, tolerance) << i;
    double only1 = 0.0, only2 = 0.0;
    HELIX_BENDING_STRESS(kappa, alpha, phi, e, y1, 0.0, only1);
    HELIX_BENDING_STRESS(kappa, alpha, phi, e, 0.0, y2, only2);
    EXPECT_NEAR(s1[i], only1, tolerance) << i;
    EXPECT_NEAR(s2[i], only2, tolerance) << i;
  }
  EXPECT_EQ(s1[3], 0.0);
  EXPECT_EQ(s2[3], 0.0);
}

TEST(HelixBendingStress, LargestStressOfAxialForceAndBendingOverTheDiameter) {
  // b = (v1 + v2) g / h axial, bending terms a = (u1 + u2) / c1 and c = w / c2; the largest
  // stress over the diameter is |b| + (DO/2) |(a, c)|.
  const std::vector<double> u1 = {0.0, 3.0, 1.0, -2.0}, u2 = {0.0, 1.0, 0.0, 0.0};
  const std::vector<double> v1 = {4.0, 0.0, 1.0, -3.0}, v2 = {2.0, 0.0, 1.0, 0.0};
  const std::vector<double> w = {0.0, 0.0, -3.0, 6.0};
  const double c1 = 2.0, c2 = 3.0, g = 5.0, h = 10.0, d_outer = 0.4;
  std::vector<double> s(4);
  MAX_AXIAL_BENDING_STRESS(4, c2, c1, u1.data(), v1.data(), v2.data(), w.data(), u2.data(), g, h,
                           d_outer, s.data());
  for (int i = 0; i < 4; ++i) {
    const double b = (v1[i] + v2[i]) * g / h;
    const double bend = 0.5 * d_outer * std::hypot((u1[i] + u2[i]) / c1, w[i] / c2);
    EXPECT_NEAR(s[i], std::fabs(b) + bend, 1e-12) << i;
  }
}

}  // namespace
