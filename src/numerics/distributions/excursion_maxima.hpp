#pragma once
// Maxima of the excursions of a series above a level. Successive samples x(k-1), x(k) form
// a crossing pair when (x(k-1) - xlev)(x(k) - xlev) <= 0, so a sample at the level forms one
// with each neighbour. A segment runs from the second sample of a crossing pair to the first
// sample of the next; its extreme is the largest value when it lies on or above the level,
// the smallest otherwise.

// The extremes above the level of the complete segments, in time order (xgmax needs room for
// n/2 values). The stretch before the first crossing, the unfinished one after the last,
// segments below the level and single samples at the level give no maximum.
void MAXIMA_BETWEEN_CROSSINGS_R(const float* x, int n, float xlev, int& nmax, float* xgmax);

// Extreme of the first excursion: the running extreme from x(1) up to the first sample of
// the first crossing pair, with iend its index; x(1) and iend = 1 when x(1), x(2) cross;
// the extreme of the whole series and iend = 0 when nothing crosses (or n < 2; for n < 1
// xext = 0).
void FIRST_EXCURSION_EXTREME_R(const float* x, int n, float xlev, float& xext, int& iend);
