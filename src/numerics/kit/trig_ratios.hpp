#pragma once
// Trigonometric ratios that the helix formulas take of an angle X (radians). Pure routines.

// 1 / cos X.
double SECANT(double x);

// X / sin X, by its series 1 + X^2/6 + 7 X^4/360 where |sin X| < 0.01 (1 at X = 0).
double X_OVER_SIN(double x);

// The same with sin X given (sin_x must be the sine of x).
double X_OVER_SIN_OF(double x, double sin_x);
