#pragma once
// Fatigue damage of stress ranges by one SN curve (Palmgren-Miner): a range S in segment k of
// the curve counts S^m_k / a_k, the inverse of its cycles to failure. The curve is given as
// SN_CURVE_DATA holds it: the cut-off switch, the number of segments nseg (1..20) and the
// table of nseg triples (a_k, m_k, S_k), S_k the segment's lower stress-range limit. All
// arithmetic is REAL unless a routine says otherwise; no routine writes a message or changes
// the curve.
//
// The segment of a range S (ranges are not negative; a range equal to a limit belongs to the
// segment above it):
// - nseg >= 2: the first k of 1..nseg-1 with S >= S_k; below S_(nseg-1) the last segment, or
//   no damage when the cut-off switch is 1. The limit S_nseg is never used.
// - nseg = 1: segment 1 when S >= S_1, else no damage, whatever the cut-off switch.
#include <cmath>

// The segment (1..nseg) of the range s by the rule above, or 0 when s gives no damage.
inline int sn_segment(int cutoff, int nseg, const float* table, float s) {
  if (nseg < 1) return 0;
  if (nseg == 1) return s >= table[2] ? 1 : 0;
  if (s >= table[3 * (nseg - 1) - 1]) {
    for (int k = 1; k < nseg; ++k)
      if (s >= table[3 * k - 1]) return k;
  }
  return cutoff == 1 ? 0 : nseg;
}

// The damage of one range: S^m / a in REAL, 0 when S gives no damage. Defined here, so that
// the sampling of the damage uncertainty, which calls it for every drawn range, inlines it.
inline float SN_CYCLE_DAMAGE(int cutoff, int nseg, const float* table, float s) {
  const int k = sn_segment(cutoff, nseg, table, s);
  if (k == 0) return 0.0f;
  return std::pow(s, table[3 * k - 2]) / table[3 * k - 3];
}

// The Miner sum d of ranges(1..n); 0 for n < 1. S^m is summed per segment in DOUBLE and
// divided by a_k once per segment, so d equals the sum of SN_CYCLE_DAMAGE up to rounding. For
// a whole slope m of 1 to 16 the power is formed in DOUBLE, otherwise in REAL: the sum lies
// within 1.0E-7 (relative) of the sum of the REAL powers.
void SN_DAMAGE_SUM(int cutoff, int nseg, const float* table, int n, const float* ranges,
                   float& d);

// Mean and standard deviation (divisor nresample - 1) of the damage of nresample sets of n
// ranges drawn with replacement from ranges(1..n), set r drawn from the seed r + seed_offset
// (so a seed offset gives the same sets in every run), each damage scaled to
// t D / ((n - 1) tc): tc the mean cycle period, t the time scale. The caller keeps the seeds
// r + seed_offset within the generator's range. Nothing is drawn, and sd = mean = 0, when
// nresample < 2, n < 2 or (n - 1) tc is not positive.
void RESAMPLED_DAMAGE_STATISTICS(int cutoff, int nseg, const float* table, int n,
                                 const float* ranges, float tc, float t, int nresample,
                                 int seed_offset, float& sd, float& mean);

// Damage rate d of the series x(1..n) with time step dt: the ranges of its turning points
// about the mean (one turning point p gives the range 2|p|, two or three give the ranges
// between them, more are counted by CYCLE_COUNT_METHOD with the method number), times the
// range factor, summed by SN_DAMAGE_SUM and divided by (n - 1) dt. nr is the number of
// ranges; with save 1 the ranges before the factor go to saved (room for n values).
// d = 0 and nr = 0 without ranges, and d = 0 when (n - 1) dt is not positive.
void SERIES_DAMAGE_PEAKS(const float* x, int n, float dt, int cutoff, int nseg,
                         const float* table, float factor, int method, float& d, int& nr,
                         int save, float* saved);

// As SERIES_DAMAGE_PEAKS with the ranges (maximum - minimum) between successive up-crossings
// of the series mean, the damage divided by (last - first + 1) dt over the up-crossing
// indices of the mean (UPCROSSING_WINDOW).
void SERIES_DAMAGE_UPCROSSINGS(const float* x, int n, float dt, int cutoff, int nseg,
                               const float* table, float factor, float& d, int& nr, int save,
                               float* saved);
