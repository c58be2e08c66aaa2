/*
 * Relates pitch, lay angle and pitch radius for helix elements, and works out how the contact
 * force between neighbours in a closed ring acts radially. The table routine chains these: pitch
 * radius of the undeformed ring, then its lay angle, then the direction factor, which all load
 * points share. Below three elements no ring closes, and the ring routines return a fallback value
 * instead.
 */
#include "model/helix/helix_layer_geometry.hpp"

#include <cmath>

#include "numerics/kit/pi_constants.hpp"

double PITCH_FROM_LAY_ANGLE(double alpha, double r) {
  const double t = std::tan(std::fabs(alpha));
  // Caps the pitch of a straight element, where the division would otherwise run to infinity.
  return t > 1e-10 ? kTwoPiSingle * r / t : 1e10;
}

double LAY_ANGLE_FROM_PITCH(double l, double r) {
  if (std::fabs(l) <= 1.000000013351432e-10) return kHalfPiSingle;
  const double a = std::atan(kTwoPiSingle * r / std::fabs(l));
  return l < 0.0 ? -a : a;
}

double CONTACT_LAYER_PITCH_RADICAND(double l, int n, double r) {
  if (n <= 2) return 1.0;
  // x is half the corner angle of a regular n-sided polygon: for n = 6 it is 60 degrees, and
  // cos(x) = sin(pi/n) = 0.5.
  const double x = kHalfPiDouble - kPiDouble / n;
  const double c = std::cos(x);
  const double t = kTwoPiDouble * r * std::sin(x) / l;
  return c * c - t * t;
}

double CONTACT_LAYER_PITCH_RADIUS(double l, int n, double r) {
  if (n <= 2) return r;
  return r / std::sqrt(CONTACT_LAYER_PITCH_RADICAND(l, n, r));
}

double CONTACT_LAYER_PITCH_RADIUS2(double l, int n, double r) {
  if (n < 3) return 0.0;
  const double x = kHalfPiSingle - kPiSingle / n;
  const double c = std::cos(x);
  const double t = kTwoPiSingle * r * std::sin(x) / l;
  return r / std::sqrt(c * c - t * t);
}

double CONTACT_LAYER_RADIUS_AT_ANGLE(double alpha, int n, double r) {
  if (n < 3) return 0.0;
  const double q = std::tan(kHalfPiSingle - kPiSingle / n) / std::cos(alpha);
  return r * std::sqrt(1.0 + q * q);
}

double CONTACT_FORCE_DIRECTION(double alpha, int n) {
  if (n < 3) return 0.0;
  const double x = kHalfPiSingle - kPiSingle / n;
  const double tx = std::tan(x);
  const double T = tx * tx;
  const double s1 = std::sin(x);
  const double c1 = std::cos(x);
  const double sa = std::sin(alpha);
  const double ca = std::cos(alpha);
  const double ta = std::tan(alpha);
  const double sa2 = sa * sa;
  const double Q = 1.0 + T * (1.0 + ta * ta);
  const double B = 1.0 + ta * ta - 1.0 / (ca * ca * (s1 * s1 + c1 * c1 * ca * ca));
  // X / sa^2 with X = 0.5 sa^2 (4 - 2 sa^2 + 2 T B); the smaller root
  // (sqrt(Q) - sqrt(Q - X)) / sa^2 is written as (X / sa^2) / (sqrt(Q) + sqrt(Q - X)), so
  // that small lay angles keep their accuracy and a lay angle of 0 gives the limit sin(pi/n).
  const double x_over_sa2 = 0.5 * (4.0 - 2.0 * sa2 + 2.0 * T * B);
  // For n = 6 and alpha = 0, T = 3, Q = 4 and B = 0, so this gives 2 / (2 + 2) = 0.5.
  return x_over_sa2 / (std::sqrt(Q) + std::sqrt(Q - x_over_sa2 * sa2));
}

double CIRC_FORCE_TO_RADIAL_LOAD(double k, double f, int n, double alpha) {
  // Inverse of HELIX_ELEMENT_CONTACT_FORCE: f = 1, k = 0.5, n = 6 and alpha = 0 give 6, which that
  // function turns back into 1.
  return 2.0 * f * k * static_cast<double>(n) / std::cos(alpha);
}

void HELIX_LAYER_GEOMETRY(const double* f, const double* disp, int m, double d, double l, int n,
                          double* w, double* u) {
  for (int i = 0; i < m; ++i) w[i] = u[i] = 0.0;
  if (n < 3) return;
  const double rp = CONTACT_LAYER_PITCH_RADIUS(l, n, d / 2.0);
  const double alpha = LAY_ANGLE_FROM_PITCH(l, rp);
  const double k = CONTACT_FORCE_DIRECTION(alpha, n);
  for (int i = 0; i < m; ++i) {
    w[i] = CIRC_FORCE_TO_RADIAL_LOAD(k, f[i], n, alpha);
    // disp comes off the element's radius, not its diameter, so six nearly straight elements with
    // d = 10 and disp = 0.05 give 10 - 9.9 = 0.1.
    u[i] = rp - CONTACT_LAYER_PITCH_RADIUS(l, n, d / 2.0 - disp[i]);
  }
}
