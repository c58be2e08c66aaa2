#pragma once
// Points of the empirical distribution of a sample x(1..n), REAL values and INTEGER counts.
// Outputs are parallel arrays xv(k), icnt(k), k = 1..m, ascending; entries m+1 to the
// input size are set to 0.

// Largest value and count of each non-empty class of nclas equal-width classes between the
// sample extremes (a value on a boundary belongs to the lower class). A sample of equal
// values has no width to divide: it is one class. n < 1 or nclas < 1 gives m = 0.
void CLASS_MAXIMA_R(const float* x, int n, int nclas, float* xv, float& xmin, float& xmax,
                    int* icnt, int& m);
// Sorted distinct values with their rank steps: icnt(1) = 1, icnt(k) = occurrences of
// xv(k-1). x is not changed. n < 1 gives m = 0.
void DISTINCT_VALUES_R(const float* x, int n, float* xv, int* icnt, int& m);
// f(k) = (icnt(1) + ... + icnt(k))/(n + 1), or /n when iflag = 1.
void PLOTTING_POSITIONS_R(int n, int iflag, const int* icnt, int m, float* f);
// Class maxima when nclas < n, otherwise distinct values (xmin = xv(1), xmax = xv(m)),
// with their plotting positions.
void EMPIRICAL_DISTRIBUTION_R(const float* x, int n, int nclas, int iflag, float* xv, float& xmin,
                              float& xmax, float* f, int* icnt, int& m);
// Density over classes of ng successive points: each class ends at its last point and has
// density (its counts/ntot)/width; xb(1..nout+1) are the class bounds. The first class
// starts at xlow when xv(1) > xlow, otherwise at xv(1) with xv(1) counted into it. idum is
// not used. With no class to form (m < 1 or ng < 1) only xb(1) is written (xlow for m < 1)
// and nout is left alone.
void GROUPED_DENSITY_R(int ntot, const float* xv, float xlow, int idum, const int* icnt, int m,
                       int ng, int& nout, float* dens, float* xb);
