#pragma once
// Angle conversions and reductions with the program's value of pi, the float nearest to pi.
// The double routines use that value widened to double and constants derived from it; the
// float routines use float constants and round every intermediate to float.
#include <cmath>

#include "numerics/kit/pi_constants.hpp"

double DEG_TO_RAD_D(double degrees);
float DEG_TO_RAD_R(float degrees);
double RAD_TO_DEG_D(double radians);
float RAD_TO_DEG_R(float radians);

// The angle in degrees, as a REAL, of position j (from 1) of positions `step` radians apart
// from 0, as the bending analyses show it in the legends of their plots.
float POSITION_ANGLE_DEGREES(int j, double step);

// The angle reduced into [-pi, pi]; pi stays pi and -pi stays -pi. (Inline: the stick/slip
// kernels reduce angles at every step.)
inline double ANGLE_WRAP_PI_D(double angle) {
  // Exact, with the sign of the angle; an angle within a turn is its own remainder.
  double r = std::fabs(angle) < kTwoPiSingle ? angle : std::fmod(angle, kTwoPiSingle);
  if (r > kPiSingle) r = r - kTwoPiSingle;
  if (r < -kPiSingle) r = r + kTwoPiSingle;
  return r;
}
float ANGLE_WRAP_PI_R(float angle);

// The angle reduced into [0, 2pi).
inline double ANGLE_WRAP_2PI_D(double angle) {
  double r = std::fabs(angle) > kPiSingle ? ANGLE_WRAP_PI_D(angle) : angle;
  if (r < 0.0) r = r + kTwoPiSingle;
  return r;
}
float ANGLE_WRAP_2PI_R(float angle);

// When a and b have opposite signs, adds 2pi to the negative one, in place.
void ANGLE_SAME_SIGN_D(double& a, double& b);
void ANGLE_SAME_SIGN_R(float& a, float& b);

// a - b, after the same-side rule on copies, reduced into [-pi, pi].
double ANGLE_DIFF_D(double a, double b);
float ANGLE_DIFF_R(float a, float b);

// Quadrant 1..4 of the angle reduced into [0, 2pi); a boundary belongs to the next quadrant.
int ANGLE_QUADRANT_D(double angle);
int ANGLE_QUADRANT_R(float angle);

// Polar form of (x, y): r = sqrt(x x + y y), theta = atan2(y, x); (0, 0) gives r = theta = 0.
void CART_TO_POLAR_D(double x, double y, double& r, double& theta);
