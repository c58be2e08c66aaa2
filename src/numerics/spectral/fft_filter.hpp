#pragma once
// Ideal rectangular frequency filters: the series is transformed with FOUR2, whole frequency
// bins are set to zero and the series is transformed back.
//
// itype 1 low-pass (keeps bins 1 .. KH - 1), 2 high-pass (keeps bins KL + 1 .. NH), 3
// band-pass (keeps bins KL + 1 .. KH - 1), any other value filters nothing. For a transform
// length NP and time step dt: DF = 1/(NP*dt), NH = NP/2 + 1 bins, bin k holding frequency
// (k - 1)*DF, KH = NINT(f2/DF) + 1, KL = NINT(f1/DF) + 1. A cut-off outside the spectrum
// leaves the series unfiltered.

// Filters x(1..n) into y(1..n), x unchanged. The series less its mean is extended with zeros
// to the next power of two; a low-pass adds the mean back, every other type (also a call that
// does not filter) gives the series less its mean.
void FFT_FILTER(const float* x, int n, float dt, float f1, float f2, int itype, float* y);

// Filters x in place; n must be a power of two and x must have room for n + 2 values. The
// mean is neither removed nor restored; x is untouched when nothing is filtered.
void FFT_FILTER_IN_PLACE(float* x, int n, float dt, float f1, float f2, int itype);

// Filters the first and the last block of NP = 2^K <= n values separately, in place in y
// (room for max(n, NP + 2)) and w (room for n + 2): y(1..NP) from the first block and
// y(NP + 1..n) from the last. The mean is neither removed nor restored.
void FFT_FILTER_TWO_BLOCKS(const float* x, int n, float dt, float f1, float f2, int itype,
                           float* y, float* w);
