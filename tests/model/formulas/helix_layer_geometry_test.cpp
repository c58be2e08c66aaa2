// Helix layer geometry against the geometry of helices and of rings of touching ellipses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "model/helix/helix_contact_layer_table.hpp"
#include "model/helix/helix_layer_geometry.hpp"
#include "platform/units.hpp"
#include "../../support/unit_capture.hpp"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kPiSingle = 3.1415927410125732;

// A helix of lay angle alpha at radius r advances one pitch per turn of length 2 pi r, so
// that tan(alpha) = 2 pi r / pitch (the program's pi is the single-precision one).
TEST(HelixPitch, PitchAndLayAngleFollowTheUnrolledHelix) {
  EXPECT_NEAR(PITCH_FROM_LAY_ANGLE(kPi / 4.0, 1.0), 2.0 * kPiSingle, 1e-12);
  EXPECT_NEAR(PITCH_FROM_LAY_ANGLE(-kPi / 4.0, 1.0), 2.0 * kPiSingle, 1e-12);
  EXPECT_NEAR(LAY_ANGLE_FROM_PITCH(2.0 * kPiSingle, 1.0), kPi / 4.0, 1e-15);
  EXPECT_NEAR(LAY_ANGLE_FROM_PITCH(-2.0 * kPiSingle, 1.0), -kPi / 4.0, 1e-15);
  const double alpha = 0.3;
  EXPECT_NEAR(LAY_ANGLE_FROM_PITCH(PITCH_FROM_LAY_ANGLE(alpha, 0.1), 0.1), alpha, 1e-15);
}

TEST(HelixPitch, GuardsAtZeroAngleAndZeroPitch) {
  EXPECT_EQ(PITCH_FROM_LAY_ANGLE(0.0, 1.0), 1e10);
  EXPECT_EQ(LAY_ANGLE_FROM_PITCH(0.0, 1.0), 1.5707963705062866);
  EXPECT_EQ(LAY_ANGLE_FROM_PITCH(-0.0, 1.0), 1.5707963705062866);
}

// Each element of radius r, cut normal to the cable axis, is an ellipse of semi-axes r
// (radial) and r / cos(alpha) (tangential). Neighbours touch on the plane of symmetry
// between them: the distance of an element's centre from that plane, rp sin(pi/n), equals
// the ellipse's extent towards it.
double ellipse_misfit(double rp, int n, double r, double pitch) {
  const double theta = kPi / n;
  const double tan_alpha = 2.0 * kPi * rp / pitch;
  const double b2 = r * r * (1.0 + tan_alpha * tan_alpha);
  const double extent =
      std::sqrt(r * r * std::sin(theta) * std::sin(theta) + b2 * std::cos(theta) * std::cos(theta));
  return rp * std::sin(theta) - extent;
}

TEST(ContactRing, PitchRadiusMakesNeighbouringEllipsesTouch) {
  struct Case {
    int n;
    double r, pitch;
  };
  for (const Case c : {Case{3, 0.015, 1.5}, Case{4, 0.002, 0.1}, Case{6, 0.01, 0.5},
                       Case{12, 0.003, 0.4}, Case{40, 0.001, 2.0}}) {
    const double rp = CONTACT_LAYER_PITCH_RADIUS(c.pitch, c.n, c.r);
    EXPECT_NEAR(ellipse_misfit(rp, c.n, c.r, c.pitch), 0.0, 1e-14) << c.n;
  }
}

TEST(ContactRing, LongPitchGivesTheRingOfTouchingCircles) {
  // n circles of radius r touching round a ring: the centres lie on r / sin(pi/n).
  EXPECT_NEAR(CONTACT_LAYER_PITCH_RADIUS(1e12, 3, 1.0), 2.0 / std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(CONTACT_LAYER_PITCH_RADIUS(1e12, 6, 1.0), 2.0, 1e-12);
  EXPECT_EQ(CONTACT_LAYER_PITCH_RADIUS(1.0, 2, 0.7), 0.7);
  EXPECT_EQ(CONTACT_LAYER_PITCH_RADIUS2(1.0, 2, 0.7), 0.0);
  EXPECT_EQ(CONTACT_LAYER_RADIUS_AT_ANGLE(0.1, 2, 0.7), 0.0);
}

TEST(ContactRing, TooShortPitchHasNoRing) {
  // 2 pi r cos(pi/n) / pitch above sin(pi/n): the ring cannot close.
  EXPECT_LE(CONTACT_LAYER_PITCH_RADICAND(0.05, 3, 0.015), 0.0);
  EXPECT_GT(CONTACT_LAYER_PITCH_RADICAND(1.5, 3, 0.015), 0.0);
}

TEST(ContactRing, AngleFormAndSinglePrecisionFormAgreeWithTheRing) {
  const double r = 0.01, pitch = 0.5;
  const int n = 6;
  const double rp = CONTACT_LAYER_PITCH_RADIUS(pitch, n, r);
  const double alpha = std::atan(2.0 * kPi * rp / pitch);
  EXPECT_NEAR(CONTACT_LAYER_RADIUS_AT_ANGLE(alpha, n, r), rp, 1e-8);
  EXPECT_NEAR(CONTACT_LAYER_PITCH_RADIUS2(pitch, n, r), rp, 1e-8);
}

// The direction factor is the smaller root of sa^2 K^2 - 2 sqrt(Q) K + X / sa^2 = 0.
TEST(ContactForceDirection, IsTheSmallerRootOfItsQuadratic) {
  for (const double alpha : {0.05, 0.2, 0.7, 1.2}) {
    for (const int n : {3, 6, 40}) {
      const double x = 1.5707963705062866 - kPiSingle / n;
      const double T = std::tan(x) * std::tan(x);
      const double sa = std::sin(alpha), ca = std::cos(alpha), ta = std::tan(alpha);
      const double Q = 1.0 + T * (1.0 + ta * ta);
      const double B = 1.0 + ta * ta - 1.0 / (ca * ca * (std::sin(x) * std::sin(x) +
                                                          std::cos(x) * std::cos(x) * ca * ca));
      const double X = 0.5 * sa * sa * (4.0 - 2.0 * sa * sa + 2.0 * T * B);
      const double a = sa * sa, b = -2.0 * std::sqrt(Q), c = X / (sa * sa);
      const double larger = (-b + std::sqrt(b * b - 4.0 * a * c)) / (2.0 * a);
      const double k = CONTACT_FORCE_DIRECTION(alpha, n);
      EXPECT_NEAR(a * k * k + b * k + c, 0.0, 1e-12) << alpha << " " << n;
      EXPECT_LT(k, larger);
    }
  }
}

TEST(ContactForceDirection, TendsToSineOfPiOverNAtSmallAngles) {
  EXPECT_NEAR(CONTACT_FORCE_DIRECTION(1e-8, 6), 0.5, 1e-7);
  EXPECT_NEAR(CONTACT_FORCE_DIRECTION(1e-4, 3), std::sin(kPi / 3.0), 1e-7);
  EXPECT_NEAR(CONTACT_FORCE_DIRECTION(7.2 * kPi / 180.0, 6), 0.491, 5e-4);
  EXPECT_EQ(CONTACT_FORCE_DIRECTION(0.3, 2), 0.0);
}

// The smaller root of sa^2 K^2 - 2 sqrt(Q) K + X / sa^2 = 0 has the sign of its constant
// term. With T = cot^2(pi/n) and 1 + tan^2 = 1 / cos^2, that term times the positive
// cos^2(alpha) (cos^2(pi/n) + sin^2(pi/n) cos^2(alpha)) is, in c = cos^2(alpha):
//   sin^2(pi/n) c^3 + c^2 + 2 cos^2(pi/n) c - cos^2(pi/n),
// which rises from -cos^2(pi/n) at c = 0 to 2 at c = 1. Its root, found by bisection, is the
// lay angle beyond which the factor is negative.
double zero_of_direction_factor_deg(int n) {
  const double s2 = std::pow(std::sin(kPi / n), 2), c2 = std::pow(std::cos(kPi / n), 2);
  double lo = 0.0, hi = 1.0;
  for (int i = 0; i < 100; ++i) {
    const double c = 0.5 * (lo + hi);
    (s2 * c * c * c + c * c + 2.0 * c2 * c - c2 < 0.0 ? lo : hi) = c;
  }
  return std::acos(std::sqrt(0.5 * (lo + hi))) * 180.0 / kPi;
}

TEST(ContactForceDirection, TurnsNegativeBeyondTheZeroOfItsConstantTerm) {
  EXPECT_NEAR(zero_of_direction_factor_deg(3), 57.3, 0.05);
  EXPECT_NEAR(zero_of_direction_factor_deg(20), 50.1, 0.05);
  for (const int n : {3, 4, 6, 20, 60}) {
    const double zero = zero_of_direction_factor_deg(n);
    const auto k = [n](double deg) { return CONTACT_FORCE_DIRECTION(deg * kPi / 180.0, n); };
    EXPECT_GT(k(zero - 1e-4), 0.0) << n;
    EXPECT_LT(k(zero + 1e-4), 0.0) << n;
    // Falling on either side: no second change of sign.
    EXPECT_GT(k(zero - 10.0), k(zero - 1e-4)) << n;
    EXPECT_LT(k(std::min(zero + 20.0, 89.0)), k(zero + 1e-4)) << n;
  }
}

TEST(ContactForceDirection, RadialLoadAndNeighbourForceAreInverse) {
  const double k = 0.86431, alpha = 0.0725, f = 1234.5;
  const double w = CIRC_FORCE_TO_RADIAL_LOAD(k, f, 3, alpha);
  EXPECT_NEAR(HELIX_ELEMENT_CONTACT_FORCE(k, w, 3, alpha), f, 1e-9);
  // Three elements, K = sin(pi/3), no lay angle: the force between neighbours of a unit load.
  EXPECT_NEAR(HELIX_ELEMENT_CONTACT_FORCE(std::sin(kPi / 3.0), 1.0, 3, 0.0),
              1.0 / (6.0 * std::sin(kPi / 3.0)), 1e-15);
}

TEST(HelixLayerGeometry, RingShrinksWithItsElements) {
  const double f[] = {100.0, 200.0, 400.0};
  const double disp[] = {0.0, 0.001, 0.002};
  double w[3], u[3];
  const double d = 0.03, pitch = 1.5;
  HELIX_LAYER_GEOMETRY(f, disp, 3, d, pitch, 3, w, u);
  EXPECT_EQ(u[0], 0.0);
  const double rp = CONTACT_LAYER_PITCH_RADIUS(pitch, 3, d / 2.0);
  EXPECT_NEAR(u[2], rp - CONTACT_LAYER_PITCH_RADIUS(pitch, 3, d / 2.0 - 0.002), 1e-15);
  EXPECT_GT(u[2], u[1]);
  const double alpha = LAY_ANGLE_FROM_PITCH(pitch, rp);
  const double k = CONTACT_FORCE_DIRECTION(alpha, 3);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(HELIX_ELEMENT_CONTACT_FORCE(k, w[i], 3, alpha), f[i], 1e-9);

  HELIX_LAYER_GEOMETRY(f, disp, 3, d, pitch, 2, w, u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w[i] + u[i], 0.0);
}

TEST(LayAngleSearch, AgreesWithTheRingPitchRadius) {
  double alpha = 0.0, rp = 0.0;
  int status = 1;
  CLPIRAD(1.5, 3, 0.015, alpha, rp, -1, status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(rp, CONTACT_LAYER_PITCH_RADIUS(1.5, 3, 0.015), 1e-9);
  EXPECT_NEAR(std::tan(alpha), 2.0 * kPi * rp / 1.5, 1e-9);
  double alpha_neg = 0.0, rp_neg = 0.0;
  CLPIRAD(-1.5, 3, 0.015, alpha_neg, rp_neg, -1, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(alpha_neg, -alpha);
  EXPECT_EQ(rp_neg, rp);
}

TEST(LayAngleSearch, TwoElementsHaveNoRing) {
  UnitCapture log(31);
  double alpha = 1.0, rp = 0.0;
  int status = 0;
  CLPIRAD(2.0, 2, 0.5, alpha, rp, 31, status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(rp, 0.5);
  EXPECT_EQ(alpha, 0.0);
  const std::string text = log.text();
  EXPECT_NE(text.find("     ** Error in subroutine CLPIRAD **"), std::string::npos);
  EXPECT_NE(text.find("     No solution found for pitch radius of contact layer"), std::string::npos);
  EXPECT_NE(text.find("     NHEL  - Number of helix elements in layer..:   2"), std::string::npos);
}

}  // namespace
