#pragma once
// Maximum-likelihood Gumbel fit of x(1..n) by fixed-point passes on the likelihood
// equation 1/an = mean - S1/S0 (S0 = sum exp(-an x), S1 = sum x exp(-an x)), in REAL.
// an holds the start value on entry and the estimate on return; un = -ln(S0/n)/an.
// At most 50 passes; from pass 11 on the passes also stop once the change of an grows.
void GUMBEL_ML_FIT_R(const float* x, int n, float& an, float& un);
