#pragma once
// Fatigue damage of stress ranges by one SN curve (Palmgren-Miner): a range S in segment k of
// the curve (SnCurve::segment) counts S^m_k / a_k, the inverse of its cycles to failure. All
// arithmetic is REAL unless a routine says otherwise; no routine writes a message or changes
// the curve.
#include <cmath>

#include "fatigue/sn/sn_curve.hpp"

// The damage of one range: S^m / a in REAL, 0 when S gives no damage. Defined here, so that
// the sampling of the damage uncertainty, which calls it for every drawn range, inlines it.
inline float SN_CYCLE_DAMAGE(const SnCurve& curve, float s) {
  const int k = curve.segment(s);
  if (k == 0) return 0.0f;
  return std::pow(s, curve.slope(k)) / curve.intercept(k);
}

// The Miner sum d of ranges(1..n); 0 for n < 1. S^m is summed per segment in DOUBLE and
// divided by a_k once per segment, so d equals the sum of SN_CYCLE_DAMAGE up to rounding. For
// a whole slope m of 1 to 16 the power is formed in DOUBLE, otherwise in REAL: the sum lies
// within 1.0E-7 (relative) of the sum of the REAL powers.
void SN_DAMAGE_SUM(const SnCurve& curve, int n, const float* ranges, float& d);

// Mean and standard deviation (divisor nresample - 1) of the damage of nresample sets of n
// ranges drawn with replacement from ranges(1..n), set r drawn from the seed r + seed_offset
// (so a seed offset gives the same sets in every run), each damage scaled to
// t D / ((n - 1) tc): tc the mean cycle period, t the time scale. The caller keeps the seeds
// r + seed_offset within the generator's range. Nothing is drawn, and sd = mean = 0, when
// nresample < 2, n < 2 or (n - 1) tc is not positive.
void RESAMPLED_DAMAGE_STATISTICS(const SnCurve& curve, int n, const float* ranges, float tc,
                                 float t, int nresample, int seed_offset, float& sd, float& mean);

// Damage rate d of the series x(1..n) with time step dt: the ranges of its turning points
// about the mean (one turning point p gives the range 2|p|, two or three give the ranges
// between them, more are counted by CYCLE_COUNT_METHOD with the method number), times the
// range factor, summed by SN_DAMAGE_SUM and divided by (n - 1) dt. nr is the number of
// ranges; with save 1 the ranges before the factor go to saved (room for n values).
// d = 0 and nr = 0 without ranges, and d = 0 when (n - 1) dt is not positive.
void SERIES_DAMAGE_PEAKS(const float* x, int n, float dt, const SnCurve& curve, float factor,
                         int method, float& d, int& nr, int save, float* saved);

// As SERIES_DAMAGE_PEAKS with the ranges (maximum - minimum) between successive up-crossings
// of the series mean, the damage divided by (last - first + 1) dt over the up-crossing
// indices of the mean (UPCROSSING_WINDOW).
void SERIES_DAMAGE_UPCROSSINGS(const float* x, int n, float dt, const SnCurve& curve, float factor,
                               float& d, int& nr, int save, float* saved);
