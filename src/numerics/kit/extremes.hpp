#pragma once
// Extremes of arrays with one scan rule: both comparisons strict, so ties go to the first
// index, and a value that becomes the new minimum is not compared with the maximum.
// The whole-array members never read an empty array: for n < 1 they return 0 for every
// value and 0 for every index.

void MINMAX_INDEX_R(const float* x, int n, float& xmin, int& imin, float& xmax, int& imax);
void MINMAX_INDEX_D(const double* x, int n, double& xmin, int& imin, double& xmax, int& imax);

void MINMAX_R(const float* x, int n, float& xmin, float& xmax);
void MINMAX_D(const double* x, int n, double& xmin, double& xmax);

void MAXIMUM_R(const float* x, int n, float& xmax);
void MAXIMUM_D(const double* x, int n, double& xmax);

// The same rule on the absolute values.
void MAXABS_R(const float* x, int n, float& amax);
void MAXABS_INDEX_R(const float* x, int n, float& amax, int& imax);
void MINMAX_ABS_INDEX_R(const float* x, int n, float& amin, int& imin, float& amax, int& imax);
void MINMAX_ABS_INDEX_D(const double* x, int n, double& amin, int& imin, double& amax, int& imax);

// Extremes of A(row, 1..n) of A(ld, *); 0 and 0 when n < 1, ld < 1 or row outside 1..ld.
void MINMAX_ROW_R(const float* a, int ld, int n, int row, float& xmin, float& xmax);
void MINMAX_ROW_D(const double* a, int ld, int n, int row, double& xmin, double& xmax);

// Extremes over A(1..counts(j), j) for j = 1..nrec; a column with counts(j) < 2 contributes
// A(1, j). For nrec < 1, xmin and xmax are left as the caller set them.
void MINMAX_RECORDS_R(const float* a, int ld, int nrec, const int* counts, float& xmin, float& xmax);
void MINMAX_RECORDS_D(const double* a, int ld, int nrec, const int* counts, double& xmin,
                      double& xmax);

// Extremes of each coordinate of the points P(3, n); nothing is written for n < 1. The
// double form keeps float running extremes: its results are the double extremes rounded.
void MINMAX_XYZ_R(const float* p, int n, float& xmin, float& xmax, float& ymin, float& ymax,
                  float& zmin, float& zmax);
void MINMAX_XYZ_D(const double* p, int n, float& xmin, float& xmax, float& ymin, float& ymax,
                  float& zmin, float& zmax);

// idx(1..count) = the indices i, ascending, with a <= x(i) <= b.
void INDICES_IN_RANGE_R(const float* x, int n, float a, float b, int* idx, int& count);
