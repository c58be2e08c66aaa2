#pragma once
// Turning points of a series and the dead-band filter that thins it before counting.
// A turning point is an interior value w(i) with (w(i) - w(i-1)) * (w(i+1) - w(i)) < 0 in
// REAL. The caller gives room for n values in tp.

// Strict interior turning points after successive repeats (exact REAL equality) are
// reduced to one; the first and last value are never returned. n <= 2 gives none.
void TURNING_POINTS(const float* x, int n, float* tp, int& ntp);
// The same on x - MEAN_R(x) (in REAL); the values returned are relative to the mean.
void TURNING_POINTS_ABOUT_MEAN(const float* x, int n, float* tp, int& ntp);
// x(1), the strict interior turning points of x itself (repeats kept), x(n).
// n <= 2 gives none.
void TURNING_POINTS_RAW(const float* x, int n, float* tp, int& ntp);
// Drops, in place, every point within 1.0E-6 * (max - min) of the last point kept; n
// becomes the number kept. n <= 2 changes nothing.
void DEADBAND_FILTER(float* x, int& n);
// The same, kept(1..n) receiving the position in the given series of each point kept (room
// for the n points given).
void DEADBAND_FILTER_KEPT(float* x, int& n, int* kept);
