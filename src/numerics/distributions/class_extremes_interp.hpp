#pragma once
// Per class of x: the smallest and largest y seen and the number of hits, for a series of
// pairs (x(i), y(i)). Classes k = 1..nclas hold xlim(k) <= x < xlim(k+1); a value at or
// above xlim(nclas+1) counts in class nclas, and a value below xlim(1) in class 1. Between
// two successive samples every class strictly between their classes gets a hit too, with y
// interpolated on the straight line between the samples at the class mid-point.
// A hit of class k with y sets ymin(k) = ymax(k) = y when icnt(k) is 0, otherwise widens
// them; then icnt(k) grows by 1. Classes without hits are not touched.

// Accumulates into the caller's arrays (never clears them): several series can be passed
// one after the other. Nothing for n < 1 or nclas < 1.
void CLASS_EXTREMES_INTERP(const float* x, const float* y, int n, int nclas, const float* xlim,
                           float* ymin, float* ymax, int* icnt);

// Stand-alone form: nclas equal classes from the smallest to the largest x, counts cleared
// first (xlim is left alone when n < 1).
void CLASS_EXTREMES_INTERP_AUTO(const float* x, const float* y, int n, int nclas, float* xlim,
                                float* ymin, float* ymax, int* icnt);
