#pragma once
// The angle of a helix element from the curvature direction step by step over a curvature
// series, with what the stress formulas take of it, as HELIX_CURVATURE_ANGLE and
// HELIX_SIGNED_CURVATURE_ANGLE give it for each step. Consecutive steps of one direction
// reuse the values of the step before (the direction is compared as the routines compute it,
// so every value is theirs), which spares a history about a fixed axis all trigonometry.
// A step without curvature keeps the direction of the last step with one (the first axis
// before any), so that the friction of an element keeps its bending plane across it.
// For the kernels' one pass over a series; no allocation.
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "model/helix_curvature_angles.hpp"
#include "numerics/kit/angles.hpp"
#include "numerics/kit/trig_ratios.hpp"
#include "platform/large_block.hpp"
#include "platform/stop_request.hpp"

struct ElementAngle {
  double phi = 0.0;  // angle from the curvature direction, [0, 2pi) (as the routines give it)
  double sin_phi = 0.0;
  double cos_phi = 0.0;
  double folded = 0.0;           // FOLDED_ANGLE(phi): the angle from the nearer neutral point
  double folded_over_sin = 1.0;  // X_OVER_SIN(folded), kept by HelixSignedStepAngles only
};

// The angle of PSI0 itself, what the formulas take at a step without curvature.
inline ElementAngle ELEMENT_ANGLE(double phi) {
  ElementAngle a;
  a.phi = phi;
  a.sin_phi = std::sin(phi);
  a.cos_phi = std::cos(phi);
  a.folded = FOLDED_ANGLE(phi);
  return a;
}

// The unit vector of the last direction that the angles were worked out for.
class LastDirection {
 public:
  // Whether (u1, u2) differs from the last direction (always before the first), which it
  // then becomes.
  bool replaced_by(double u1, double u2) {
    if (u1 == u1_ && u2 == u2_) return false;
    u1_ = u1;
    u2_ = u2;
    return true;
  }

 private:
  double u1_ = std::numeric_limits<double>::quiet_NaN();
  double u2_ = std::numeric_limits<double>::quiet_NaN();
};

// HELIX_CURVATURE_ANGLE step by step, for the element position psi0.
class HelixStepAngles {
 public:
  explicit HelixStepAngles(double psi0)
      : psi0_(psi0), own_(ELEMENT_ANGLE(psi0)), plane_(ELEMENT_ANGLE(ANGLE_WRAP_2PI_D(psi0))) {}

  // The step (k1, k2): kappa (out) its magnitude; returns the angle from its direction, or,
  // for kappa 0, from the direction of the last step with a curvature.
  const ElementAngle& next(double k1, double k2, double& kappa) {
    kappa = std::sqrt(k1 * k1 + k2 * k2);
    if (kappa > 0.0) {
      const double u1 = k1 / kappa;
      const double u2 = k2 / kappa;
      if (last_.replaced_by(u1, u2)) {
        double theta = 0.0;
        double phi = 0.0;
        HELIX_DIRECTION_ANGLE(psi0_, u1, u2, theta, phi);
        plane_ = ELEMENT_ANGLE(phi);
      }
    }
    return plane_;
  }
  // The angle the formulas take at a step without curvature: psi0 as given.
  const ElementAngle& own() const { return own_; }

 private:
  double psi0_;
  LastDirection last_;
  ElementAngle own_;
  ElementAngle plane_;
};

// The directions of a curvature series worked out once, for the passes of HelixStepAngles at
// several element positions: per step the magnitude, the direction theta (the arc tangent
// reduced into [0, 2pi)) and whether it differs from the direction of the last step before it
// with a curvature, computed as HelixStepAngles computes them, so that the angles of every
// position are the same bit for bit.
struct CurvatureDirections {
  recio::LargeVector<double> kappa;
  recio::LargeVector<double> theta;
  recio::LargeVector<unsigned char> turned;  // 1: a curvature in a new direction
};

// The directions of the steps (k1(i), k2(i)), i = 1..n (nothing for n below 1).
inline void CURVATURE_DIRECTIONS(int n, const double* k1, const double* k2, CurvatureDirections& d) {
  const size_t steps = static_cast<size_t>(n > 0 ? n : 0);
  d.kappa.resize(steps);
  d.theta.resize(steps);
  d.turned.assign(steps, 0);
  LastDirection last;
  double theta = 0.0;
  recio::for_each_checking_stops(size_t{0}, steps, [&](size_t i) {
    const double kappa = std::sqrt(k1[i] * k1[i] + k2[i] * k2[i]);
    d.kappa[i] = kappa;
    if (kappa > 0.0) {
      const double u1 = k1[i] / kappa;
      const double u2 = k2[i] / kappa;
      if (last.replaced_by(u1, u2)) {
        theta = ANGLE_WRAP_2PI_D(std::atan2(u2, u1));
        d.turned[i] = 1;
      }
    }
    d.theta[i] = theta;
  });
}

// HelixStepAngles over the directions worked out before: the same angles, without the arc
// tangent of every step at every position.
class HelixDirectionStepAngles {
 public:
  HelixDirectionStepAngles(double psi0, const CurvatureDirections& d)
      : psi0_(psi0), d_(d), own_(ELEMENT_ANGLE(psi0)), plane_(ELEMENT_ANGLE(ANGLE_WRAP_2PI_D(psi0))) {}

  // Step i (0-based): as HelixStepAngles::next.
  const ElementAngle& next(size_t i, double& kappa) {
    kappa = d_.kappa[i];
    if (d_.turned[i] != 0) plane_ = ELEMENT_ANGLE(ANGLE_WRAP_2PI_D(psi0_ - d_.theta[i]));
    return plane_;
  }
  const ElementAngle& own() const { return own_; }

 private:
  double psi0_;
  const CurvatureDirections& d_;
  ElementAngle own_;
  ElementAngle plane_;
};

// HELIX_SIGNED_CURVATURE_ANGLE step by step, for the element position psi0 (in [0, 2pi)).
class HelixSignedStepAngles {
 public:
  explicit HelixSignedStepAngles(double psi0)
      : psi0_(psi0), own_(signed_angle(psi0)), plane_(own_) {}

  // The step (k1, k2): kappa (out) its signed magnitude; returns the angle from its axis, or,
  // for kappa 0, from the axis of the last step with a curvature.
  const ElementAngle& next(double k1, double k2, double& kappa) {
    const double k0 = std::sqrt(k1 * k1 + k2 * k2);
    if (k0 == 0.0) {
      kappa = 0.0;
      return plane_;
    }
    const double u1 = k1 / k0;
    const double u2 = k2 / k0;
    if (last_.replaced_by(u1, u2)) {
      double phi = 0.0;
      sign_ = HELIX_SIGNED_DIRECTION_ANGLE(psi0_, u1, u2, theta_, phi);
      plane_ = signed_angle(phi);
    }
    kappa = sign_ == CurvatureSign::OnSecondAxis ? k2 : sign_ == CurvatureSign::Reversed ? -k0 : k0;
    return plane_;
  }
  // The axis of the last step with a curvature, within [-pi/2, pi/2] (0 before any).
  double theta() const { return theta_; }
  // The angle the formulas take at a step without curvature: psi0.
  const ElementAngle& own() const { return own_; }

 private:
  static ElementAngle signed_angle(double phi) {
    ElementAngle a = ELEMENT_ANGLE(phi);
    // Within a quarter turn of the axis the folded angle is the angle itself.
    a.folded_over_sin = X_OVER_SIN_OF(a.folded, a.folded == phi ? a.sin_phi : std::sin(a.folded));
    return a;
  }
  double psi0_;
  LastDirection last_;
  double theta_ = 0.0;
  CurvatureSign sign_ = CurvatureSign::Forward;
  ElementAngle own_;
  ElementAngle plane_;
};
