#pragma once
// Point sets along an axis, the running trapezoid integral, and slope and curvature of a
// sampled plane curve. Each grid twin computes in its own precision.

// n points from a to b: h = (b - a) / (n - 1), x(i) = (i - 1) h + a. Nothing for n <= 1.
void EQUIDISTANT_GRID_D(double a, double b, int n, double* x);
void EQUIDISTANT_GRID_R(float a, float b, int n, float* x);

// x(i) = (i - 1) step + a for i = 1..n.
void STEP_GRID_D(double a, double step, int n, double* x);
void STEP_GRID_R(float a, float step, int n, float* x);

// Mid-points of n equal classes of [a, b]: x(i) = (i - 0.5) (b - a) / n + a.
void CLASS_MIDPOINTS_D(double a, double b, int n, double* x);
void CLASS_MIDPOINTS_R(float a, float b, int n, float* x);

// c(i) = integral of the sampled y from x(1) to x(i+1), i = 1..n-1. Nothing for n <= 1.
void CUMULATIVE_TRAPEZOID_D(const double* x, const double* y, int n, double* c);

// Slope (central chord) and curvature at every point of the curve (x(i), y(i)); the end
// points take the end chord slopes and the neighbouring curvature. n = 1 or 2 gives zeros.
void SLOPE_CURVATURE_R(const float* x, const float* y, int n, float* slope, float* curvature);

// Curvature at the middle point of the parabola through three points, taken in the frame of
// the chord from the first to the third point; negative when the middle point lies to the
// left of the chord direction.
float CURVATURE_3POINTS_R(float x1, float y1, float x2, float y2, float x3, float y3);
