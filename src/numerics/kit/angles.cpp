/*
 * Converts angles between degrees and radians, reduces them by whole turns, and builds
 * differences, quadrants and polar coordinates. A difference first brings both angles to the same
 * side and then wraps the result; a quadrant wraps first and then compares with limits a quarter
 * turn apart. The double and float paths run side by side with their own constants, and no state
 * is kept between calls.
 */
#include "numerics/kit/angles.hpp"

#include <cmath>

#include "numerics/kit/pi_constants.hpp"

namespace {

// The double factors derived from the float value of pi widened to double.
constexpr double kDegToRadD = kPiSingle / 180.0;
constexpr double kRadToDegD = 180.0 / kPiSingle;

// The float factors, each its own literal (not derived by casting).
constexpr float kDegToRadR = 0.017453292f;
constexpr float kRadToDegR = 57.29578f;

}  // namespace

double DEG_TO_RAD_D(double degrees) { return degrees * kDegToRadD; }
float DEG_TO_RAD_R(float degrees) { return degrees * kDegToRadR; }
double RAD_TO_DEG_D(double radians) { return radians * kRadToDegD; }
float RAD_TO_DEG_R(float radians) { return radians * kRadToDegR; }

// The product and the conversion run in double and are rounded to float once, at the end.
float POSITION_ANGLE_DEGREES(int j, double step) { return static_cast<float>(RAD_TO_DEG_D((j - 1) * step)); }

float ANGLE_WRAP_PI_R(float angle) {
  // The remainder is shorter than one turn, so a single correction is enough: 4.0 becomes about
  // -2.2832.
  float r = std::fmod(angle, kTwoPiReal);
  if (r > kPiReal) r = r - kTwoPiReal;
  if (r < -kPiReal) r = r + kTwoPiReal;
  return r;
}

float ANGLE_WRAP_2PI_R(float angle) {
  float r = std::fabs(angle) > kPiReal ? ANGLE_WRAP_PI_R(angle) : angle;
  if (r < 0.0f) r = r + kTwoPiReal;
  return r;
}

void ANGLE_SAME_SIGN_D(double& a, double& b) {
  // A zero angle makes the product zero, so neither angle is moved.
  if (a * b < 0.0) {
    if (a < 0.0) {
      a = a + kTwoPiSingle;
    } else {
      b = b + kTwoPiSingle;
    }
  }
}

void ANGLE_SAME_SIGN_R(float& a, float& b) {
  if (a * b < 0.0f) {
    if (a < 0.0f) {
      a = a + kTwoPiReal;
    } else {
      b = b + kTwoPiReal;
    }
  }
}

double ANGLE_DIFF_D(double a, double b) {
  // For a = 3 and b = -3, b becomes about 3.2832 and the result is about -0.2832.
  ANGLE_SAME_SIGN_D(a, b);
  return ANGLE_WRAP_PI_D(a - b);
}

float ANGLE_DIFF_R(float a, float b) {
  ANGLE_SAME_SIGN_R(a, b);
  return ANGLE_WRAP_PI_R(a - b);
}

int ANGLE_QUADRANT_D(double angle) {
  const double z = ANGLE_WRAP_2PI_D(angle);
  // The limits rise, so each test needs only its upper bound; -1.0 wraps to about 5.2832 and falls
  // through to 4.
  if (z < kHalfPiSingle) return 1;
  if (z < kPiSingle) return 2;
  if (z < kThreeHalfPiSingle) return 3;
  return 4;
}

int ANGLE_QUADRANT_R(float angle) {
  const float z = ANGLE_WRAP_2PI_R(angle);
  if (z < kHalfPiReal) return 1;
  if (z < kPiReal) return 2;
  if (z < kThreeHalfPiReal) return 3;
  return 4;
}

void CART_TO_POLAR_D(double x, double y, double& r, double& theta) {
  // Handled apart because atan2 with signed zeros can return pi or -pi instead of 0.
  if (x == 0.0 && y == 0.0) {
    r = 0.0;
    theta = 0.0;
    return;
  }
  r = std::sqrt(x * x + y * y);
  theta = std::atan2(y, x);
}
