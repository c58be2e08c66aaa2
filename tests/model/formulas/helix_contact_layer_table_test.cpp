// The contact layer table: flattening of the elements under their contact force, and the
// fall of the ring's pitch radius.
#include <gtest/gtest.h>

#include <cmath>

#include "data/model/contact_layer_results.hpp"
#include "data/model/model_scalars.hpp"
#include "data/reset_run_state.hpp"
#include "model/helix/helix_contact_layer_table.hpp"
#include "model/helix/helix_layer_geometry.hpp"

namespace {

// Roark: a cylinder of diameter D pressed by a line load p against an equal cylinder
// (K_D = D1 D2 / (D1 + D2)) has a contact band of width b = 1.6 sqrt(p K_D C_E),
// C_E = 2 (1 - nu^2) / E, and its diameter shortens by 4 p (1 - nu^2) / (pi E) (1/3 + ln(2 D / b)).
double roark_diameter_change(double p, double e, double nu, double d) {
  const double k_d = d * d / (d + d);
  const double c_e = 2.0 * (1.0 - nu * nu) / e;
  const double b = 1.6 * std::sqrt(p * k_d * c_e);
  return 4.0 * p * (1.0 - nu * nu) / (3.141592653589793 * e) * (1.0 / 3.0 + std::log(2.0 * d / b));
}

TEST(WireContact, FlatteningFollowsTheLineContactOfTwoCylinders) {
  for (const double p : {10.0, 1e3, 1e5}) {
    const double expected = roark_diameter_change(p, 2.07e11, 0.3, 0.004);
    EXPECT_NEAR(WIRE_CONTACT_COMPLIANCE(p, 2.07e11, 0.3, 0.004), expected, 1e-6 * expected) << p;
  }
}

class ContactLayerTable : public ::testing::Test {
 protected:
  void SetUp() override { reset_run_state(); }
  void TearDown() override { reset_run_state(); }
};

TEST_F(ContactLayerTable, PitchRadiusFallsAsTheElementsFlatten) {
  const double f[] = {1e3, 5e3, 1e4, 5e4};
  double u[4];
  const double e = 8e8, nu = 0.45, d = 0.03, pitch = 1.5;
  MODEL_SCALARS.COMPONENT_RESULTS_FLAG = 1;
  HELIX_CONTACT_LAYER_TABLE(f, 4, e, nu, d, pitch, 3, u);
  const double r0 = CONTACT_LAYER_PITCH_RADIUS(pitch, 3, d / 2.0);
  const double alpha = LAY_ANGLE_FROM_PITCH(pitch, r0);
  const double k = CONTACT_FORCE_DIRECTION(alpha, 3);
  ASSERT_EQ(CONTACT_LAYER_RESULTS.CONTACT_FORCE.size(), 4);
  for (int i = 0; i < 4; ++i) {
    const double q = std::cos(alpha) * f[i] / (2.0 * 3 * k);
    const double delta = roark_diameter_change(q, e, nu, d);
    EXPECT_NEAR(CONTACT_LAYER_RESULTS.CONTACT_FORCE(i + 1), q, 1e-9 * q);
    EXPECT_NEAR(CONTACT_LAYER_RESULTS.RADIAL_COMPRESSION(i + 1), delta / 2.0, 1e-6 * delta);
    EXPECT_NEAR(u[i], r0 - CONTACT_LAYER_PITCH_RADIUS(pitch, 3, (d - delta) / 2.0), 1e-6 * u[i]);
    if (i > 0) { EXPECT_GT(u[i], u[i - 1]); }
  }
}

TEST_F(ContactLayerTable, ResultsAreKeptOnlyWhenAskedAndReplacedByTheLaterLayer) {
  const double f[] = {1e3, 2e3, 3e3};
  double u[3];
  HELIX_CONTACT_LAYER_TABLE(f, 3, 8e8, 0.45, 0.03, 1.5, 3, u);
  EXPECT_FALSE(CONTACT_LAYER_RESULTS.allocated);
  MODEL_SCALARS.COMPONENT_RESULTS_FLAG = 1;
  HELIX_CONTACT_LAYER_TABLE(f, 3, 8e8, 0.45, 0.03, 1.5, 3, u);
  HELIX_CONTACT_LAYER_TABLE(f, 2, 8e8, 0.45, 0.02, 1.5, 3, u);
  EXPECT_EQ(CONTACT_LAYER_RESULTS.CONTACT_FORCE.size(), 2);
  // Two elements make no ring: nothing is computed and the held results stay.
  HELIX_CONTACT_LAYER_TABLE(f, 3, 8e8, 0.45, 0.03, 1.5, 2, u);
  EXPECT_EQ(u[0] + u[1] + u[2], 0.0);
  EXPECT_EQ(CONTACT_LAYER_RESULTS.CONTACT_FORCE.size(), 2);
}

}  // namespace
