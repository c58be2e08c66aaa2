/*
 * Computes bending stresses in helix elements, for one position, for a series of curvature steps,
 * and as a largest value over an outer diameter. The lay-angle factors sit in small structs, so a
 * series works them out once and each step only multiplies in curvature and the sine and cosine of
 * the position angle.
 */
#include "model/helix_bending_stress.hpp"

#include <algorithm>
#include <cmath>

#include "model/helix_curvature_angles.hpp"
#include "model/helix_step_angles.hpp"
#include "numerics/kit/angles.hpp"
#include "platform/array1.hpp"

void HELIX_BENDING_STRESS(double kappa, double alpha, double phi, double e, double y1, double y2,
                          double& sig) {
  sig = HelixBendingFactors(alpha, e, y1, y2).stress(kappa, std::cos(phi), std::sin(phi));
}

void HELIX_BENDING_STRESS_PAIR(double kappa, double alpha, double phi, double e, double y1,
                               double y2, double& s1, double& s2) {
  HelixBendingFactors(alpha, e, y1, y2).pair(kappa, std::cos(phi), std::sin(phi), s1, s2);
}

void HELIX_BSTRESS_POSITIONS(int n, const double* pk1, const double* pk2, double alpha, double e,
                             double y1, double y2, double psi0, double* ps1, double* ps2) {
  recio::Vec1View<const double> k1(pk1, n), k2(pk2, n);
  recio::Vec1View<double> s1(ps1, n), s2(ps2, n);
  const HelixBendingFactors factors(alpha, e, y1, y2);
  HelixStepAngles angles(ANGLE_WRAP_2PI_D(psi0));
  for (int i = 1; i <= n; ++i) {
    double kappa = 0.0;
    const ElementAngle& a = angles.next(k1(i), k2(i), kappa);
    // The call above sets kappa for this step and returns the angle that goes with it. When kappa
    // is not above 0 the element's own angle is used, and at 0 both stresses are 0.
    const ElementAngle& at = kappa > 0.0 ? a : angles.own();
    factors.pair(kappa, at.cos_phi, at.sin_phi, s1(i), s2(i));
  }
}

void HELIX_BENDING_STRESS_TERM(double kappa, double r, double alpha, double phi, double e,
                               double& s) {
  // The stress is 0 on the neutral axis, at phi = 0, and largest in magnitude 90 degrees from it.
  s = HelixStickStressFactor(r, alpha, e).stress(kappa, std::sin(phi));
}

void MAX_AXIAL_BENDING_STRESS(int n, double c2, double c1, const double* pu1, const double* pv1,
                              const double* pv2, const double* pw, const double* pu2, double g,
                              double h, double d_outer, double* ps) {
  recio::Vec1View<const double> u1(pu1, n), v1(pv1, n), v2(pv2, n), w(pw, n), u2(pu2, n);
  recio::Vec1View<double> s(ps, n);
  for (int i = 1; i <= n; ++i) {
    const double b = (v1(i) + v2(i)) * g / h;
    const double a = (u1(i) + u2(i)) / c1;
    const double c = w(i) / c2;
    // The magnitude of (a, c) as its projection on its own direction.
    const double t = std::atan2(a, c);
    // a = 3 and c = 4 give 4 * 0.8 + 3 * 0.6 = 5, the length of (a, c), times the outer radius.
    // With both at 0, d is 0.
    const double d = (d_outer / 2.0) * (c * std::cos(t) + a * std::sin(t));
    // b = -2 and d = 5 give max(3, 7) = 7; checking both sides covers either sign of b.
    s(i) = std::max(std::fabs(b + d), std::fabs(b - d));
  }
}
