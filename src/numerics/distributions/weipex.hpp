#pragma once
// Extreme value of a stationary time series x(1..n) (time step dt) within the interval tint:
// the global maxima (the largest value of each complete excursion above the mean) get a
// three-parameter Weibull fit by moments; the largest of the nmax-per-interval maxima then
// has a Gumbel distribution, whose mean (iext = 1, with its standard error serr) or whose
// pfrac fractile (any other iext) is xext.
//
// Outputs: xgmax the maxima (room for n/2), nmax their number, pstat and gstat the mean,
// standard deviation, skewness and kurtosis (divisor n) of the series and of the maxima,
// wpar the Weibull location, scale and shape. ierr:
//    0 success
//  -11 n <= 1 or dt <= 0 (xext 0)
//  -12 iext is not 1 and pfrac lies outside 0 < pfrac < 1 (xext 0)
//    1 standard deviation of the series below sdmin (xext the sample maximum)
//    2 three or fewer maxima (sample maximum)
//   -1 one or no maxima expected in the interval (sample maximum)
//    3 the Weibull fit failed (sample maximum)
// Messages: codes -11, -12, 1 and 3 to |listing_unit| when listing_unit != 0; codes 2 and -1 when
// listing_unit > 0; iprint > 0 writes the report to listing_unit (never to a negative unit).
void WEIPEX(int n, const float* x, float* xgmax, int iext, float pfrac, float dt, float tint,
            float& xext, float& serr, int& nmax, float* pstat, float* gstat, float* wpar,
            int iprint, float sdmin, int listing_unit, int& ierr);
