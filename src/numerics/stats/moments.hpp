#pragma once
// Moments of higher order, their conversions, and the large-sample covariances of the
// sample mean and central moments. r_k is the raw moment (mean of x**k), mu_k the central
// moment (mean of (x - mean)**k), both with divisor n. The kurtosis is the plain fourth
// standardised moment (3 for a normal distribution).

// rm(1) = mean, rm(k) = mu_k for k = 2..m; sums in DOUBLE. n < 1 gives m zeros.
void MOMENTS_ABOUT_MEAN_R(const float* x, int n, int m, float* rm);
// rm(k) = r_k for k = 1..m; sums in DOUBLE. n < 1 gives m zeros.
void MOMENTS_ABOUT_ZERO_R(const float* x, int n, int m, float* rm);
// mu_k (power taken in DOUBLE); 0 when n < 1 or k < 2.
float CENTRAL_MOMENT_R(const float* x, int n, int k);

// sd = sqrt(mu2), skew = mu3 / (sd * mu2), kurt = mu4 / (mu2 * mu2); zeros when mu2 <= 0.
void CM_TO_STD_SKEW_KURT_R(float mu2, float mu3, float mu4, float& sd, float& skew, float& kurt);
void CM_TO_STD_SKEW_KURT_D(double mu2, double mu3, double mu4, double& sd, double& skew,
                           double& kurt);

// Central moments from raw moments, in nested (Horner) form.
void RAW_TO_CENTRAL4_R(float r1, float r2, float r3, float r4, float& mu2, float& mu3,
                       float& mu4);
void RAW_TO_CENTRAL4_D(double r1, double r2, double r3, double r4, double& mu2, double& mu3,
                       double& mu4);
void RAW_TO_STD_SKEW_KURT_R(float r1, float r2, float r3, float r4, float& sd, float& skew,
                            float& kurt);
void RAW_TO_STD_SKEW_KURT_D(double r1, double r2, double r3, double r4, double& sd,
                            double& skew, double& kurt);
void RAW_TO_CENTRAL6_R(float r1, float r2, float r3, float r4, float r5, float r6, float& mu2,
                       float& mu3, float& mu4, float& mu5, float& mu6);
void RAW_TO_CENTRAL6_D(double r1, double r2, double r3, double r4, double r5, double r6,
                       double& mu2, double& mu3, double& mu4, double& mu5, double& mu6);

// o2 = c2 / s^2, o3 = c3 / s^3, o4 = c4 / s^4 (s is not tested).
void SCALE_MOMENTS_R(float s, float c2, float c3, float c4, float& o2, float& o3, float& o4);

// Covariances of (mean, m2, m3) from mu(1..5) = mu2..mu6, and of (mean, m2, m3, m4) from
// mu(1..7) = mu2..mu8, for a sample of n; computed in DOUBLE, stored in REAL, cov with
// leading dimension 3 or 4. n is not tested.
void MOMENT_COVARIANCE3(const float* mu, int n, float* cov);
void MOMENT_COVARIANCE4(const float* mu, int n, float* cov);
