// Friction energy and damping ratio of a mode, checked against the equivalent viscous damping
// of a bilinear (Masing) hysteresis and the energies of a bilinear spring.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bending/modal_damping/modal_energy.hpp"

namespace {

constexpr double kPi = 3.141592653589793;

// Textbook equivalent viscous damping of a bilinear hysteretic spring: post-slip stiffness
// ratio a, amplitude m times the slip point.
double masing_damping(double a, double m) {
  return 2.0 * (1.0 - a) * (m - 1.0) / (kPi * m * (1.0 + a * (m - 1.0)));
}

struct OnePoint {
  float ratio = 0.0f;
  std::vector<float> energy = std::vector<float>(3, 0.0f);
  int without_energy = 0;
};

// A mode whose only curvature is at one grid point (the other point neither bends nor turns),
// without tension, at amplitude 1.
OnePoint one_point(float k1, float k2, float slip, float curvature) {
  const float slope[] = {0.0f, 0.0f};
  const float curv[] = {0.0f, curvature};
  const float tension[] = {0.0f, 0.0f};
  const float slip_curvature[] = {slip, slip};
  const float amplitude[] = {1.0f};
  OnePoint r;
  r.without_energy = MODAL_ENERGY_SUMS(slope, curv, tension, k1, k2, slip_curvature, 2, 1,
                                       amplitude, &r.ratio, r.energy.data());
  return r;
}

TEST(ModalEnergy, ASinglePointDampsAsABilinearMasingLoop) {
  const float k1 = 2.5e6f;
  const float slip = 4.0e-4f;
  for (const double a : {0.0, 0.05, 0.1, 0.5}) {
    for (const double m : {1.01, 1.5, 2.0, 4.0, 20.0}) {
      SCOPED_TRACE(testing::Message() << "a " << a << " m " << m);
      const float kappa = static_cast<float>(m) * slip;
      const OnePoint r = one_point(k1, static_cast<float>(a) * k1, slip, kappa);
      EXPECT_EQ(r.without_energy, 0);
      EXPECT_NEAR(r.ratio, masing_damping(a, m), 2e-6 + 1e-5 * masing_damping(a, m));
      // Loop area 4 (M_slip kappa - M(kappa) c) and secant energy M(kappa) kappa / 2 of the
      // bilinear backbone M.
      const double moment = k1 * slip + a * k1 * (kappa - slip);
      EXPECT_NEAR(r.energy[0], 4.0 * (k1 * slip * kappa - moment * slip), 1e-5 * r.energy[0]);
      EXPECT_EQ(r.energy[1], 0.0f);
      EXPECT_NEAR(r.energy[2], 0.5 * moment * kappa, 1e-6 * r.energy[2]);
    }
  }
}

TEST(ModalEnergy, AtOrBelowTheSlipCurvatureThePointSticksWithoutDamping) {
  for (const float kappa : {0.0f, 1.0e-4f, 4.0e-4f}) {
    SCOPED_TRACE(kappa);
    const OnePoint r = one_point(1000.0f, 100.0f, 4.0e-4f, kappa);
    EXPECT_EQ(r.ratio, 0.0f);
    EXPECT_EQ(r.energy[0], 0.0f);
    EXPECT_FLOAT_EQ(r.energy[2], 0.5f * 1000.0f * kappa * kappa);
  }
  // Equal stiffnesses: no loop at any amplitude.
  EXPECT_EQ(one_point(1000.0f, 1000.0f, 4.0e-4f, 4.0e-3f).ratio, 0.0f);
}

TEST(ModalEnergy, TheBendingEnergyIsContinuousAtTheSlipCurvature) {
  // Stick energy 0.5 K1 c^2 = 0.05 at c; the secant energy of the backbone meets it there
  // (a term without the half on its stick part would jump to 0.095).
  const float c = 0.01f;
  EXPECT_FLOAT_EQ(BILINEAR_BEND_ENERGY(1000.0f, 100.0f, c, c), 0.05f);
  EXPECT_NEAR(BILINEAR_BEND_ENERGY(1000.0f, 100.0f, c, c * 1.0001f), 0.05f, 1e-5);
  EXPECT_FLOAT_EQ(BILINEAR_BEND_ENERGY(1000.0f, 100.0f, c, 2.0f * c), 0.5f * (10.0f + 1.0f) * 0.02f);
  EXPECT_EQ(BILINEAR_HYSTERESIS(1000.0f, 100.0f, c, c), 0.0f);
  EXPECT_FLOAT_EQ(BILINEAR_HYSTERESIS(1000.0f, 100.0f, c, 2.0f * c), 4.0f * 0.01f * 0.01f * 900.0f);
}

TEST(ModalEnergy, TensionEnergyIsThatOfATautStringWithItsSign) {
  // Taut string y = A sin(pi x / L): potential energy of the tension 0.5 T (dy/dx)^2 per
  // point; compression counts negative.
  const int n = 5;
  const float slope[] = {1.0f, 0.5f, 0.0f, -0.5f, -1.0f};
  const float curvature[] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  const float slip[] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  const float amplitude[] = {0.5f, 2.0f};
  for (const float t : {1000.0f, -1000.0f}) {
    const float tension[] = {t, t, t, t, t};
    float ratio[2];
    float energy[6];
    EXPECT_EQ(MODAL_ENERGY_SUMS(slope, curvature, tension, 10.0f, 1.0f, slip, n, 2, amplitude,
                                ratio, energy),
              0);
    EXPECT_FLOAT_EQ(energy[1], 0.5f * t * 0.25f * 2.5f);
    EXPECT_FLOAT_EQ(energy[4], 0.5f * t * 4.0f * 2.5f);
    EXPECT_EQ(ratio[1], 0.0f);
  }
}

TEST(ModalEnergy, AnAmplitudeWithoutPotentialEnergyIsReported) {
  const float zero[] = {0.0f, 0.0f};
  const float slip[] = {1.0f, 1.0f};
  const float amplitude[] = {1.0f, 2.0f};
  float ratio[2] = {9.0f, 9.0f};
  float energy[6];
  EXPECT_EQ(MODAL_ENERGY_SUMS(zero, zero, zero, 10.0f, 1.0f, slip, 2, 2, amplitude, ratio, energy),
            1);
  EXPECT_EQ(ratio[0], 0.0f);
  EXPECT_EQ(ratio[1], 0.0f);
  // Fewer than two grid points: nothing is computed.
  EXPECT_EQ(MODAL_ENERGY_SUMS(zero, zero, zero, 10.0f, 1.0f, slip, 1, 2, amplitude, ratio, energy),
            0);
}

TEST(ModalEnergy, AmplitudesRunFromOneStepToTheLargest) {
  std::vector<float> a(4);
  MODAL_AMPLITUDES(4, 2.0f, 0.25f, a.data());
  EXPECT_EQ(a, (std::vector<float>{0.125f, 0.25f, 0.375f, 0.5f}));
}

TEST(ModalEnergy, SlipCurvatureFollowsTheTableAndItsStraightContinuation) {
  const float tension[] = {-500.0f, 0.0f, 1000.0f, 3000.0f};
  float slip[4];
  const float one_t[] = {7.0f};
  const float one_c[] = {2.0e-3f};
  GRID_SLIP_CURVATURES(one_t, one_c, 1, tension, 4, slip);
  for (const float s : slip) EXPECT_EQ(s, 2.0e-3f);
  // Ascending and descending tables give the same line, continued without clamping.
  const float up_t[] = {0.0f, 1000.0f, 2000.0f};
  const float up_c[] = {1.0e-3f, 2.0e-3f, 4.0e-3f};
  const float down_t[] = {2000.0f, 1000.0f, 0.0f};
  const float down_c[] = {4.0e-3f, 2.0e-3f, 1.0e-3f};
  const float expected[] = {0.5e-3f, 1.0e-3f, 2.0e-3f, 6.0e-3f};
  for (const auto& [t, c] : {std::pair{up_t, up_c}, std::pair{down_t, down_c}}) {
    GRID_SLIP_CURVATURES(t, c, 3, tension, 4, slip);
    for (int j = 0; j < 4; ++j) EXPECT_FLOAT_EQ(slip[j], expected[j]) << j;
  }
}

}  // namespace
