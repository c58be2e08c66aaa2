// Angle tools with the program's value of pi (the float nearest to pi).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "numerics/kit/angles.hpp"

namespace {

// The float nearest to pi lies about 8.7e-8 above pi. The double routines use this widened value,
// so results are compared with it and not with std::numbers::pi.
constexpr double kPi = 3.1415927410125732;      // float pi widened
constexpr double kTwoPi = 6.2831854820251465;

TEST(AngleConstants, DoubleConversionsUseTheWidenedFloatPi) {
  EXPECT_EQ(DEG_TO_RAD_D(180.0), kPi);
  EXPECT_EQ(DEG_TO_RAD_D(1.0), 0.017453293005625408);
  EXPECT_EQ(RAD_TO_DEG_D(1.0), 57.29577791868205);
  EXPECT_EQ(RAD_TO_DEG_D(kPi), 180.0);
  // The true pi is slightly less than half a turn here: 180 * pi / kPi is about 179.999995.
  EXPECT_NEAR(RAD_TO_DEG_D(std::numbers::pi), 179.999995, 1e-6);
  EXPECT_LT(RAD_TO_DEG_D(std::numbers::pi), 180.0);
}

TEST(AngleConstants, FloatConversionsUseTheirOwnLiterals) {
  EXPECT_EQ(RAD_TO_DEG_R(1.0f), 57.29578f);
  // Dividing in float rounds to a different value than the literal, so a routine that computed the
  // quotient would fail the check above.
  EXPECT_NE(RAD_TO_DEG_R(1.0f), 180.0f / 3.1415927f);  // not derived by casting
  EXPECT_EQ(DEG_TO_RAD_R(1.0f), 0.017453292f);
  EXPECT_EQ(DEG_TO_RAD_R(90.0f), 90.0f * 0.017453292f);
}

// One angle with the results expected from the two reductions, to the range around zero and to the
// range from zero up to a full turn.
struct WrapCase {
  double angle;
  double to_pi;
  double to_2pi;
};

TEST(AngleWrap, DoubleReductions) {
  // Both kPi and -kPi stay as they are in the reduction around zero, while a full turn becomes 0
  // in both. For -9 the remainder is -2.717, which the second reduction lifts by a turn to 3.566.
  const WrapCase cases[] = {
      {4.0, 4.0 - kTwoPi, 4.0},
      {-4.0, -4.0 + kTwoPi, -4.0 + kTwoPi},
      {7.0, 7.0 - kTwoPi, 7.0 - kTwoPi},
      {-0.5, -0.5, -0.5 + kTwoPi},
      {3.0, 3.0, 3.0},
      {kTwoPi, 0.0, 0.0},
      {kPi, kPi, kPi},
      {-kPi, -kPi, -kPi + kTwoPi},
      {0.0, 0.0, 0.0},
      {20.0, std::fmod(20.0, kTwoPi), std::fmod(20.0, kTwoPi)},
      {-9.0, std::fmod(-9.0, kTwoPi), std::fmod(-9.0, kTwoPi) + kTwoPi},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.angle);
    EXPECT_EQ(ANGLE_WRAP_PI_D(c.angle), c.to_pi);
    EXPECT_EQ(ANGLE_WRAP_2PI_D(c.angle), c.to_2pi);
  }
}

TEST(AngleWrap, FloatReductions) {
  const float two_pi = 6.2831855f;
  EXPECT_EQ(ANGLE_WRAP_PI_R(4.0f), 4.0f - two_pi);
  EXPECT_EQ(ANGLE_WRAP_PI_R(-4.0f), -4.0f + two_pi);
  EXPECT_EQ(ANGLE_WRAP_PI_R(3.1415927f), 3.1415927f);
  EXPECT_EQ(ANGLE_WRAP_PI_R(-3.1415927f), -3.1415927f);
  EXPECT_EQ(ANGLE_WRAP_2PI_R(-0.5f), -0.5f + two_pi);
  EXPECT_EQ(ANGLE_WRAP_2PI_R(two_pi), 0.0f);
}

TEST(AngleSameSign, OnlyOppositeSignsMove) {
  double a = -1, b = 1;
  ANGLE_SAME_SIGN_D(a, b);
  EXPECT_EQ(a, -1 + kTwoPi);
  EXPECT_EQ(b, 1);
  a = 2, b = -0.5;
  ANGLE_SAME_SIGN_D(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, -0.5 + kTwoPi);
  // Zero has no opposite sign, so this pair stays as it is although b is negative. In the pairs
  // above it is the negative angle that gains a full turn, whichever argument it is.
  a = 0, b = -1;
  ANGLE_SAME_SIGN_D(a, b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, -1);
  float ar = -1, br = 1;
  ANGLE_SAME_SIGN_R(ar, br);
  EXPECT_EQ(ar, -1.0f + 6.2831855f);
  EXPECT_EQ(br, 1.0f);
}

TEST(AngleDiff, ShorterWayAndCallerValuesKept) {
  // The signs differ, so -3 first becomes 3.283 and the difference is 3 - 3.283 = -0.283 instead
  // of 6. Passing literals also shows that the arguments are not changed in place.
  EXPECT_EQ(ANGLE_DIFF_D(3, -3), 6 - kTwoPi);
  EXPECT_EQ(ANGLE_DIFF_D(1, 0.25), 0.75);
  EXPECT_EQ(ANGLE_DIFF_D(-3, 3), kTwoPi - 6);
  EXPECT_EQ(ANGLE_DIFF_R(3.0f, -3.0f), 3.0f - (-3.0f + 6.2831855f));
}

TEST(AngleQuadrant, BoundariesBelongToTheNextQuadrant) {
  struct Case {
    double angle;
    int quadrant;
  };
  // Angles outside one turn are reduced first: -0.1 becomes 6.18 in quadrant 4, -kPi / 2 - 0.1
  // becomes 4.61 in quadrant 3, and 7 becomes 0.717 in quadrant 1.
  const Case cases[] = {{0.0, 1}, {1.5707963705062866, 2}, {1.5, 1}, {kPi, 3}, {3.5, 3},
                        {4.71238911151886, 4}, {-0.1, 4}, {-kPi / 2 - 0.1, 3}, {7.0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    EXPECT_EQ(ANGLE_QUADRANT_D(c.angle), c.quadrant);
    // A double limit cast to float may land beside the limit the float routine uses, so the limits
    // are tested below with float literals.
    if (c.angle != 1.5707963705062866 && c.angle != 4.71238911151886 && c.angle != kPi) {
      EXPECT_EQ(ANGLE_QUADRANT_R(static_cast<float>(c.angle)), c.quadrant);
    }
  }
  EXPECT_EQ(ANGLE_QUADRANT_R(1.5707964f), 2);
  EXPECT_EQ(ANGLE_QUADRANT_R(3.1415927f), 3);
  EXPECT_EQ(ANGLE_QUADRANT_R(4.712389f), 4);
}

TEST(CartToPolar, OriginAndTheTrueAtan2) {
  double r = -1, t = -1;
  CART_TO_POLAR_D(0, 0, r, t);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(t, 0);
  CART_TO_POLAR_D(-1, 0, r, t);
  EXPECT_EQ(r, 1);
  // Unlike the other angle tools, this one returns the library's atan2 result, so the negative x
  // axis gives the true pi and not kPi. The angle for (3, -4) stays negative and is not lifted by
  // a turn.
  EXPECT_EQ(t, std::numbers::pi);
  CART_TO_POLAR_D(3, -4, r, t);
  EXPECT_EQ(r, 5);
  EXPECT_EQ(t, std::atan2(-4.0, 3.0));
}

}  // namespace
