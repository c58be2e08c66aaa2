// CLPIRAD: the lay angle at which a closed ring of touching elements fits its pitch, found
// by a scan over the angles and bisection of the first bracket.
#include <cmath>

#include "model/helix/helix_layer_geometry.hpp"
#include "platform/units.hpp"
#include "numerics/kit/pi_constants.hpp"

namespace {

constexpr double kStep = 0.017649396930279736;  // pi / 178
constexpr double kTolerance = 9.999999960041972e-13;
// The last angle scanned is 88 pi / 178, just short of pi / 2, where the tangent and 1 / cos grow
// without bound.
constexpr int kScanAngles = 89;
constexpr int kMaxMidpoints = 100;

void write_no_solution(int unit, double pitch, double rhel, int nhel) {
  if (unit <= 0) return;
  recio::write(unit,
               "(/,5X,'** Error in subroutine CLPIRAD **',/,/,5X,"
               "'No solution found for pitch radius of contact layer',/,/,5X,"
               "'PITCH - Helix pitch lenght.................: ',G10.4,/,5X,"
               "'RHEL  - Radius of helix elements...........: ',G10.4,/,5X,"
               "'NHEL  - Number of helix elements in layer..: ',I3)",
               pitch, rhel, nhel);
}

}  // namespace

// Seeks the angle at which the radius of the closed ring equals the radius that the pitch
// requires. status stays -1 until a solution is accepted.
void CLPIRAD(double pitch, int nhel, double rhel, double& alpha, double& rp, int unit,
             int& status) {
  status = -1;
  if (nhel <= 2) {
    rp = rhel;
    alpha = 0.0;
    write_no_solution(unit, pitch, rhel, nhel);
    return;
  }
  // This is cot(pi / nhel), so at angle 0 the ring radius is rhel / sin(pi / nhel): 2 rhel for six
  // elements.
  const double t = std::tan(kHalfPiSingle - kPiSingle / nhel);
  const auto ring_radius = [&](double a) {
    const double q = t / std::cos(a);
    return rhel * std::sqrt(1.0 + q * q);
  };
  // A helix of this pitch has lay angle a at radius tan(a) |pitch| / (2 pi). A pitch of 0 leaves
  // the misfit positive, so no solution is found.
  const auto misfit = [&](double a) {
    return ring_radius(a) - std::tan(a) * std::fabs(pitch) / kTwoPiDouble;
  };
  const auto solved = [&](double a) {
    rp = ring_radius(a);
    // The search works with |pitch|; the sign of the pitch returns here as the sign of the angle.
    alpha = pitch < 0.0 ? -a : a;
    status = 0;
  };

  double lo = 0.0, hi = 0.0, f_lo = 0.0;
  bool bracketed = false;
  for (int k = 0; k < kScanAngles; ++k) {
    const double a = k * kStep;
    const double f = misfit(a);
    rp = ring_radius(a);
    alpha = a + kStep;
    if (std::fabs(f / rp) <= kTolerance) return solved(a);
    // f_lo is still 0 at the first angle, so without k > 0 the product would pass for a bracket.
    if (k > 0 && f_lo * f <= 0.0) {
      bracketed = true;
      lo = (k - 1) * kStep;
      hi = a;
      break;
    }
    f_lo = f;
  }
  if (bracketed) {
    for (int i = 0; i < kMaxMidpoints; ++i) {
      const double m = (lo + hi) / 2.0;
      const double f = misfit(m);
      rp = ring_radius(m);
      alpha = m;
      // About 35 halvings bring the scan step below the tolerance, well within the limit of
      // midpoints.
      if (std::fabs(f / rp) <= kTolerance || std::fabs(lo - hi) <= kTolerance) return solved(m);
      if (f_lo * f > 0.0) {
        lo = m;
        f_lo = f;
      } else {
        hi = m;
      }
    }
  }
  // rp and alpha hold trial values here, so callers must look at status first.
  write_no_solution(unit, pitch, rhel, nhel);
}
