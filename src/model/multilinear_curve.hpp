#pragma once
// A force-displacement table held as a multilinear curve: a sum of ramps, ramp i of slope
// s(i) starting at the break point xb(i). Seen as springs, ramp i is a spring of stiffness
// s(i) that comes into play when the displacement passes xb(i).

// Builds the ramps of the np points (x(j), y(j)), x the displacement and y the force; the
// caller puts the origin first. np < 2: nb = 0. A table with an interior point strictly
// above the chord of its neighbours (softening) becomes one ramp, the secant from the first
// to the last point; otherwise the curve passes through every point (nb = np - 1).
// The abscissae must increase strictly (the caller checks). Writes s(1..nb), xb(1..nb), nb.
void MULTILINEAR_CURVE_SETUP(const double* y, const double* x, int np, double* s, double* xb,
                             int& nb);

// The curve's value at x: 0 below xb(1) or when nb <= 0; beyond the last break point the last
// total slope goes on.
double MULTILINEAR_CURVE_SUM(const double* s, const double* xb, int nb, double x);
