#pragma once
// Friction between a helix element and its neighbours on a bent cross section. While the
// element sticks it follows the axial strain of the section (the stick force); friction can
// hold at most the available friction force per unit length Q times the helix length from the
// nearest neutral point (the slip limit); beyond it the element slips and the friction stress
// stays at the limit. Under a load history the element behaves as a friction slider: after a
// turn of the load it sticks again and needs a change of twice the limit to slip the other way.
// ALPHA is the lay angle, A the element's section area, E its modulus, R its pitch radius,
// PSI0 its angular position in the layer; curvatures (K1, K2) as in helix_curvature_angles.hpp.
// Pure routines, free of allocation (they run per time step in the long series).
#include <algorithm>
#include <cmath>

#include "model/helix_step_angles.hpp"
#include "numerics/kit/pi_constants.hpp"

// S = FOLDED_ANGLE(PSI) R Q / (sin|ALPHA| A): the slip-limit stress at the position PSI
// (relative to the curvature direction, in [0, 2pi)).
void HELIX_FOLDED_ANGLE_TERM(double psi, double r, double a, double alpha, double q, double& s);

// C1 / (C2 sin|ALPHA| cos^2 ALPHA). With the available friction C1 = Q and the axial stiffness
// C2 = E A it is the curvature at which the first element slips. ALPHA must be neither 0 nor
// +-pi/2 (the caller checks the lay angle).
double HELIX_CRITICAL_CURVATURE(double alpha, double c1, double c2);

// Friction stress SF(1..n) of one element over n load steps (K1(i), K2(i)) with the available
// friction Q(i), starting unloaded. At each step the stick force relative to the last turn
// is limited to the slip limit of the step; a turn of the load after a slip moves the
// reference so that the element leaves the limit with its stick stiffness. At a step of zero
// curvature the element keeps the bending plane of the last step with a curvature (the first
// axis before any), so a load history gives the same stresses whatever the plane it acts in.
// Magnitudes below 1e-8 are returned as 0. Nothing for n < 1.
void HELIX_FRICTION_STRESS(int n, const double* k1, const double* k2, const double* q,
                           double alpha, double a, double e, double r, double psi0, double* sf);

// The same, with the slip limit no longer growing beyond a position of pi/3 from the neutral
// point (used for an inner contact layer of three elements).
void HELIX_FRICTION_STRESS_CAPPED(int n, const double* k1, const double* k2, const double* q,
                                  double alpha, double a, double e, double r, double psi0,
                                  double* sf);

// The two rules of the friction slider (a spring in series with a Coulomb slider) that every
// stick/slip routine follows, whatever its memory variable (a stick force, or a curvature).
// The reference is the stick value at which the friction is zero.
//
// The turn, at every step after the first: when the step before had slipped (|previous -
// reference| > turn_limit) and the stick value turns back, the reference moves to previous -
// turn_limit on the side the slider had slipped to, so that it leaves its limit with the
// stick stiffness. The side is that of the slip, not that of the new stick value: a step
// that turns back across the old reference would otherwise jump to the opposite limit
// (stick 1.2 then -0.3 with limit 1 gives -0.5, not -1); the two agree whenever a step is
// smaller than the slip it follows.
inline void FRICTION_SLIDER_TURN(double& reference, double previous, double stick,
                                 double turn_limit) {
  const double excess = previous - reference;
  if (std::fabs(excess) > turn_limit && excess * (stick - previous) < 0.0)
    reference = previous - (excess < 0.0 ? -1.0 : 1.0) * turn_limit;
}

// The friction: stick - reference, limited to +-limit with its sign kept.
inline double FRICTION_SLIDER_FORCE(double stick, double reference, double limit) {
  const double d = stick - reference;
  if (std::fabs(d) > limit) return (d < 0.0 ? -1.0 : 1.0) * limit;
  return d;
}

// HELIX_FRICTION_STRESS (or its capped form) step by step, for a caller that takes the
// element's angle of each step from HelixStepAngles (helix_step_angles.hpp).
class HelixFrictionSteps {
 public:
  HelixFrictionSteps(bool capped, double alpha, double a, double e, double r)
      : capped_(capped), a_(a), e_(e), r_(r), sin_alpha_(std::fabs(std::sin(alpha))) {
    const double cos_alpha = std::cos(alpha);
    cos2_alpha_ = cos_alpha * cos_alpha;
  }
  // The friction stress of the next step: curvature magnitude kappa, the element's angle
  // from the curvature direction (that of the last step with a curvature when kappa is 0),
  // available friction q.
  double next(double kappa, const ElementAngle& at, double q) {
    const double folded = capped_ ? std::min(at.folded, kCapAngle) : at.folded;
    const double limit = q * folded * r_ / sin_alpha_;
    const double stick = -(kappa * a_ * e_ * cos2_alpha_ * at.sin_phi * r_);
    // A turn after a slip is tested against the limit the element slipped at.
    if (started_) FRICTION_SLIDER_TURN(reference_, previous_stick_, stick, previous_limit_);
    started_ = true;
    double sf = FRICTION_SLIDER_FORCE(stick, reference_, limit) / a_;
    if (std::fabs(sf) < kZeroStress) sf = 0.0;
    previous_stick_ = stick;
    previous_limit_ = limit;
    return sf;
  }

 private:
  static constexpr double kCapAngle = kThirdPiSingle;
  static constexpr double kZeroStress = 1e-8;  // smaller friction stresses are returned as 0
  bool capped_;
  double a_, e_, r_, sin_alpha_, cos2_alpha_;
  bool started_ = false;
  double reference_ = 0.0;       // stick force at which the friction force is zero
  double previous_stick_ = 0.0;  // stick force of the step before
  double previous_limit_ = 0.0;  // slip limit of the step before
};
