#pragma once
// Three-parameter Weibull distribution: location a, scale b > 0, shape c > 0; with
// z = (x - a)/b for x > a: F = 1 - exp(-z^c), Q = exp(-z^c), f = (c/b) z^(c-1) exp(-z^c).
// _R members compute in REAL, _D members in DOUBLE. Skewness and kurtosis are not reduced.

float WEIBULL_CDF_R(float a, float b, float c, float x);          // F, 0 for x <= a
double WEIBULL_CDF_D(double a, double b, double c, double x);
float WEIBULL_EXCEEDANCE_R(float a, float b, float c, float x);   // Q, 1 for x <= a
double WEIBULL_EXCEEDANCE_D(double a, double b, double c, double x);
float WEIBULL_PDF_R(float a, float b, float c, float x);          // f, 0 for x <= a
double WEIBULL_PDF_D(double a, double b, double c, double x);
float WEIBULL_MEAN_R(float a, float b, float c);
float WEIBULL_STDDEV_R(float b, float c);
float WEIBULL_SKEWNESS_R(float c);
float WEIBULL_KURTOSIS_R(float c);
// Value with non-exceedance probability p; 0 unless 0 < p < 1 and c > 0.
float WEIBULL_QUANTILE_R(float a, float b, float c, float p);
double WEIBULL_QUANTILE_D(double a, double b, double c, double p);
// Value with exceedance probability q; 0 unless 0 < q < 1 and c > 0.
double WEIBULL_EXCEEDANCE_QUANTILE_D(double a, double b, double c, double q);
