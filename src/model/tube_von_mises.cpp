/*
 * Reduces the stress state of a pipe wall to one equivalent stress per position. The two array
 * routines differ in how they obtain axial and bending stress; both then pass them to the same
 * four-point check of the wall. Pressures and wall dimensions are shared by all positions of a
 * call.
 */
#include "model/tube_von_mises.hpp"

#include <algorithm>
#include <cmath>

#include "numerics/kit/pi_constants.hpp"

double VON_MISES3(double s1, double s2, double s3) {
  return std::sqrt(((s1 - s2) * (s1 - s2) + (s2 - s3) * (s2 - s3) + (s3 - s1) * (s3 - s1)) *
                   0.5);
}

double TUBE_MAX_VON_MISES(double pin, double pout, double d, double t, double sa, double sb) {
  // Returning here keeps d out of the divisions below.
  if (d <= 0.0) return 0.0;
  const double di = d - 2.0 * t;
  const double wall = d * d - di * di;
  // With pin = 10, pout = 0, d = 10 and t = 1, wall is 36, the outer hoop stress 35.6 and the
  // inner 45.6. A wall of zero thickness would make the divisor zero.
  const double hoop_outer = 2.0 * (pin - pout) * di * di / wall - pout;
  const double hoop_inner = (d * d + di * di) * (pin - pout) / wall - pout;
  const double sb_inner = sb * di / d;
  // Both signs of bending are needed because hoop and radial stress make the result depend on the
  // sign of the axial stress. The radial stress at a face is minus the pressure there.
  return std::max({VON_MISES3(hoop_outer, sa + sb, -pout), VON_MISES3(hoop_outer, sa - sb, -pout),
                   VON_MISES3(hoop_inner, sa + sb_inner, -pin),
                   VON_MISES3(hoop_inner, sa - sb_inner, -pin)});
}

void HELIX_TUBE_VON_MISES(int n, double f2, double f3, const double* bend3a, const double* axial1,
                          const double* axial2, const double* bend2, const double* bend3b,
                          double d, double t, double pin, double pout, double* vm) {
  for (int i = 0; i < n; ++i) {
    const double sa = axial1[i] + axial2[i];
    const double c2 = bend2[i] / f2;
    const double c3 = (bend3a[i] + bend3b[i]) / f3;
    const double phi = std::atan2(c3, c2);
    // Projecting onto the resultant's own direction gives its length: c2 = 3 and c3 = 4 give 5.
    const double sb = (c2 * std::cos(phi) + c3 * std::sin(phi)) * d * 0.5;
    vm[i] = TUBE_MAX_VON_MISES(pin, pout, d, t, sa, sb);
  }
}

void TUBE_VON_MISES_FROM_CURVATURE(int n, const double* curv2, const double* curv3,
                                   const double* force, double d, double t, double e, double pin,
                                   double pout, double* vm) {
  if (n < 1) return;
  const double aw = kQuarterPiSingle * (d * d - (d - 2.0 * t) * (d - 2.0 * t));
  for (int i = 0; i < n; ++i) {
    const double sa = force[i] / aw;
    const double sb = d * 0.5 * e * std::sqrt(curv2[i] * curv2[i] + curv3[i] * curv3[i]);
    vm[i] = TUBE_MAX_VON_MISES(pin, pout, d, t, sa, sb);
  }
}
