#pragma once
// Three-parameter Weibull fit by moments: location a, scale b, shape c.

// The Weibull with the given mean, variance and third central moment. The shape follows
// from the skewness (bracketed in a table, refined by PEGAS), then b and a from the variance
// and the mean. ierr 0 or -1 (variance not positive, failed search, shape estimate outside
// 0.3 < c <= 75); messages to listing_unit when listing_unit > 0. c holds the running estimate, so after
// a failed search it is the last estimate while a and b are unchanged.
void W3M(float xmean, float xvar, float xm3, float& a, float& b, float& c, int listing_unit, int& ierr);

// W3M on the sample moments xmom(1..6) (mean, central moments 2 to 6, divisor n) and the
// covariance wcov(3,3) of the estimates (a, b, c) from the sampling covariance of the mean,
// variance and third moment, by difference quotients of three refits with one moment at a
// time raised by 1 %. ierr 0 or -1 (any of the four fits failed; message to listing_unit > 0).
void W3MCOV(const float* xmom, int n, float& a, float& b, float& c, float* wcov, int listing_unit,
            int& ierr);
