#pragma once
// Least-squares straight line y = slope x + intercept through n points, all in REAL, with
// the residual variance s2 (divisor n - 2) and the correlation coefficient r. The caller
// passes n >= 3 and x values that are not all equal (and y values not all equal for r).
void LINEAR_REGRESSION_R(int n, const float* x, const float* y, float& slope, float& intercept,
                         float& s2, float& r);
