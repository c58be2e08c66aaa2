#pragma once
// Descriptive statistics of REAL arrays. Precision and divisor are part of each routine:
// MEAN_R, VARIANCE_R and COVARIANCE_R work in REAL; MEAN_STDDEV_R and the moment routines
// sum in DOUBLE. VARIANCE_R, COVARIANCE_R and MEAN_STDDEV_R divide by n - 1, the moment
// routines by n.

// Mean, summed in REAL; 0 for n < 1.
float MEAN_R(const float* x, int n);
// Variance (divisor n - 1) about MEAN_R, all in REAL; 0 for n < 2.
float VARIANCE_R(const float* x, int n);
// Covariance (divisor n - 1) about the two MEAN_R, all in REAL; 0 for n < 2.
float COVARIANCE_R(const float* x, const float* y, int n);
// c(m, m): variances of the m columns of x(ldx, m) on the diagonal, covariances off it.
void COVARIANCE_MATRIX_R(const float* x, int ldx, int n, int m, float* c);
// Mean and central moments 2 to 4 (divisor n), summed in DOUBLE; all 0 for n < 1.
void CENTRAL_MOMENTS4_R(const float* x, int n, float& mean, float& m2, float& m3, float& m4);
// Mean, standard deviation (divisor n), skewness and kurtosis from CENTRAL_MOMENTS4_R;
// sd, skew and kurt are 0 unless m2 > 0.
void MEAN_STD_SKEW_KURT_R(const float* x, int n, float& mean, float& sd, float& skew,
                          float& kurt);
// Standard deviation (divisor n - 1) and mean of a series: the sum in DOUBLE, the mean
// rounded to REAL before the REAL deviations are formed, their squares summed in DOUBLE.
// Both 0 for n < 1. Note the order: the standard deviation comes first.
void MEAN_STDDEV_R(const float* x, int n, float& sd, float& mean);
// Whether the standard deviation of MEAN_STDDEV_R exceeds the threshold (not threshold >= sd,
// so a NaN counts as exceeding), with the mean of MEAN_STDDEV_R and that of MEAN_R, both sums
// taken in one reading of x. For a threshold of 0 or less the deviations are read only up to
// the first that is not 0. The same answer as MEAN_STDDEV_R, bit for bit, in fewer passes.
bool STDDEV_ABOVE_R(const float* x, int n, float threshold, float& mean, float& mean_r);
// Writes mean, standard deviation, minimum and maximum of x(1..n) to a unit, four lines.
// For n < 1 all four values print as 0. Nothing is written to a negative unit.
void PRINT_ARRAY_STATISTICS(const float* x, int n, int unit);
