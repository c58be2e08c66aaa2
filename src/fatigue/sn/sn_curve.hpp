#pragma once
// SnCurve: one SN curve as the damage sums, the cycle counts and the listings read it. A curve
// gives the cycles to failure N of a stress range S by straight segments in log-log form,
// N = a S^(-m): segment k (1..segment_count) is the triple (a_k, m_k, S_k) of its intercept,
// inverse slope and lower stress-range limit.
//
// A curve views its segment table and holds no copy of it: the table must outlive the curve
// (the run's curves stay in SN_CURVE_DATA for the whole run). The routines that take a curve
// take it by const reference and change neither the curve nor its table.
//
// The segment of a range S (ranges are not negative; a range equal to a limit belongs to the
// segment above it):
// - segment_count >= 2: the first k of 1..segment_count-1 with S >= S_k; below the limit of
//   segment segment_count-1 the last segment, or no damage when the cut-off switch is 1. The
//   limit of the last segment is never used.
// - segment_count = 1: segment 1 when S >= S_1, else no damage, whatever the cut-off switch.
// - segment_count < 1 (no curve): no damage.
#include "data/fatigue/sn_curve_data.hpp"
#include "platform/array1.hpp"

struct SnCurve {
  int cutoff = 0;                // cut-off switch: 1 when ranges below the last limit in use
                                 // give no damage
  int segment_count = 0;         // number of segments, 1..kMaxSnSegments for a curve
  const float* table = nullptr;  // the triples (a_k, m_k, S_k), 3 x segment_count values

  // The values of segment k (1..segment_count; checked in the Debug build).
  float intercept(int k) const { return value(k, 0); }    // a_k
  float slope(int k) const { return value(k, 1); }        // m_k
  float lower_limit(int k) const { return value(k, 2); }  // S_k

  // The segment (1..segment_count) of the range s by the rule above, or 0 when s gives no
  // damage.
  int segment(float s) const {
    if (segment_count < 1) return 0;
    if (segment_count == 1) return s >= lower_limit(1) ? 1 : 0;
    if (s >= lower_limit(segment_count - 1)) {
      for (int k = 1; k < segment_count; ++k)
        if (s >= lower_limit(k)) return k;
    }
    return cutoff == 1 ? 0 : segment_count;
  }

 private:
  float value(int k, int i) const {
    RECIO_CHECK_INDEX(k >= 1 && k <= segment_count, k, segment_count);
    return table[3 * k - 3 + i];
  }
};

// Curve number `curve` (1..SN_CURVE_COUNT) of SN_CURVE_DATA, viewing its table there.
inline SnCurve run_sn_curve(int curve) {
  const size_t i = static_cast<size_t>(curve - 1);
  return {SN_CURVE_DATA.SN_CUTOFF_SWITCH[i], SN_CURVE_DATA.SN_SEGMENT_COUNT[i],
          SN_CURVE_DATA.SN_SEGMENT_TABLE[i].data()};
}
