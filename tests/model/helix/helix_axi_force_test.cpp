// The response of a helix element to the axi-symmetric deformation of its layer: the axial
// and local bending stress against the geometry of the deformed helix.
#include "model/helix/helix_axi_force.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "../../support/deformed_helix.hpp"
#include "framework/settings/run_settings.hpp"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180.0;

double dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// SA is E times the strain of the deformed helix; SB is E x3 times the change of its
// curvature sin^2/r (bending model 1) or of that curvature times (1 + strain) (model 0).
TEST(HelixAxiForce, StressesFollowTheDeformedHelix) {
  const double r = 0.1, e = 2.0e11, x3 = 0.002;
  const Vec3 states[] = {
      {1e-4, 0.0, 0.0}, {0.0, 1e-3, 0.0}, {0.0, 0.0, 1e-2}, {-2e-5, 4e-4, -3e-3}};
  for (const double alpha : {5.0 * kDeg, 35.0 * kDeg, -35.0 * kDeg, 60.0 * kDeg, 87.0 * kDeg}) {
    for (const int model : {0, 1}) {
      LOCAL_BENDING_MODEL = model;
      const HelixGradients g = helix_gradients(r, alpha, model == 0);
      for (const Vec3& u : states) {
        double sa = 0.0, sb = 0.0;
        HELIX_AXI_FORCE(u.data(), r, alpha, e, x3, sa, sb);
        const double strain = dot(g.strain, u), bend = x3 * dot(g.curvature, u);
        const std::string what = "alpha " + std::to_string(alpha / kDeg) + ", model " +
                                 std::to_string(model) + ", u " + std::to_string(u[0]) + " " +
                                 std::to_string(u[1]) + " " + std::to_string(u[2]);
        const double scale = e * (std::fabs(u[0]) / r + std::fabs(u[1]) + r * std::fabs(u[2]));
        EXPECT_NEAR(sa, e * strain, 1e-7 * scale) << what;
        EXPECT_NEAR(sb, e * bend, 1e-7 * scale * x3 / r) << what;
      }
    }
  }
  LOCAL_BENDING_MODEL = 0;
}

// A straight element (lay angle 0) is stretched only by the axial strain and does not bend;
// a hoop ring (90 degrees) is stretched by w/r and, in model 1, bent by its curvature change
// -w/r^2; at x3 = 0 there is no bending stress.
TEST(HelixAxiForce, StraightElementsAndHoops) {
  const double r = 0.2, e = 1.0e10, u[3] = {3e-4, 2e-3, 5e-3};
  struct Case {
    double alpha;
    int model;
    double x3, sa, sb;
  };
  const double hoop = std::numbers::pi / 2;
  const Case cases[] = {
      {0.0, 0, 0.01, e * u[1], 0.0},
      {0.0, 1, 0.01, e * u[1], 0.0},
      {hoop, 1, 0.01, e * u[0] / r, -e * 0.01 * u[0] / (r * r)},
      {0.6, 0, 0.0, 0.0, 0.0},  // sa checked apart
      {0.6, 1, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    LOCAL_BENDING_MODEL = c.model;
    double sa = 0.0, sb = 1.0;
    HELIX_AXI_FORCE(u, r, c.alpha, e, c.x3, sa, sb);
    if (c.x3 != 0.0) {
      EXPECT_NEAR(sa, c.sa, 1e-12 * std::fabs(c.sa)) << c.alpha;
    }
    EXPECT_NEAR(sb, c.sb, 1e-12 * e * 1e-3) << c.alpha << " model " << c.model;
  }
  LOCAL_BENDING_MODEL = 0;
}

}  // namespace
