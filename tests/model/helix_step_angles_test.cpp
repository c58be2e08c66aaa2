// The step-by-step angles of the kernels' one pass give, step for step, exactly what the
// angle routines give for each step alone, whether a direction repeats (its values reused)
// or not, and keep the last bending plane across steps without curvature.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/helix_curvature_angles.hpp"
#include "model/helix_step_angles.hpp"
#include "numerics/kit/trig_ratios.hpp"

namespace {

// Directions that repeat exactly, repeat but for the last bit, turn, reverse, lie on or next
// to the second axis, and exact zeros between them.
const std::vector<double> kK1 = {0.0,  0.3,  0.6,   0.9,  0.0, 0.3000000000000001, -0.6, 0.0,
                                 1e-7, -1e-7, 0.0,  -2.0, 0.5, 0.5,  0.0,  -0.25};
const std::vector<double> kK2 = {0.0,  0.4,  0.8,   1.2,  0.0, 0.4,  -0.8, 2.0,
                                 0.2,  0.2,  -3.0, 0.0,  0.0, -0.7, 0.0,  0.0};

TEST(HelixStepAngles, EqualTheAngleRoutinesStepByStep) {
  for (double psi0 : {0.0, 1.1, 3.0, 4.9}) {
    SCOPED_TRACE(psi0);
    HelixStepAngles angles(psi0);
    double theta = 0.0;  // as the friction routine carries it: the last direction
    for (size_t i = 0; i < kK1.size(); ++i) {
      double kappa = -1.0, expected_kappa = -1.0, phi = 0.0;
      const ElementAngle& a = angles.next(kK1[i], kK2[i], kappa);
      HELIX_CURVATURE_ANGLE(psi0, kK1[i], kK2[i], theta, phi, expected_kappa);
      if (expected_kappa == 0.0) phi = ANGLE_WRAP_2PI_D(psi0 - theta);
      EXPECT_EQ(kappa, expected_kappa) << i;
      EXPECT_EQ(a.phi, phi) << i;
      EXPECT_EQ(a.sin_phi, std::sin(phi)) << i;
      EXPECT_EQ(a.cos_phi, std::cos(phi)) << i;
      EXPECT_EQ(a.folded, FOLDED_ANGLE(phi)) << i;
    }
    EXPECT_EQ(angles.own().phi, psi0);
  }
}

TEST(HelixStepAngles, SignedEqualTheSignedAngleRoutineStepByStep) {
  for (double psi0 : {0.0, 1.1, 3.0, 4.9}) {
    SCOPED_TRACE(psi0);
    HelixSignedStepAngles angles(psi0);
    double plane = psi0;  // the angle from the last axis with a curvature
    double last_theta = 0.0;
    for (size_t i = 0; i < kK1.size(); ++i) {
      double kappa = -1.0, expected_kappa = -1.0, phi = 0.0, theta = last_theta;
      const ElementAngle& a = angles.next(kK1[i], kK2[i], kappa);
      HELIX_SIGNED_CURVATURE_ANGLE(kK1[i], kK2[i], psi0, theta, expected_kappa, phi);
      if (expected_kappa != 0.0) {
        plane = phi;
        last_theta = theta;
      }
      EXPECT_EQ(kappa, expected_kappa) << i;
      EXPECT_EQ(angles.theta(), last_theta) << i;
      EXPECT_EQ(a.phi, plane) << i;
      EXPECT_EQ(a.sin_phi, std::sin(plane)) << i;
      EXPECT_EQ(a.cos_phi, std::cos(plane)) << i;
      EXPECT_EQ(a.folded_over_sin, X_OVER_SIN(FOLDED_ANGLE(plane))) << i;
    }
  }
}

}  // namespace
