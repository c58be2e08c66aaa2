#pragma once
// Small stable sorts and class counts.

// Stable ascending insertion sorts in place.
void SORT_INSERTION_D(int n, double* a);
void SORT_INSERTION_R(int n, float* a);

// idx(1..n): stable ascending index list of a(1..n); a is not changed. idx(1) = 1 for any
// n, so idx must hold at least one entry.
void SORT_INDEX_R(int n, const float* a, int* idx);

// Stable ascending bubble sort in place, with a shrinking pass limit.
void SORT_BUBBLE_R(int n, float* a);

// idx(1..min(m, n)): the indices of the min(m, n) largest values, by ascending value. A later
// value equal to the smallest kept one replaces it. Needs m >= 1 (nothing is written
// otherwise).
void SORT_INDEX_LARGEST_R(int n, const float* a, int m, int* idx);

// Sorts a ascending and applies the same permutation to b and c (and d); idx(i) is the input
// position of the row now at position i; w is a work array of n values.
void SORT_BY_FIRST3_R(int n, float* a, float* b, float* c, int* idx, float* w);
void SORT_BY_FIRST_R(int n, float* a, float* b, float* c, float* d, int* idx, float* w);

// k equal classes over the range of x(1..n): limits lim(1..k+1) and counts cnt(1..k). Data
// of zero range (all values equal, e.g. all 0) count in class k/2 + 1, with every limit at
// that value. Nothing is written for k < 1.
void CLASS_COUNTS_AUTO(const float* x, int n, int k, float* lim, int* cnt);

// Counts of x(1..n) in the classes of the ascending limits lim(1..k+1); values below or
// above the limits count in the first or the last class. Nothing is written for k < 1.
void CLASS_COUNTS(const float* x, int n, int k, const float* lim, int* cnt);
