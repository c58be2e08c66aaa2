#pragma once
// Gumbel fit of x(1..n) by Lieblein's best linear unbiased estimators: x is cut, in array
// order, into consecutive sub-samples of 2 to 6 values; each is sorted and weighted with
// the coefficients of its size, and the sub-sample estimates are averaged with their sizes
// as weights. an is the reciprocal scale, un the location. x is not changed.
// n < 2 has no sub-sample with coefficients: an and un are then left unchanged.
void LIEBLEIN_FIT_R(const float* x, int n, float& an, float& un);
