#include "model/helix_friction_stress.hpp"

#include <algorithm>
#include <cmath>

#include "model/helix_curvature_angles.hpp"
#include "numerics/kit/angles.hpp"
#include "platform/array1.hpp"

namespace {

// Single-precision pi/3: the cap of the folded position angle.
constexpr double kCapAngle = 1.0471975803375244;
// Friction stresses of smaller magnitude are returned as zero.
constexpr double kZeroStress = 1e-8;

void friction_stress_steps(bool capped, int n, const double* pk1, const double* pk2,
                           const double* pq, double alpha, double a, double e, double r,
                           double psi0, double* psf) {
  recio::Vec1View<const double> k1(pk1, n), k2(pk2, n), q(pq, n);
  recio::Vec1View<double> sf(psf, n);
  const double sin_alpha = std::fabs(std::sin(alpha));
  const double cos_alpha = std::cos(alpha);
  const double cos2_alpha = cos_alpha * cos_alpha;
  double reference = 0.0;       // stick force at which the friction force is zero
  double previous_stick = 0.0;  // stick force of the step before
  double previous_limit = 0.0;  // slip limit of the step before
  double theta = 0.0;           // direction of the last non-zero curvature
  for (int i = 1; i <= n; ++i) {
    double phi = 0.0;
    double kappa = 0.0;
    HELIX_CURVATURE_ANGLE(psi0, k1(i), k2(i), theta, phi, kappa);
    // Without curvature the bending plane of the last step holds, so the slip limit (and the
    // slip memory tested against it at the next step) stays that of the element's position.
    if (kappa == 0.0) phi = ANGLE_WRAP_2PI_D(psi0 - theta);
    double folded = FOLDED_ANGLE(phi);
    if (capped) folded = std::min(folded, kCapAngle);
    const double limit = q(i) * folded * r / sin_alpha;
    const double stick = -(kappa * a * e * cos2_alpha * std::sin(phi) * r);
    // A turn after a slip is tested against the limit the element slipped at.
    if (i > 1) FRICTION_SLIDER_TURN(reference, previous_stick, stick, previous_limit);
    sf(i) = FRICTION_SLIDER_FORCE(stick, reference, limit) / a;
    if (std::fabs(sf(i)) < kZeroStress) sf(i) = 0.0;
    previous_stick = stick;
    previous_limit = limit;
  }
}

}  // namespace

void HELIX_FOLDED_ANGLE_TERM(double psi, double r, double a, double alpha, double q, double& s) {
  s = FOLDED_ANGLE(psi) * r * q / (std::fabs(std::sin(alpha)) * a);
}

double HELIX_CRITICAL_CURVATURE(double alpha, double c1, double c2) {
  const double c = std::cos(alpha);
  return c1 / (c2 * std::fabs(std::sin(alpha)) * (c * c));
}

void HELIX_FRICTION_STRESS(int n, const double* k1, const double* k2, const double* q,
                           double alpha, double a, double e, double r, double psi0, double* sf) {
  friction_stress_steps(false, n, k1, k2, q, alpha, a, e, r, psi0, sf);
}

void HELIX_FRICTION_STRESS_CAPPED(int n, const double* k1, const double* k2, const double* q,
                                  double alpha, double a, double e, double r, double psi0,
                                  double* sf) {
  friction_stress_steps(true, n, k1, k2, q, alpha, a, e, r, psi0, sf);
}
