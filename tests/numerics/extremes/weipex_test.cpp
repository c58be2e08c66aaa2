/*
 * Checks WEIPEX, which takes a time series, collects its global maxima about the mean, fits a
 * Weibull distribution to them and estimates the extreme expected in a given time interval, either
 * as a mean value or as a fractile. Most series are built from chosen peaks, so the maxima are
 * known beforehand, and run() passes them on and gathers the outputs in a Result. The tests follow
 * the routine from a full fit through its early exits, each with its own ierr value and its own
 * fallback for the extreme. The sign of the listing unit decides which messages appear, and
 * UnitCapture collects them for comparison.
 */
#include "numerics/distributions/weipex.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "../../support/unit_capture.hpp"
#include "numerics/distributions/gumbel_functions.hpp"
#include "numerics/distributions/weibull_max_functions.hpp"

namespace {

// The starting values of the scalars are ones the tests do not expect back, so an output left
// unwritten shows up. The plain arrays have no starting values; the zeros that tests read from
// them after an early exit must have been written by WEIPEX.
struct Result {
  float xext = -1, serr = -1;
  int nmax = -1, ierr = -99;
  float pstat[4], gstat[4], wpar[3];
  std::vector<float> maxima;
};

// Calls WEIPEX once and returns its outputs. iext = 1 asks for the expected extreme, where pfrac
// is not read, and iext = 2 for the fractile pfrac. The defaults give no listing and a deviation
// limit that only a practically constant series falls below.
Result run(const std::vector<float>& x, int iext, float pfrac, float dt, float tint,
           float sdmin = 1e-6f, int listing_unit = 0, int iprint = 0) {
  Result r;
  const int n = static_cast<int>(x.size());
  // An excursion above the mean and back needs at least two samples, so n / 2 places hold all the
  // maxima; the extra one keeps the array from being empty when n is 1.
  r.maxima.assign(n / 2 + 1, 0.0f);
  WEIPEX(n, x.data(), r.maxima.data(), iext, pfrac, dt, tint, r.xext, r.serr, r.nmax, r.pstat,
         r.gstat, r.wpar, iprint, sdmin, listing_unit, r.ierr);
  return r;
}

// A series of alternating single-sample peaks and troughs: every peak after the first is a
// complete excursion above the mean, so the global maxima are exactly the peaks 2..K.
std::vector<float> peaks_and_troughs(const std::vector<float>& peaks) {
  // Each trough mirrors its peak, so the series has a mean of zero up to rounding and positive
  // peaks lie above it.
  std::vector<float> x;
  for (float p : peaks) {
    x.push_back(p);
    x.push_back(-p);
  }
  return x;
}

// Peaks drawn from a three-parameter Weibull by inversion, reproducibly.
std::vector<float> weibull_peaks(int k, double a, double b, double c, uint32_t seed) {
  std::mt19937 gen(seed);
  std::vector<float> p(k);
  for (float& v : p) {
    // The generator gives whole numbers from 0 to 2^32 - 1. Adding one half before dividing keeps
    // u strictly between 0 and 1, so the logarithm below is finite and not zero.
    const double u = (static_cast<double>(gen()) + 0.5) / 4294967296.0;
    // This solves u = 1 - exp(-((v - a) / b)^c) for v, which turns uniform numbers into Weibull
    // ones with location a, scale b and shape c.
    v = static_cast<float>(a + b * std::pow(-std::log1p(-u), 1.0 / c));
  }
  return p;
}

TEST(Weipex, LongSeriesWithWeibullMaximaGivesTheirExtreme) {
  const double a = 2.0, b = 3.0, c = 1.8;
  const int k = 50001;
  const std::vector<float> x = peaks_and_troughs(weibull_peaks(k, a, b, c, 12345u));
  const float dt = 0.5f, tint = 10800.0f;

  const Result mean = run(x, 1, 0.0f, dt, tint);
  ASSERT_EQ(mean.ierr, 0);
  // The series starts above its mean, so the first peak has no upcrossing before it and is not
  // counted: 50001 peaks give 50000 maxima.
  EXPECT_EQ(mean.nmax, k - 1);
  EXPECT_NEAR(mean.wpar[0], a, 0.1);
  EXPECT_NEAR(mean.wpar[1], b, 0.15);
  EXPECT_NEAR(mean.wpar[2], c, 0.1);
  // The maxima period is 2 dt, so the interval holds tint/(2 dt) maxima (to rounding).
  const int next = static_cast<int>(std::lround(tint / ((x.size() - 1) * dt / (k - 1))));
  float un = 0, an = 0;
  // The reference comes from the true a, b and c, not from the fitted ones, so it is independent
  // of the fit. The period is 50000.5 / 50000 = 1.00001, and 10800 / 1.00001 = 10799.9 rounds to
  // 10800 maxima.
  WEIBULL_MAX_GUMBEL_R(a, b, c, next, un, an);
  const float true_mean = GUMBEL_MEAN_R(an, un);
  ASSERT_GT(mean.serr, 0.0f);
  // A large standard error would make the comparison below pass for almost any estimate, so it is
  // bounded first.
  EXPECT_LT(mean.serr, 0.05f * true_mean);
  EXPECT_NEAR(mean.xext, true_mean, 3.0f * mean.serr);

  const Result fractile = run(x, 2, 0.9f, dt, tint);
  ASSERT_EQ(fractile.ierr, 0);
  EXPECT_EQ(fractile.serr, 0.0f);
  const float true_fractile = GUMBEL_QUANTILE_R(an, un, 0.9f);
  // The fractile is returned with a standard error of 0, so the tolerance borrows the one of the
  // mean and adds 2 percent.
  EXPECT_NEAR(fractile.xext, true_fractile, 3.0f * mean.serr + 0.02f * true_fractile);
  EXPECT_GT(fractile.xext, mean.xext);
  // The choice of extreme comes after the fit, so both runs must give identical parameters.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(fractile.wpar[i], mean.wpar[i]);
}

TEST(Weipex, MaximaAreTakenAboutTheMeanOfTheSeries) {
  // The same series lifted by 10 lies wholly above 0: the excursions are counted about its
  // own mean, so the maxima are the same ones, lifted by 10, and so is the Weibull location.
  const std::vector<float> x = peaks_and_troughs(weibull_peaks(400, 1, 2, 1.5, 5u));
  std::vector<float> lifted = x;
  for (float& v : lifted) v += 10.0f;
  const Result r = run(x, 2, 0.9f, 1.0f, 1000.0f);
  const Result s = run(lifted, 2, 0.9f, 1.0f, 1000.0f);
  ASSERT_EQ(r.ierr, 0);
  ASSERT_EQ(s.ierr, 0);
  ASSERT_EQ(s.nmax, r.nmax);
  // Adding 10 rounds the stored floats, so the lifted results agree only within a tolerance.
  // Locations move by 10 with the series, while the shape parameter must stay.
  for (int i = 0; i < r.nmax; ++i) EXPECT_NEAR(s.maxima[i], r.maxima[i] + 10.0f, 1e-5f);
  EXPECT_NEAR(s.pstat[0], r.pstat[0] + 10.0f, 1e-4f);
  EXPECT_NEAR(s.wpar[0], r.wpar[0] + 10.0f, 1e-2f);
  EXPECT_NEAR(s.wpar[2], r.wpar[2], 1e-2f);
  EXPECT_NEAR(s.xext, r.xext + 10.0f, 1e-2f);
}

TEST(Weipex, ImpossibleSeriesData) {
  for (const auto& [x, dt] : {std::pair<std::vector<float>, float>{{5.0f}, 1.0f},
                              std::pair<std::vector<float>, float>{{1, 2, 3}, 0.0f},
                              std::pair<std::vector<float>, float>{{1, 2, 3}, -1.0f}}) {
    // One sample is too few even with a valid time step, and three samples do not help when the
    // step is zero or negative. All of these give -11 with the results cleared.
    const Result r = run(x, 2, 0.9f, dt, 100.0f);
    EXPECT_EQ(r.ierr, -11);
    EXPECT_EQ(r.xext, 0.0f);
    EXPECT_EQ(r.serr, 0.0f);
    EXPECT_EQ(r.nmax, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.pstat[i] + r.gstat[i], 0.0f);
  }
  UnitCapture out(45);
  // A negative unit still gets this message, written to the unit of the same number without the
  // sign.
  const Result r = run({5.0f}, 2, 0.9f, 0.25f, 100.0f, 1e-6f, -45);
  EXPECT_EQ(out.text(),
            "\n     ** Error in routine   WEIPEX **\n\n"
            "     Impossible time series data\n"
            "     Number of time steps...:     1\n"
            "     Time step .............: 0.2500    \n");
}

TEST(Weipex, FractileOutsideTheOpenUnitIntervalIsRejected) {
  const std::vector<float> x = peaks_and_troughs(weibull_peaks(200, 1, 1, 2, 7u));
  // NaN makes every ordered comparison false, so a check for p <= 0 or p >= 1 alone would let it
  // pass; the fractile has to be confirmed as lying inside the interval.
  for (float p : {0.0f, 1.0f, -0.5f, 1.5f, std::nanf("")}) {
    const Result r = run(x, 2, p, 1.0f, 5000.0f);
    EXPECT_EQ(r.ierr, -12) << p;
    EXPECT_EQ(r.xext, 0.0f);
  }
  // The fractile is not read for the expected extreme.
  EXPECT_EQ(run(x, 1, 0.0f, 1.0f, 5000.0f).ierr, 0);
}

TEST(Weipex, ConstantSeriesReportsTheSampleMaximum) {
  const std::vector<float> flat(50, 3.5f);
  Result r = run(flat, 2, 0.9f, 1.0f, 100.0f);
  EXPECT_EQ(r.ierr, 1);
  EXPECT_EQ(r.xext, 3.5f);
  EXPECT_FLOAT_EQ(r.pstat[0], 3.5f);
  EXPECT_EQ(r.pstat[1], 0.0f);
  EXPECT_EQ(r.pstat[2], 0.0f);
  EXPECT_EQ(r.pstat[3], 0.0f);
  // A standard deviation equal to SDMIN is processed; just above it is not.
  const std::vector<float> x = {1, -1, 1, -1};  // standard deviation exactly 1
  // The mean is 0 and the squares sum to 4, so the deviation is 1 with divisor n; divisor n - 1
  // would give about 1.155 and break the next check.
  r = run(x, 2, 0.9f, 1.0f, 100.0f, 1.0f);
  EXPECT_EQ(r.ierr, 2);  // processed up to the count of maxima
  // This literal becomes the next float above 1, the smallest step that puts the limit over the
  // deviation.
  r = run(x, 2, 0.9f, 1.0f, 100.0f, 1.0000001f);
  EXPECT_EQ(r.ierr, 1);
  EXPECT_EQ(r.xext, 1.0f);
  EXPECT_EQ(r.pstat[1], 1.0f);
  UnitCapture out(46);
  // The constant series warning is also written for a negative unit, unlike the one for too few
  // maxima.
  run(flat, 2, 0.9f, 1.0f, 100.0f, 1e-6f, -46);
  EXPECT_EQ(out.text(),
            "\n     ** Warning in routine WEIPEX **\n\n"
            "     Constant time series, Standard deviation : 0.000    \n"
            "     No statistical processing performed\n"
            "     Sample max reported\n");
}

TEST(Weipex, TooFewMaxima) {
  // Peaks 2..K are complete excursions: K = 4 gives three maxima, K = 5 four.
  Result r = run(peaks_and_troughs({5, 6, 7, 8}), 2, 0.9f, 1.0f, 100.0f);
  EXPECT_EQ(r.ierr, 2);
  EXPECT_EQ(r.nmax, 3);
  // The extreme falls back to the largest sample, 8, while the maxima found so far, starting with
  // 6, are still returned. The statistics of the maxima stay 0.
  EXPECT_EQ(r.xext, 8.0f);
  EXPECT_EQ(r.maxima[0], 6.0f);
  EXPECT_EQ(r.gstat[0], 0.0f);
  r = run(peaks_and_troughs({5, 6, 7, 8, 9.5f}), 2, 0.9f, 1.0f, 100.0f);
  EXPECT_EQ(r.nmax, 4);
  EXPECT_NE(r.ierr, 2);
  // Warnings for code 2 go only to a positive unit.
  UnitCapture out(47);
  run(peaks_and_troughs({5, 6, 7, 8}), 2, 0.9f, 1.0f, 100.0f, 1e-6f, -47);
  EXPECT_EQ(out.text(), "");
  run(peaks_and_troughs({5, 6, 7, 8}), 2, 0.9f, 1.0f, 100.0f, 1e-6f, 47);
  EXPECT_EQ(out.text(),
            "\n     ** Warning in routine WEIPEX **\n\n"
            "     Impossible time series data for statistical processing\n"
            "     Number of global max/min in time series..:     3\n"
            "     Sample max reported\n");
}

TEST(Weipex, NumberOfMaximaInTheIntervalIsRoundedHalfAway) {
  // 17 peaks: 16 maxima over (34 - 1) dt, so TM = 33/16 with dt = 1, exact in binary.
  const std::vector<float> x = peaks_and_troughs(weibull_peaks(17, 1, 1, 2, 99u));
  const float tm = 33.0f / 16.0f;
  // An interval of 1.5 * 2.0625 = 3.09375 is exact in binary, so the quotient is exactly 1.5 and
  // rounds to 2. The shorter interval below gives about 1.49 and rounds to 1, which is too few for
  // an extreme.
  Result r = run(x, 2, 0.9f, 1.0f, 1.5f * tm);
  EXPECT_NE(r.ierr, -1);  // NEXT = 2
  r = run(x, 2, 0.9f, 1.0f, 1.49f * tm);
  EXPECT_EQ(r.ierr, -1);  // NEXT = 1
  EXPECT_GT(r.xext, 0.0f);
  EXPECT_EQ(r.nmax, 16);
  EXPECT_GT(r.gstat[1], 0.0f);  // the maxima statistics are filled
  EXPECT_EQ(r.wpar[2], 0.0f);
  // The error block for NEXT <= 1 carries the sample summary, for a positive unit only.
  {
    UnitCapture out(50);
    run(x, 2, 0.9f, 1.0f, 1.49f * tm, 1e-6f, -50);
    EXPECT_EQ(out.text(), "");
    run(x, 2, 0.9f, 1.0f, 1.49f * tm, 1e-6f, 50);
    const std::string text = out.text();
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // listing opens with the block. The period 2.0625 prints as 2.062.
    EXPECT_EQ(text.rfind("\n     ** Error in routine   WEIPEX **\n\n"
                         "     Parent sample size ..............................:     34\n"
                         "     Sampling interval ...............................:  1.000    \n"
                         "     Global maxima sample size .......................:     16\n"
                         "     Average maxima period............................:  2.062    \n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("     Number of maxima in time interval ...............:      1\n"),
              std::string::npos);
  }
  // An interval too long for an INTEGER count is no usable count either.
  r = run(x, 2, 0.9f, 1.0f, 1e30f);
  // 1e30 / 2.0625 is about 4.8e29, far beyond the largest int, so the size has to be checked
  // before the quotient is converted.
  EXPECT_EQ(r.ierr, -1);
}

TEST(Weipex, FailedFitFallsBackToTheSampleMaximum) {
  // One huge maximum among many equal ones: a skewness far beyond the Weibull table.
  std::vector<float> peaks(1001, 1.0f);
  // One outlier among n otherwise equal values has a skewness of about the square root of n. The
  // 1000 maxima give roughly 31.6, above the 28.4 checked below; a much shorter series would not
  // get there.
  peaks[500] = 1000.0f;
  peaks[3] = 1.5f;
  const std::vector<float> x = peaks_and_troughs(peaks);
  Result r = run(x, 2, 0.9f, 1.0f, 10000.0f);
  EXPECT_EQ(r.ierr, 3);
  EXPECT_EQ(r.xext, 1000.0f);
  EXPECT_GT(r.gstat[2], 28.4f);
  EXPECT_EQ(r.wpar[0] + r.wpar[1] + r.wpar[2], 0.0f);
  UnitCapture out(48);
  run(x, 2, 0.9f, 1.0f, 10000.0f, 1e-6f, -48);
  EXPECT_EQ(out.text(),
            "\n     ** Warning in routine WEIPEX **\n\n"
            "     Weibull Fit failed\n"
            "     No statistical processing performed\n"
            "     Sample max reported\n");
}

// The report's lines, each cut after its label (the text up to the last ": "), in order.
std::vector<std::string> report_labels(const std::string& text) {
  std::vector<std::string> labels;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end - start);
    // Some labels contain ": " themselves, as in "Parent sample        : Mean value", so the cut
    // is made at the last one. A line without it is kept whole.
    labels.push_back(line.substr(0, line.rfind(": ")));
    // A last line without a newline ends the loop here instead of wrapping round to the start of
    // the text.
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return labels;
}

TEST(Weipex, ReportBlocksInTheirOrder) {
  const std::vector<float> x = peaks_and_troughs(weibull_peaks(400, 1, 2, 1.5, 3u));
  const std::vector<std::string> summary = {
      "     Parent sample size ..............................",
      "     Sampling interval ...............................",
      "     Global maxima sample size .......................",
      "     Average maxima period............................",
      "     Parent sample        : Mean value ...............",
      "     Parent sample        : Standard deviation .......",
      "     Global maxima sample : Mean value ...............",
      "     Global maxima sample : Standard deviation .......",
      "     Global maxima sample : Skewness .................",
      "     Global maxima sample : Kurtosis .................",
      "     Time interval for extreme value estimation.......",
      "     Number of maxima in time interval ..............."};
  const std::vector<std::string> weibull = {
      "     Weibull location parameter (A) ..................",
      "     Weibull scale    parameter (B) ..................",
      "     Weibull shape    parameter (c) .................."};
  const std::vector<std::string> gumbel = {
      "     Gumbel location parameter  (UN)..................",
      "     Gumbel scale    parameter  (AN).................."};
  const std::vector<std::string> covariance = {
      "     WCOV(1,1)  - var(A)   ...........................",
      "     WCOV(1,2)  - cov(A,B) ...........................",
      "     WCOV(1,3)  - cov(A,C) ...........................",
      "     WCOV(2,2)  - var(B)   ...........................",
      "     WCOV(2,3)  - cov(B,C) ...........................",
      "     WCOV(3,3)  - var(C)   ..........................."};
  auto join = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  {  // The expected extreme: S1 to S4, then R1, R2, R3, R4.
    UnitCapture out(51);
    // The report needs both a positive unit and iprint = 1. The covariance block belongs to this
    // case only; the fractile report below has none.
    ASSERT_EQ(run(x, 1, 0.0f, 1.0f, 1000.0f, 1e-6f, 51, 1).ierr, 0);
    EXPECT_EQ(report_labels(out.text()),
              join({summary, weibull, covariance, gumbel,
                    {"     Expected extreme value ..........................",
                     "     Standard error .................................."}}));
  }
  {  // A fractile: S1 to S4, then R1, R5, R3.
    UnitCapture out(52);
    ASSERT_EQ(run(x, 2, 0.9f, 1.0f, 1000.0f, 1e-6f, 52, 1).ierr, 0);
    EXPECT_EQ(report_labels(out.text()),
              join({summary, weibull,
                    {"     Fractile level in Gumbel distribution ...........",
                     "     Extreme value ..................................."},
                    gumbel}));
  }
}

TEST(Weipex, ReportBlocks) {
  const std::vector<float> x = peaks_and_troughs(weibull_peaks(400, 1, 2, 1.5, 3u));
  UnitCapture out(49);
  // 400 peaks give 800 samples and 399 maxima. The average period is 799 / 399 = 2.0025, and 1000
  // / 2.0025 = 499.4 rounds to 499.
  const Result r = run(x, 1, 0.0f, 1.0f, 1000.0f, 1e-6f, 49, 1);
  ASSERT_EQ(r.ierr, 0);
  const std::string text = out.text();
  for (const char* label :
       {"     Parent sample size ..............................:    800\n",
        "     Global maxima sample size .......................:    399\n",
        "     Number of maxima in time interval ...............:    499\n",
        "     Weibull shape    parameter (c) ..................: ",
        "     WCOV(2,3)  - cov(B,C) ...........................: ",
        "     Gumbel scale    parameter  (AN)..................: ",
        "     Standard error ..................................: "}) {
    // Labels that end in ": " are checked for presence only, since the fitted numbers behind them
    // are not fixed here.
    EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
  }
}

}  // namespace
