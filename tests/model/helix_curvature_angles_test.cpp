// Direction of a curvature vector and the element position relative to it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/helix_curvature_angles.hpp"

namespace {

// Differs from kPiSingle by about 8.7e-8, far more than the 1e-12 tolerances below, so the two
// constants cannot be swapped in the expected values.
constexpr double kPi = 3.14159265358979323846;
// The program's pi: the float nearest to pi, widened.
constexpr double kPiSingle = 3.1415927410125732;

// The angle folds to its distance from the nearest multiple of pi: 2.0 gives pi - 2.0 = 1.14, and
// 6.0 gives 2 pi - 6.0 = 0.28.
TEST(HelixCurvatureAngles, FoldedAngleIsTheDistanceFromTheNearerNeutralPoint) {
  struct Case {
    double x, folded;
  };
  const std::vector<Case> cases = {
      {0.0, 0.0},          {0.4, 0.4},
      {kPiSingle / 2, kPiSingle / 2}, {2.0, kPiSingle - 2.0},
      {kPiSingle, 0.0},    {3.5, 3.5 - kPiSingle},
      {1.5 * kPiSingle, kPiSingle / 2}, {6.0, 2 * kPiSingle - 6.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(FOLDED_ANGLE(c.x), c.folded) << c.x;
}

TEST(HelixCurvatureAngles, PositionRelativeToTheCurvatureDirection) {
  struct Case {
    double psi0, k1, k2, theta, phi, kappa;
  };
  // A negative angle is lifted by one turn of the program's pi. In the third row atan2 gives -3
  // pi/4, so theta is 3.93; 0.5 - 3.93 is negative and gets the turn back, which cancels the
  // rounded pi and leaves 0.5 + 3 pi/4.
  const std::vector<Case> cases = {
      {1.0, 3.0, 0.0, 0.0, 1.0, 3.0},
      {1.0, 0.0, 2.0, kPi / 2, 2 * kPiSingle + 1.0 - kPi / 2, 2.0},
      {0.5, -1.0, -1.0, 2 * kPiSingle - 3 * kPi / 4, 0.5 + 3 * kPi / 4, std::sqrt(2.0)},
      {4.0, 0.0, -2.0, 2 * kPiSingle - kPi / 2, 4.0 + kPi / 2, 2.0},
  };
  for (const Case& c : cases) {
    // No case expects -9, so an output left unwritten fails.
    double theta = -9, phi = -9, kappa = -9;
    HELIX_CURVATURE_ANGLE(c.psi0, c.k1, c.k2, theta, phi, kappa);
    EXPECT_NEAR(theta, c.theta, 1e-12) << c.k1 << " " << c.k2;
    EXPECT_NEAR(phi, c.phi, 1e-12) << c.k1 << " " << c.k2;
    EXPECT_NEAR(kappa, c.kappa, 1e-12) << c.k1 << " " << c.k2;
    EXPECT_NEAR(HELIX_POSITION_ANGLE(c.psi0, std::vector<double>{c.k1, c.k2}.data()), c.phi, 1e-12);
  }
  // Without curvature the position is the element's own and the direction is left alone.
  double theta = 0.7, phi = -1, kappa = -1;
  HELIX_CURVATURE_ANGLE(2.5, 0.0, 0.0, theta, phi, kappa);
  EXPECT_EQ(theta, 0.7);
  EXPECT_EQ(phi, 2.5);
  EXPECT_EQ(kappa, 0.0);
  const double zero[2] = {0.0, 0.0};
  EXPECT_EQ(HELIX_POSITION_ANGLE(2.5, zero), 2.5);
}

TEST(HelixCurvatureAngles, SignedFormsKeepTheDirectionOnTheFirstAxisSide) {
  struct Case {
    double k1, k2;
    // The angle stays within a quarter turn of the first axis and kappa takes the sign that
    // restores the vector: (-2, 2) is -sqrt(8) at -pi/4.
    double signed_theta, signed_kappa;  // HELIX_SIGNED_CURVATURE_ANGLE
    double polar_theta, polar_kappa;    // CURVATURE_TO_POLAR
  };
  const std::vector<Case> cases = {
      {2.0, 2.0, kPi / 4, std::sqrt(8.0), kPi / 4, std::sqrt(8.0)},
      {-2.0, 2.0, -kPi / 4, -std::sqrt(8.0), -kPi / 4, -std::sqrt(8.0)},
      // Along the second axis the two forms part: the signed angle keeps +pi/2 and the sign
      // of the component, the polar form turns the vector.
      {0.0, -2.0, kPiSingle / 2, -2.0, -kPi / 2, 2.0},
      {-1e-6, 3.0, kPiSingle / 2, 3.0, -kPi / 2 + 1e-6 / 3.0, -3.0},
      {0.0, 0.0, 0.123, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    // The start value 0.123 is what the zero-curvature row expects back, since the signed form
    // leaves theta alone there; the polar form writes 0.
    double theta = 0.123, kappa = -9, phi = -9;
    HELIX_SIGNED_CURVATURE_ANGLE(c.k1, c.k2, 1.0, theta, kappa, phi);
    EXPECT_NEAR(theta, c.signed_theta, 1e-12) << c.k1 << " " << c.k2;
    EXPECT_NEAR(kappa, c.signed_kappa, 1e-12) << c.k1 << " " << c.k2;
    // The turn is added before fmod because fmod keeps the sign of its dividend: 1 - pi/2 = -0.57
    // becomes 5.71.
    const double expected_phi = c.k1 == 0.0 && c.k2 == 0.0
                                    ? 1.0
                                    : std::fmod(1.0 - c.signed_theta + 2 * kPiSingle, 2 * kPiSingle);
    EXPECT_NEAR(phi, expected_phi, 1e-7) << c.k1 << " " << c.k2;
    double polar_kappa = -9, polar_theta = -9;
    CURVATURE_TO_POLAR(1, &c.k1, &c.k2, &polar_kappa, &polar_theta);
    EXPECT_NEAR(polar_theta, c.polar_theta, 1e-12) << c.k1 << " " << c.k2;
    EXPECT_NEAR(polar_kappa, c.polar_kappa, 1e-12) << c.k1 << " " << c.k2;
  }
}

}  // namespace
