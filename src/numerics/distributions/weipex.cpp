/*
 * Estimates an extreme value from a time series in stages: moments of the series, maxima between
 * crossings of its mean, a Weibull fit to those maxima, and the Gumbel form for the number
 * expected in the interval. Each stage checks what the next one needs and returns early with its
 * own code. The sample maximum is stored in xext before the statistics begin, so it remains the
 * answer when a later stage gives up. Outputs are filled as the stages complete, so a failed call
 * still returns the statistics reached by then.
 */
#include "numerics/distributions/weipex.hpp"

#include <climits>
#include <cmath>

#include "numerics/distributions/excursion_maxima.hpp"
#include "numerics/distributions/gumbel_functions.hpp"
#include "numerics/distributions/weibull_max_functions.hpp"
#include "numerics/distributions/weibull_moment_fit.hpp"
#include "numerics/kit/extremes.hpp"
#include "numerics/stats/moments.hpp"
#include "platform/units.hpp"

namespace {

void error_header(int unit) { recio::write(unit, R"f((/,5X,'** Error in routine   WEIPEX **',/))f"); }
void warning_header(int unit) { recio::write(unit, R"f((/,5X,'** Warning in routine WEIPEX **',/))f"); }
void sample_max_reported(int unit) { recio::write(unit, R"f((5X,'Sample max reported'))f"); }

// Bundles the values write_summary prints. pstat and gstat point to the caller's arrays and are
// not copied, so they must be filled before printing.
struct Summary {
  int n, nmax, next;
  float dt, tm, tint;
  const float* pstat;
  const float* gstat;
};

// Sample sizes, statistics and the interval (blocks S1 to S4).
void write_summary(int unit, const Summary& s) {
  recio::write(unit,
               R"f((5X,'Parent sample size ..............................: ',I6,/,)f"
               R"f(5X,'Sampling interval ...............................: ',G10.4,/,)f"
               R"f(5X,'Global maxima sample size .......................: ',I6,/,)f"
               R"f(5X,'Average maxima period............................: ',G10.4))f",
               s.n, s.dt, s.nmax, s.tm);
  recio::write(unit,
               R"f((5X,'Parent sample        : Mean value ...............: ',G15.6,/,)f"
               R"f(5X,'Parent sample        : Standard deviation .......: ',G15.6))f",
               s.pstat[0], s.pstat[1]);
  recio::write(unit,
               R"f((5X,'Global maxima sample : Mean value ...............: ',G15.6,/,)f"
               R"f(5X,'Global maxima sample : Standard deviation .......: ',G15.6,/,)f"
               R"f(5X,'Global maxima sample : Skewness .................: ',G15.6,/,)f"
               R"f(5X,'Global maxima sample : Kurtosis .................: ',G15.6))f",
               s.gstat[0], s.gstat[1], s.gstat[2], s.gstat[3]);
  recio::write(unit,
               R"f((5X,'Time interval for extreme value estimation.......: ',G10.4,/,)f"
               R"f(5X,'Number of maxima in time interval ...............: ',I6))f",
               s.tint, s.next);
}

void write_weibull(int unit, const float* wpar) {
  recio::write(unit,
               R"f((5X,'Weibull location parameter (A) ..................: ',G15.6,/,)f"
               R"f(5X,'Weibull scale    parameter (B) ..................: ',G15.6,/,)f"
               R"f(5X,'Weibull shape    parameter (c) ..................: ',G15.6))f",
               wpar[0], wpar[1], wpar[2]);
}

void write_covariance(int unit, const float* w) {
  // The 3 by 3 matrix is stored by columns: element (i,j) is at w[(i-1) + 3(j-1)], so (1,2) is
  // w[3] and (2,3) is w[7]. Only the upper triangle is printed because the matrix is symmetric.
  recio::write(unit,
               R"f((5X,'WCOV(1,1)  - var(A)   ...........................: ',G15.6,/,)f"
               R"f(5X,'WCOV(1,2)  - cov(A,B) ...........................: ',G15.6,/,)f"
               R"f(5X,'WCOV(1,3)  - cov(A,C) ...........................: ',G15.6,/,)f"
               R"f(5X,'WCOV(2,2)  - var(B)   ...........................: ',G15.6,/,)f"
               R"f(5X,'WCOV(2,3)  - cov(B,C) ...........................: ',G15.6,/,)f"
               R"f(5X,'WCOV(3,3)  - var(C)   ...........................: ',G15.6))f",
               w[0], w[3], w[6], w[4], w[7], w[8]);
}

void write_gumbel(int unit, float un, float an) {
  recio::write(unit,
               R"f((5X,'Gumbel location parameter  (UN)..................: ',G15.6,/,)f"
               R"f(5X,'Gumbel scale    parameter  (AN)..................: ',G15.6))f",
               un, an);
}

// Number of maxima in the interval, rounded half away from zero. A ratio beyond the
// INTEGER range (or not a number) is no usable count: it comes back as the smallest
// INTEGER, which the caller rejects like any count below 2.
int maxima_in_interval(float tint, float tm) {
  // The quotient is formed in REAL and then widened, because the limit 2147483647.5 has no exact
  // REAL value. Below that limit the rounded result still fits an int; a ratio of 2.5 becomes 3.
  const double ratio = static_cast<double>(tint / tm);
  if (!(std::fabs(ratio) < 2147483647.5)) return INT_MIN;
  return static_cast<int>(std::lround(ratio));
}

}  // namespace

void WEIPEX(int n, const float* x, float* xgmax, int iext, float pfrac, float dt, float tint,
            float& xext, float& serr, int& nmax, float* pstat, float* gstat, float* wpar,
            int iprint, float sdmin, int listing_unit, int& ierr) {
  // Cleared before any check so that every early return leaves these outputs defined; xgmax is not
  // cleared.
  xext = 0.0f;
  serr = 0.0f;
  nmax = 0;
  for (int k = 0; k < 4; ++k) pstat[k] = gstat[k] = 0.0f;
  for (int k = 0; k < 3; ++k) wpar[k] = 0.0f;
  const int message_unit = listing_unit < 0 ? -listing_unit : listing_unit;  // for codes -11, -12, 1 and 3
  // A negative unit turns the report off even though some messages still go to its absolute value.
  const bool report = iprint > 0 && listing_unit >= 0;

  // The negated comparison also rejects a NaN time step. At least two points are needed for the
  // series to span any time.
  if (n <= 1 || !(dt > 0.0f)) {
    ierr = -11;
    if (listing_unit != 0) {
      error_header(message_unit);
      recio::write(message_unit,
                   R"f((5X,'Impossible time series data',/,5X,'Number of time steps...: ',I5,/,)f"
                   R"f(5X,'Time step .............: ',G10.4))f",
                   n, dt);
    }
    return;
  }
  // The fractile of a Gumbel distribution exists only for 0 < pfrac < 1.
  if (iext != 1 && !(pfrac > 0.0f && pfrac < 1.0f)) {
    ierr = -12;
    if (listing_unit != 0) {
      error_header(message_unit);
      recio::write(message_unit,
                   R"f((5X,'Impossible fractile level in Gumbel distribution : ',G10.4))f", pfrac);
    }
    return;
  }

  float xmin = 0.0f;
  int imin = 0, imax = 0;
  // Puts the sample maximum in xext, which the later failure returns rely on; the minimum and both
  // positions are not used further.
  MINMAX_INDEX_R(x, n, xmin, imin, xext, imax);

  float pm[4];
  MOMENTS_ABOUT_MEAN_R(x, n, 4, pm);
  pstat[0] = pm[0];
  // pm holds the mean followed by the central moments 2 to 4. The absolute value keeps the root
  // real if rounding makes the variance slightly negative.
  pstat[1] = std::sqrt(std::fabs(pm[1]));
  // Comes before the skewness and kurtosis, which divide by powers of the standard deviation. The
  // comparison is strict, so a deviation equal to sdmin goes on.
  if (sdmin > pstat[1]) {
    ierr = 1;
    if (listing_unit != 0) {
      warning_header(message_unit);
      recio::write(message_unit,
                   R"f((5X,'Constant time series, Standard deviation :',G10.4,/,)f"
                   R"f(5X,'No statistical processing performed'))f",
                   pstat[1]);
      sample_max_reported(message_unit);
    }
    return;
  }
  float sd = 0.0f;
  // The standard deviation goes to a local, so pstat[1] keeps the value that was compared with
  // sdmin.
  CM_TO_STD_SKEW_KURT_R(pm[1], pm[2], pm[3], sd, pstat[2], pstat[3]);

  MAXIMA_BETWEEN_CROSSINGS_R(x, n, pm[0], nmax, xgmax);
  // Returns with pstat complete but gstat and wpar still zero, while nmax tells the caller how
  // many maxima were found.
  if (nmax <= 3) {
    ierr = 2;
    if (listing_unit > 0) {
      warning_header(listing_unit);
      recio::write(listing_unit,
                   R"f((5X,'Impossible time series data for statistical processing',/,)f"
                   R"f(5X,'Number of global max/min in time series..: ',I5))f",
                   nmax);
      sample_max_reported(listing_unit);
    }
    return;
  }

  // n points span n - 1 steps: 1001 points at 0.5 with 50 maxima give a mean period of 10, and an
  // interval of 3600 then expects 360 maxima.
  const float tm = static_cast<float>(n - 1) * dt / static_cast<float>(nmax);
  const int next = maxima_in_interval(tint, tm);
  float gm[6];
  // Six moments are taken although the fit uses three, because W3MCOV needs the higher ones for
  // the sampling covariance of the first three.
  MOMENTS_ABOUT_MEAN_R(xgmax, nmax, 6, gm);
  gstat[0] = gm[0];
  CM_TO_STD_SKEW_KURT_R(gm[1], gm[2], gm[3], gstat[1], gstat[2], gstat[3]);
  const Summary summary{n, nmax, next, dt, tm, tint, pstat, gstat};
  // A count of 1 would make ln(next) zero and leave no usable Gumbel parameters, and the INT_MIN
  // from maxima_in_interval is caught here too. The summary is printed as context for the error,
  // whatever iprint is.
  if (next <= 1) {
    ierr = -1;
    if (listing_unit > 0) {
      error_header(listing_unit);
      write_summary(listing_unit, summary);
    }
    return;
  }
  // Written before the fit, so the statistics are listed even when the fit then fails.
  if (report) write_summary(listing_unit, summary);

  float a = 0.0f, b = 0.0f, c = 0.0f;
  float wcov[9] = {};
  int status = 0;
  // The sample size is nmax, not n, since the moments and their sampling covariance belong to the
  // maxima. The unit is passed with its sign, so a negative one silences the messages of the fit
  // routines.
  W3MCOV(gm, nmax, a, b, c, wcov, listing_unit, status);
  if (status != 0) {
    ierr = 3;
    if (listing_unit != 0) {
      warning_header(message_unit);
      recio::write(message_unit,
                   R"f((5X,'Weibull Fit failed',/,5X,'No statistical processing performed'))f");
      sample_max_reported(message_unit);
    }
    return;
  }
  // Copied only after a successful fit; with code 3 wpar stays zero.
  wpar[0] = a;
  wpar[1] = b;
  wpar[2] = c;
  float un = 0.0f, an = 0.0f;
  // next is at least 2 here, as this routine requires.
  WEIBULL_MAX_GUMBEL_R(a, b, c, next, un, an);
  if (iext == 1) {
    xext = GUMBEL_MEAN_R(an, un);
    // Uses the same first-order expression as the mean above, un plus a constant over an, so serr
    // refers to the value in xext.
    serr = WEIBULL_MAX_MEAN_STDERR_R(b, c, wcov, next);
    if (report) {
      write_weibull(listing_unit, wpar);
      write_covariance(listing_unit, wcov);
      write_gumbel(listing_unit, un, an);
      recio::write(listing_unit,
                   R"f((5X,'Expected extreme value ..........................: ',G15.6,/,)f"
                   R"f(5X,'Standard error ..................................: ',G15.6))f",
                   xext, serr);
    }
  } else {
    xext = GUMBEL_QUANTILE_R(an, un, pfrac);
    // Zero here means that no standard error is computed for a fractile, not that the estimate is
    // exact.
    serr = 0.0f;
    if (report) {
      write_weibull(listing_unit, wpar);
      recio::write(listing_unit,
                   R"f((5X,'Fractile level in Gumbel distribution ...........: ',G15.6,/,)f"
                   R"f(5X,'Extreme value ...................................: ',G15.6))f",
                   pfrac, xext);
      write_gumbel(listing_unit, un, an);
    }
  }
  // Reached only when every stage succeeded; each early return has set its own code.
  ierr = 0;
}
