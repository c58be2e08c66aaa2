#pragma once
// Gumbel (type I largest value) distribution with location un and an, the reciprocal of
// the scale: F(x) = exp(-exp(-an (x - un))). All in REAL. Euler's constant is 0.577216 in
// the mean and 0.57722 in the moment fit; the two are kept as they are.

float GUMBEL_PDF_R(float an, float un, float x);
float GUMBEL_CDF_R(float an, float un, float x);
float GUMBEL_QUANTILE_R(float an, float un, float p);   // un - ln(-ln p)/an
float GUMBEL_REDUCED_VARIATE_R(float p);                 // -ln(-ln p)
float GUMBEL_MEAN_R(float an, float un);                 // un + 0.577216/an
float GUMBEL_STDDEV_R(float an);                         // 1.28255/an
void GUMBEL_MOMENTS_R(float an, float un, float& xmean, float& xstd, float& xskew, float& xkurt);
// Method of moments: an = 1.28255/xstd, un = xmean - 0.57722/an.
void GUMBEL_FROM_MEAN_STDDEV_R(float xmean, float xstd, float& an, float& un);
// Largest of n Gumbel variates: unn = un + ln n/an, ann = an.
void GUMBEL_MAX_OF_N_R(float un, float an, int n, float& unn, float& ann);
