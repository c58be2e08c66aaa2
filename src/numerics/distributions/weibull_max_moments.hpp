#pragma once
// Area, mean, standard deviation, skewness and kurtosis of the largest of n Weibull
// variates (location a, scale b, shape c) by the trapezoidal rule on 1500 points from a to
// the mean plus 15 standard deviations (Gumbel asymptote for n > 1, the Weibull itself for
// n = 1). An area close to 1 shows that the grid covers the density. For n < 1 there is no
// density: all five results are 0.
void WEIBULL_MAX_MOMENTS_R(int n, float a, float b, float c, float& area, float& xmean,
                           float& xstd, float& xskew, float& xkurt);
