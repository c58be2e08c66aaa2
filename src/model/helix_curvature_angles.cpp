/*
 * Finds the magnitude and direction of curvature vectors and an element's angle from that
 * direction. The single-vector routines settle the zero vector themselves and pass a unit vector
 * to the direction helpers of the header, while CURVATURE_TO_POLAR does the arithmetic for a whole
 * series itself.
 */
#include "model/helix_curvature_angles.hpp"

#include <cmath>

#include "numerics/kit/angles.hpp"
#include "platform/array1.hpp"
#include "platform/stop_request.hpp"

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
      // Theta is fixed at pi/2 here, so k2 has to carry the sign: (0, -2) gives kappa -2.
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

void CURVATURE_TO_POLAR(int n, const double* pk1, const double* pk2, double* pkappa,
                        double* ptheta) {
  recio::Vec1View<const double> k1(pk1, n), k2(pk2, n);
  recio::Vec1View<double> kappa(pkappa, n), theta(ptheta, n);
  recio::for_each_checking_stops(1, n + 1, [&](int i) {
    const double k0 = std::sqrt(k1(i) * k1(i) + k2(i) * k2(i));
    // Flipping both components keeps theta within a quarter turn of the first axis: (-3, 4) gives
    // kappa -5 and theta atan2(-4, 3), about -0.927. There is no tolerance around the second axis
    // here.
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
  });
}

double HELIX_POSITION_ANGLE(double psi0, const double* k) {
  double theta = 0.0;
  double phi = 0.0;
  double kappa = 0.0;
  HELIX_CURVATURE_ANGLE(psi0, k[0], k[1], theta, phi, kappa);
  return phi;
}
