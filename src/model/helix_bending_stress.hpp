#pragma once
// Local bending stresses of a helix element on a bent cross section. A bending curvature
// KAPPA of the cross section changes the element's own curvatures; at the point (Y1, Y2) of
// its section (Y1 along the tangential width, Y2 along the radial thickness) that gives a
// stress. ALPHA is the lay angle, PHI the element's position measured from the neutral axis
// of the bending (see helix_curvature_angles.hpp), E its modulus of elasticity. Pure routines.

#include <cmath>

// The factors of HELIX_BENDING_STRESS and HELIX_BENDING_STRESS_PAIR that depend on the lay
// angle, worked out once for a series; with the sine and cosine of PHI the stresses come out
// as those routines give them.
struct HelixBendingFactors {
  HelixBendingFactors(double alpha, double e, double y1, double y2) : modulus(e) {
    const double c = std::cos(alpha);
    const double s = std::sin(alpha);
    const double c2 = c * c;
    transverse = y1 * c * (1.0 + s * s);
    normal = y2 * (c2 * c2);
  }
  double stress(double kappa, double cos_phi, double sin_phi) const {
    return (transverse * cos_phi - normal * sin_phi) * modulus * kappa;
  }
  void pair(double kappa, double cos_phi, double sin_phi, double& s1, double& s2) const {
    s1 = transverse * cos_phi * modulus * kappa;
    s2 = -normal * sin_phi * modulus * kappa;
  }
  double transverse;  // Y1 cos ALPHA (1 + sin^2 ALPHA)
  double normal;      // Y2 cos^4 ALPHA
  double modulus;
};

// The factor of HELIX_BENDING_STRESS_TERM for a series: E R cos^2 ALPHA.
struct HelixStickStressFactor {
  HelixStickStressFactor(double r, double alpha, double e) {
    const double c = std::cos(alpha);
    factor = e * r * (c * c);
  }
  double stress(double kappa, double sin_phi) const { return -(factor * sin_phi * kappa); }
  double factor;
};

// SIG = (Y1 cos ALPHA (1 + sin^2 ALPHA) cos PHI - Y2 cos^4 ALPHA sin PHI) E KAPPA: the
// transverse (Y1) and the normal (Y2) curvature change of an element that sticks.
void HELIX_BENDING_STRESS(double kappa, double alpha, double phi, double e, double y1, double y2,
                          double& sig);

// The two terms of HELIX_BENDING_STRESS apart: S1 from Y1, S2 from Y2 (S1 + S2 = SIG).
void HELIX_BENDING_STRESS_PAIR(double kappa, double alpha, double phi, double e, double y1,
                               double y2, double& s1, double& s2);

// The pair for each of n curvature steps (K1(i), K2(i)) at the element position PSI0 (reduced
// into [0, 2pi) first): S1(i), S2(i). Nothing for n < 1.
void HELIX_BSTRESS_POSITIONS(int n, const double* k1, const double* k2, double alpha, double e,
                             double y1, double y2, double psi0, double* s1, double* s2);

// S = -(E R cos^2 ALPHA sin PHI KAPPA): the axial stress of an element at pitch radius R that
// sticks to its neighbours, following the axial strain of the bent cross section.
void HELIX_BENDING_STRESS_TERM(double kappa, double r, double alpha, double phi, double e,
                               double& s);

// For i = 1..n the largest stress magnitude over an outer diameter DO of the axial stress
// b = (V1(i) + V2(i)) G / H and the bending stress (DO/2) |(a, c)| with the bending terms
// a = (U1(i) + U2(i)) / C1 and c = W(i) / C2: S(i) = max(|b + d|, |b - d|).
void MAX_AXIAL_BENDING_STRESS(int n, double c2, double c1, const double* u1, const double* v1,
                              const double* v2, const double* w, const double* u2, double g,
                              double h, double d_outer, double* s);
