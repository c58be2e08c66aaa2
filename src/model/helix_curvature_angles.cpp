#include "model/helix_curvature_angles.hpp"

#include <cmath>

#include "numerics/kit/angles.hpp"
#include "platform/array1.hpp"

namespace {

// Single-precision pi/2, pi, 3pi/2 and 2pi widened to double.
constexpr double kHalfPi = 1.5707963705062866;
constexpr double kPi = 3.1415927410125732;
constexpr double kThreeHalfPi = 4.71238911151886;
constexpr double kTwoPi = 6.2831854820251465;
// A normalised second component above this counts as lying on the second axis.
constexpr double kOnSecondAxis = 0.9999899864196777;

}  // namespace

void HELIX_CURVATURE_ANGLE(double psi0, double k1, double k2, double& theta, double& phi,
                           double& kappa) {
  kappa = std::sqrt(k1 * k1 + k2 * k2);
  if (kappa > 0.0) {
    HELIX_DIRECTION_ANGLE(psi0, k1 / kappa, k2 / kappa, theta, phi);
  } else {
    phi = psi0;
  }
}

void HELIX_SIGNED_CURVATURE_ANGLE(double k1, double k2, double psi0, double& theta,
                                  double& kappa, double& phi) {
  const double k0 = std::sqrt(k1 * k1 + k2 * k2);
  if (k0 == 0.0) {
    kappa = 0.0;
    phi = psi0;
    return;
  }
  switch (HELIX_SIGNED_DIRECTION_ANGLE(psi0, k1 / k0, k2 / k0, theta, phi)) {
    case CurvatureSign::OnSecondAxis:
      kappa = k2;
      break;
    case CurvatureSign::Reversed:
      kappa = -k0;
      break;
    case CurvatureSign::Forward:
      kappa = k0;
      break;
  }
}

CurvatureSign HELIX_SIGNED_DIRECTION_ANGLE(double psi0, double u1, double u2, double& theta,
                                           double& phi) {
  CurvatureSign sign = CurvatureSign::Forward;
  if (std::fabs(u2) > kOnSecondAxis) {
    sign = CurvatureSign::OnSecondAxis;
    theta = kHalfPi;
  } else if (u1 < 0.0) {
    sign = CurvatureSign::Reversed;
    theta = std::atan2(-u2, -u1);
  } else {
    theta = std::atan2(u2, u1);
  }
  phi = ANGLE_WRAP_2PI_D(psi0 - ANGLE_WRAP_2PI_D(theta));
  return sign;
}

void CURVATURE_TO_POLAR(int n, const double* pk1, const double* pk2, double* pkappa,
                        double* ptheta) {
  recio::Vec1View<const double> k1(pk1, n), k2(pk2, n);
  recio::Vec1View<double> kappa(pkappa, n), theta(ptheta, n);
  for (int i = 1; i <= n; ++i) {
    const double k0 = std::sqrt(k1(i) * k1(i) + k2(i) * k2(i));
    if (k0 > 0.0 && k1(i) < 0.0) {
      kappa(i) = -k0;
      theta(i) = std::atan2(-k2(i), -k1(i));
    } else if (k0 > 0.0) {
      kappa(i) = k0;
      theta(i) = std::atan2(k2(i), k1(i));
    } else {
      kappa(i) = 0.0;
      theta(i) = 0.0;
    }
  }
}

double HELIX_POSITION_ANGLE(double psi0, const double* k) {
  double theta = 0.0;
  double phi = 0.0;
  double kappa = 0.0;
  HELIX_CURVATURE_ANGLE(psi0, k[0], k[1], theta, phi, kappa);
  return phi;
}
