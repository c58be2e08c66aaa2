/*
 * Computes the friction stress of a helix element over a load history, and two closed formulas for
 * its slip limit and critical curvature. Each step's curvature goes through HelixStepAngles to a
 * magnitude and an element angle, which HelixFrictionSteps turns into a stress.
 */
#include "model/helix_friction_stress.hpp"

#include <algorithm>
#include <cmath>

#include "model/helix_curvature_angles.hpp"
#include "model/helix_step_angles.hpp"
#include "numerics/kit/angles.hpp"
#include "platform/array1.hpp"

namespace {

void friction_stress_steps(bool capped, int n, const double* pk1, const double* pk2,
                           const double* pq, double alpha, double a, double e, double r,
                           double psi0, double* psf) {
  recio::Vec1View<const double> k1(pk1, n), k2(pk2, n), q(pq, n);
  recio::Vec1View<double> sf(psf, n);
  // Both objects carry state from step to step, so the steps must run in order; making them afresh
  // in each call starts the history unloaded.
  HelixStepAngles angles(psi0);
  HelixFrictionSteps friction(capped, alpha, a, e, r);
  for (int i = 1; i <= n; ++i) {
    double kappa = 0.0;
    // This call sets kappa and must come before friction.next. The reference points into angles
    // and its values may change at the next step.
    const ElementAngle& at = angles.next(k1(i), k2(i), kappa);
    sf(i) = friction.next(kappa, at, q(i));
  }
}

}  // namespace

void HELIX_FOLDED_ANGLE_TERM(double psi, double r, double a, double alpha, double q, double& s) {
  s = FOLDED_ANGLE(psi) * r * q / (std::fabs(std::sin(alpha)) * a);
}

double HELIX_CRITICAL_CURVATURE(double alpha, double c1, double c2) {
  const double c = std::cos(alpha);
  // At alpha = pi/4 the divisor is c2 * 0.7071 * 0.5, which gives about 2.83 c1 / c2.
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
