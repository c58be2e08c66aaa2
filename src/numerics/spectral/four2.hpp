#pragma once
// In-place fast Fourier transform of real or complex data in one or more dimensions, every
// length a power of two, in single precision. Along a dimension of length n:
//   Y(k) = (1/sqrt(n)) * sum_j X(j) * exp(isign * 2*pi*i * j*k / n),
// so a transform followed by one with the opposite sign gives the data back.
//
// Complex values are (real, imaginary) pairs, the first dimension varying fastest.
// iform 1: complex data, n[0]*n[1]*... complex values.
// iform 0: real data forward; n[0]*n[1]*... REALs in, and each row of the first dimension
//          out as its n[0]/2 + 1 complex values of frequencies 0..n[0]/2 (imaginary parts of
//          both ends 0), so data needs room for (n[0] + 2)*n[1]*... REALs.
// iform -1: real data inverse, from the layout that iform 0 gives.
// Bad arguments, or a length that is not a power of two, write a message to the screen and
// leave data unchanged.
void FOUR2(float* data, const int* n, int ndim, int isign, int iform);

// The bit-reversal permutation of the ncurr complex points of every row (nprev points apart,
// nrem rows), each point divided by sqrt(nscale).
void FOUR2_BIT_REVERSE(float* data, int nprev, int ncurr, int nrem, int nscale);
