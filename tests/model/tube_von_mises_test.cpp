// Von Mises stresses of a pipe wall against Lamé stresses in radius form and the beam and
// bar formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../support/lame_cylinder.hpp"
#include "model/tube_von_mises.hpp"

namespace {

TEST(VonMises3, EquivalentStressOfPrincipalStresses) {
  EXPECT_EQ(VON_MISES3(7.0, 7.0, 7.0), 0.0);
  EXPECT_EQ(VON_MISES3(-250.0, 0.0, 0.0), 250.0);
  EXPECT_EQ(VON_MISES3(0.0, 0.0, 3.0), 3.0);
  // Pure shear tau: principal stresses tau, -tau, 0 give sqrt(3) tau.
  EXPECT_NEAR(VON_MISES3(100.0, -100.0, 0.0), std::sqrt(3.0) * 100.0, 1e-12);
  // A hydrostatic part does not count.
  EXPECT_NEAR(VON_MISES3(150.0, 50.0, 50.0), VON_MISES3(100.0, 0.0, 0.0), 1e-12);
}

// The largest von Mises stress of the closed pipe from Lamé in radius form, with the axial
// stress sa plus or minus the bending stress at each fibre (sb at the outer radius).
double lame_max_von_mises(double pin, double pout, double d, double t, double sa, double sb) {
  const LameCylinder l{0.5 * d - t, 0.5 * d, 1.0, 0.3, pin, pout};
  double worst = 0.0;
  for (double r : {l.a, l.b})
    for (double side : {1.0, -1.0}) {
      const double axial = sa + side * sb * r / l.b;
      worst = std::max(worst, VON_MISES3(l.hoop(r), axial, l.radial(r)));
    }
  return worst;
}

TEST(TubeMaxVonMises, IsTheWorstFibreOfLamesPipe) {
  struct PipeCase {
    double pin, pout, d, t, sa, sb;
  };
  const PipeCase cases[] = {
      {3.45e7, 0.0, 0.0127, 0.0015, 1.0e8, 5.0e7},   {0.0, 2.0e7, 0.0127, 0.0015, -5.0e7, 2.0e8},
      {1.0e7, 1.0e7, 0.1, 0.01, 0.0, 0.0},           {5.0e6, 1.0e6, 0.3, 0.05, -2.0e7, 1.0e7},
      {2.0e7, 3.0e7, 0.0508, 0.004, 3.0e8, -1.0e8},
  };
  for (const PipeCase& c : cases) {
    const double expected = lame_max_von_mises(c.pin, c.pout, c.d, c.t, c.sa, c.sb);
    EXPECT_NEAR(TUBE_MAX_VON_MISES(c.pin, c.pout, c.d, c.t, c.sa, c.sb), expected, 1e-12 * expected)
        << c.d << " " << c.pin << " " << c.pout;
  }
}

TEST(TubeMaxVonMises, EdgeCases) {
  EXPECT_EQ(TUBE_MAX_VON_MISES(1.0e7, 0.0, 0.0, 0.001, 1.0e8, 1.0e8), 0.0);
  EXPECT_EQ(TUBE_MAX_VON_MISES(1.0e7, 0.0, -0.01, 0.001, 1.0e8, 1.0e8), 0.0);
  // No pressure and no bending: the axial stress itself.
  EXPECT_NEAR(TUBE_MAX_VON_MISES(0.0, 0.0, 0.02, 0.002, -1.2e8, 0.0), 1.2e8, 1e-6);
}

TEST(HelixTubeVonMises, BendingResultantAndAxialStressPerPosition) {
  // Bending quantities 3 and 4 per unit distance on a pipe of diameter 2: resultant 5 at the
  // outer fibre, so without pressure the worst fibre carries |sa| + 5.
  const double bend3a[] = {1.0, 0.0, 2.0};
  const double bend3b[] = {3.0, 0.0, -6.0};
  const double bend2[] = {3.0, 0.0, 0.0};
  const double axial1[] = {0.0, 7.0, -1.0};
  const double axial2[] = {0.0, -2.0, -2.0};
  double vm[3] = {-1.0, -1.0, -1.0};
  HELIX_TUBE_VON_MISES(3, 1.0, 1.0, bend3a, axial1, axial2, bend2, bend3b, 2.0, 0.1, 0.0, 0.0, vm);
  EXPECT_NEAR(vm[0], 5.0, 1e-14);
  EXPECT_NEAR(vm[1], 5.0, 1e-14);  // bending 0: the axial stress 7 - 2
  EXPECT_NEAR(vm[2], 3.0 + 4.0, 1e-14);
  // f2 and f3 divide the components: 6/2 and 8/2 give 5 again.
  const double b2[] = {6.0}, b3a[] = {8.0}, b3b[] = {0.0}, zero[] = {0.0};
  HELIX_TUBE_VON_MISES(1, 2.0, 2.0, b3a, zero, zero, b2, b3b, 2.0, 0.1, 0.0, 0.0, vm);
  EXPECT_NEAR(vm[0], 5.0, 1e-14);
  vm[0] = -1.0;
  HELIX_TUBE_VON_MISES(0, 1.0, 1.0, b3a, zero, zero, b2, b3b, 2.0, 0.1, 0.0, 0.0, vm);
  EXPECT_EQ(vm[0], -1.0);
}

TEST(TubeVonMisesFromCurvature, BarAndBeamStressesOfThePipe) {
  // Without pressure: axial force over the wall area plus E kappa d/2 at the outer fibre.
  const double pi = 3.1415927410125732;  // the program's pi
  const double d = 0.0127, t = 0.0015, e = 2.0e11;
  const double area = pi / 4.0 * (d * d - (d - 2.0 * t) * (d - 2.0 * t));
  const double curv2[] = {0.03, 0.0}, curv3[] = {0.04, 0.0}, force[] = {1.0e4, -2.0e4};
  double vm[2];
  TUBE_VON_MISES_FROM_CURVATURE(2, curv2, curv3, force, d, t, e, 0.0, 0.0, vm);
  const double first = 1.0e4 / area + e * 0.05 * d / 2.0;
  EXPECT_NEAR(vm[0], first, 1e-12 * first);
  EXPECT_NEAR(vm[1], 2.0e4 / area, 1e-12 * 2.0e4 / area);
}

}  // namespace
