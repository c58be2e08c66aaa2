#pragma once
// The largest of n independent three-parameter Weibull variates (location a, scale b,
// shape c), all in REAL. With L = ln n: un = a + b L^(1/c), an = (c/b) L^((c-1)/c), the
// parameters of its asymptotic Gumbel form (an the reciprocal scale).

// un and an as above; needs n >= 2.
void WEIBULL_MAX_GUMBEL_R(float a, float b, float c, int n, float& un, float& an);
// F(x)^n with an integer power.
float WEIBULL_MAX_CDF_R(float a, float b, float c, int n, float x);
// n f(x) F(x)^(n-1) for n > 1, f(x) for n = 1, 0 for n < 1.
float WEIBULL_MAX_PDF_R(float a, float b, float c, int n, float x);
// Value with non-exceedance probability p; 0 unless 0 < p^(1/n) < 1 and c > 0.
float WEIBULL_MAX_QUANTILE_R(float a, float b, float c, int n, float p);
// Characteristic largest value (exceeded by one variate with probability 1/n); 0 for n <= 1.
float WEIBULL_MAX_CHARACTERISTIC_R(float a, float b, float c, int n);
// Mean: Gumbel asymptote for n > 1, Weibull mean for n = 1, 0 for n < 1.
float WEIBULL_MAX_MEAN_R(float a, float b, float c, int n);
// Mean and standard deviation, switching like WEIBULL_MAX_MEAN_R.
void WEIBULL_MAX_MEAN_STDDEV_R(float a, float b, float c, int n, float& xmean, float& xstd);
// Standard error of the expected largest value a + b L^(1/c) (1 + 0.57722/(c L)) from the
// covariance wcov(3,3) of the estimates of a, b, c (first-order propagation); needs n >= 2.
float WEIBULL_MAX_MEAN_STDERR_R(float b, float c, const float* wcov, int n);
