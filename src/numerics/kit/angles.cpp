#include "numerics/kit/angles.hpp"

#include <cmath>

namespace {

// Double constants, all derived from the float value of pi widened to double.
constexpr double kPiD = static_cast<double>(3.1415927f);
constexpr double kTwoPiD = 2.0 * kPiD;
constexpr double kHalfPiD = 0.5 * kPiD;
constexpr double kThreeHalfPiD = 1.5 * kPiD;
constexpr double kDegToRadD = kPiD / 180.0;
constexpr double kRadToDegD = 180.0 / kPiD;

// Float constants, each its own literal (not derived by casting).
constexpr float kPiR = 3.1415927f;
constexpr float kTwoPiR = 6.2831855f;
constexpr float kHalfPiR = 1.5707964f;
constexpr float kThreeHalfPiR = 4.712389f;
constexpr float kDegToRadR = 0.017453292f;
constexpr float kRadToDegR = 57.29578f;

}  // namespace

double DEG_TO_RAD_D(double degrees) { return degrees * kDegToRadD; }
float DEG_TO_RAD_R(float degrees) { return degrees * kDegToRadR; }
double RAD_TO_DEG_D(double radians) { return radians * kRadToDegD; }
float RAD_TO_DEG_R(float radians) { return radians * kRadToDegR; }

float ANGLE_WRAP_PI_R(float angle) {
  float r = std::fmod(angle, kTwoPiR);
  if (r > kPiR) r = r - kTwoPiR;
  if (r < -kPiR) r = r + kTwoPiR;
  return r;
}

float ANGLE_WRAP_2PI_R(float angle) {
  float r = std::fabs(angle) > kPiR ? ANGLE_WRAP_PI_R(angle) : angle;
  if (r < 0.0f) r = r + kTwoPiR;
  return r;
}

void ANGLE_SAME_SIGN_D(double& a, double& b) {
  if (a * b < 0.0) {
    if (a < 0.0) {
      a = a + kTwoPiD;
    } else {
      b = b + kTwoPiD;
    }
  }
}

void ANGLE_SAME_SIGN_R(float& a, float& b) {
  if (a * b < 0.0f) {
    if (a < 0.0f) {
      a = a + kTwoPiR;
    } else {
      b = b + kTwoPiR;
    }
  }
}

double ANGLE_DIFF_D(double a, double b) {
  ANGLE_SAME_SIGN_D(a, b);
  return ANGLE_WRAP_PI_D(a - b);
}

float ANGLE_DIFF_R(float a, float b) {
  ANGLE_SAME_SIGN_R(a, b);
  return ANGLE_WRAP_PI_R(a - b);
}

int ANGLE_QUADRANT_D(double angle) {
  const double z = ANGLE_WRAP_2PI_D(angle);
  if (z < kHalfPiD) return 1;
  if (z < kPiD) return 2;
  if (z < kThreeHalfPiD) return 3;
  return 4;
}

int ANGLE_QUADRANT_R(float angle) {
  const float z = ANGLE_WRAP_2PI_R(angle);
  if (z < kHalfPiR) return 1;
  if (z < kPiR) return 2;
  if (z < kThreeHalfPiR) return 3;
  return 4;
}

void CART_TO_POLAR_D(double x, double y, double& r, double& theta) {
  if (x == 0.0 && y == 0.0) {
    r = 0.0;
    theta = 0.0;
    return;
  }
  r = std::sqrt(x * x + y * y);
  theta = std::atan2(y, x);
}
