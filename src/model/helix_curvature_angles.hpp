#pragma once
// Direction of a bending curvature of the cross section and the position of a helix element
// relative to it. A curvature vector (K1, K2) has the magnitude KAPPA and the direction THETA
// (angle from the first axis); PSI0 is the element's angular position in its layer and PHI =
// PSI0 - THETA its position measured from the curvature direction, so PHI = 0 lies on the
// neutral axis of the bending. All angles in radians, with the program's single-precision pi.
// Pure routines: nothing but their arguments is read or written.
#include <cmath>

#include "numerics/kit/angles.hpp"
#include "numerics/kit/pi_constants.hpp"

// (Some routines are inline: the stick/slip kernels call them at every step.)
namespace helix_angle {
// A normalised second component above this counts as lying on the second axis.
inline constexpr double kOnSecondAxis = 0.9999899864196777;
}  // namespace helix_angle

// X of [0, 2pi) folded onto [0, pi/2]: the angle between X and the nearer of the directions 0
// and pi (the distance from the nearer neutral point).
inline double FOLDED_ANGLE(double x) {
  if (x < kHalfPiSingle) return x;
  if (x < kPiSingle) return kPiSingle - x;
  if (x < kThreeHalfPiSingle) return x - kPiSingle;
  return kTwoPiSingle - x;
}

// KAPPA = |(K1, K2)|. When KAPPA > 0: THETA = the direction reduced into [0, 2pi) and PHI =
// PSI0 - THETA reduced into [0, 2pi). When KAPPA = 0: PHI = PSI0 and THETA is left as it came.
void HELIX_CURVATURE_ANGLE(double psi0, double k1, double k2, double& theta, double& phi,
                           double& kappa);

// The direction part of HELIX_CURVATURE_ANGLE for a vector of magnitude KAPPA > 0 given by its
// unit vector (U1, U2) = (K1, K2) / KAPPA.
inline void HELIX_DIRECTION_ANGLE(double psi0, double u1, double u2, double& theta, double& phi) {
  theta = ANGLE_WRAP_2PI_D(std::atan2(u2, u1));
  phi = ANGLE_WRAP_2PI_D(psi0 - theta);
}

// The same with a signed magnitude, so that the direction THETA stays within [-pi/2, pi/2]:
// KAPPA is negative when K1 < 0. A vector within 1e-5 of the second axis gives THETA = pi/2
// and KAPPA = K2 with its sign. PHI = PSI0 - THETA, both reduced into [0, 2pi); THETA itself
// is not reduced. A zero vector gives KAPPA = 0, PHI = PSI0 and leaves THETA as it came.
void HELIX_SIGNED_CURVATURE_ANGLE(double k1, double k2, double psi0, double& theta,
                                  double& kappa, double& phi);

// How HELIX_SIGNED_CURVATURE_ANGLE signs the magnitude of a vector: its second component
// (the vector lies on the second axis), minus the magnitude (K1 < 0), or the magnitude.
enum class CurvatureSign { OnSecondAxis, Reversed, Forward };

// The direction part of HELIX_SIGNED_CURVATURE_ANGLE for a vector of magnitude KAPPA > 0 given
// by its unit vector (U1, U2) = (K1, K2) / KAPPA: THETA, PHI and how the magnitude is signed.
inline CurvatureSign HELIX_SIGNED_DIRECTION_ANGLE(double psi0, double u1, double u2,
                                                  double& theta, double& phi) {
  CurvatureSign sign = CurvatureSign::Forward;
  if (std::fabs(u2) > helix_angle::kOnSecondAxis) {
    sign = CurvatureSign::OnSecondAxis;
    theta = kHalfPiSingle;
  } else if (u1 < 0.0) {
    sign = CurvatureSign::Reversed;
    theta = std::atan2(-u2, -u1);
  } else {
    theta = std::atan2(u2, u1);
  }
  phi = ANGLE_WRAP_2PI_D(psi0 - ANGLE_WRAP_2PI_D(theta));
  return sign;
}


// For i = 1..n the signed polar form of (K1(i), K2(i)): KAPPA(i) negative when K1(i) < 0,
// THETA(i) within [-pi/2, pi/2]; a zero vector gives 0 and 0. Nothing for n < 1.
void CURVATURE_TO_POLAR(int n, const double* k1, const double* k2, double* kappa, double* theta);

// PHI of HELIX_CURVATURE_ANGLE for the vector (K(1), K(2)); PSI0 for a zero vector.
double HELIX_POSITION_ANGLE(double psi0, const double* k);
