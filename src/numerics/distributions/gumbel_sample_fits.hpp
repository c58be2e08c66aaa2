#pragma once
// Gumbel parameter estimates from a sample (an = reciprocal scale, un = location), REAL.
// Plotting positions of a sample of n are i/(n + 1) with reduced variates -ln(-ln(i/(n+1))).

// Mean and standard deviation (divisor n) of the n reduced plotting-position variates.
void GUMBEL_REDUCED_MEAN_STDDEV_R(int n, float& ystd, float& ymean);
// an = ystd/xstd, un = xmean - ymean/an with the reduced variates of n plotting positions.
void GUMBEL_FIT_FINITE_SAMPLE_R(float xmean, float xstd, int n, float& an, float& un);
// Standard error of the estimate of the largest of m from a sample of n; imethod 1 takes
// the frequency factor from n plotting positions, any other value ln m/1.28255.
float GUMBEL_QUANTILE_STDERR_R(float xstd, int n, int m, int imethod);
// Maximum likelihood; an holds the start value on entry.
void GUMBEL_ML_FIT_R(const float* x, int n, float& an, float& un);
