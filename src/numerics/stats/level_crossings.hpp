#pragma once
// Up-crossings of a level and other small measures of a series. An up-crossing is a pair
// of neighbours with x(i) < level < x(i+1), both strict, located at i + 1 (the first point
// above the level); a point on the level never belongs to one.

// Number of up-crossings; 0 for n <= 1.
int COUNT_UPCROSSINGS(const float* x, int n, float level);
// Location of the first and the last up-crossing and their number. Without any (or for
// n <= 1): nup = 0, ifirst = 2, ilast = n.
void UPCROSSING_WINDOW(const float* x, int n, float level, int& ifirst, int& ilast, int& nup);
// ranges(j) = max - min of x(idx(j)..idx(j+1)) for successive up-crossings idx; ncyc is
// their number less one (0 with fewer than two). Room for n - 1 ranges.
void UPCROSSING_RANGES(const float* x, int n, float level, int& ncyc, float* ranges);
// Number of strict local maxima x(i) > x(i-1), x(i) > x(i+1), i = 2..n-1.
int COUNT_LOCAL_MAXIMA(const float* x, int n);
// sqrt(1 - (a/b)**2), or 0 when that is not positive (b = 0 included).
float BANDWIDTH_PARAMETER(float a, float b);
// x(i) = (x(i) - mean) / sd in place (sd is not tested).
void STANDARDISE_SERIES(float* x, int n, float mean, float sd);
