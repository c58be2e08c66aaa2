#pragma once
// Natural logarithm of the gamma function for X > 0 (Lanczos series with six terms).
// Computed in double from the REAL argument and rounded to REAL; no reflection for X < 1
// and no argument test: callers pass X > 0.
float LOG_GAMMA(float x);
