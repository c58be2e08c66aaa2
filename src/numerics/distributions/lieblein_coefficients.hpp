#pragma once
// Lieblein's best linear unbiased estimator coefficients of the Gumbel (largest value)
// distribution for sub-samples of n = 2..6 ascending order statistics x(1) <= ... <= x(n):
// location u = sum cu(i) x(i), scale 1/an = sum cb(i) x(i). Five decimals.
// For n = 2..6 fills cu(1..n) and cb(1..n); any other n writes nothing.
void LIEBLEIN_COEFFICIENTS(int n, float* cu, float* cb);
