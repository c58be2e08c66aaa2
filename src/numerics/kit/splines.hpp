#pragma once
// Interpolating cubic splines in float arithmetic, represented by their second derivatives
// y2(1..n) at strictly ascending knots x(1..n).

// Second derivatives of the spline through (x(i), y(i)), n >= 2. An end slope above 9.9e29
// (callers pass 1.0e30) leaves that end natural; otherwise the end is clamped to the slope.
void CUBIC_SPLINE_SETUP(const float* x, const float* y, int n, float slope1, float slopen, float* y2);

// The natural spline on knots spaced h apart, n >= 2.
void CUBIC_SPLINE_SETUP_UNIFORM(float h, const float* y, int n, float* y2);

// Spline value at v; beyond the knots the end pieces are continued. n = 1 gives 0.
void CUBIC_SPLINE_EVAL(const float* x, const float* y, const float* y2, int n, float v, float& value);

// First derivative at v; 0 outside [x(1), x(n)] and for n < 2.
void CUBIC_SPLINE_SLOPE(const float* x, const float* y, const float* y2, int n, float v, float& slope);

// Value and first derivative on the single piece between the knots x(1) and x(2).
float CUBIC_SPLINE_PIECE(const float* x, const float* y, const float* y2, float v);
float CUBIC_SPLINE_PIECE_SLOPE(const float* x, const float* y, const float* y2, float v);
