#pragma once
// Area and moments of a probability density, REAL results from DOUBLE sums. The first
// moment is not divided by the area, nor are the central moments (taken about that mean):
// the density is assumed to have area 1, and the area is returned for the caller to check.

// A density given by the caller: f = func(x, p); p is handed through untouched.
using DensityFunction = float (*)(float x, const float* p);

// Trapezoidal rule on the grid x(1..n) (ascending, n >= 2) with values f(1..n).
void DENSITY_MOMENTS_TRAP_R(const float* x, const float* f, int n, float& area, float& mean,
                            float& m2, float& m3, float& m4);
// Moments 0 to 4 about zero on the grid (m0 is the area).
void RAW_MOMENTS_TRAP_R(const float* x, const float* f, int n, float& m0, float& m1, float& m2,
                        float& m3, float& m4);
// Three-point Gauss-Legendre rule on n equal sub-intervals of [a, b]; all 0 for n < 1.
void DENSITY_MOMENTS_GAUSS3_R(DensityFunction func, const float* p, float a, float b, int n,
                              float& area, float& mean, float& m2, float& m3, float& m4);
// As the moment routines, then standard deviation, skewness and kurtosis (all 0 when the
// second central moment is not positive).
void DENSITY_STATS_TRAP_R(const float* x, const float* f, int n, float& area, float& mean,
                          float& std, float& skew, float& kurt);
void DENSITY_STATS_GAUSS3_R(DensityFunction func, const float* p, float a, float b, int n,
                            float& area, float& mean, float& std, float& skew, float& kurt);
