#pragma once
// SN_CURVE_DATA: the SN curves of the run, in the order of the groups of the SN library.
// Written by the SN library reader (READ_SN_LIBRARY); read by the fatigue input reader, which
// selects one curve by its identifier, and through the selected curve's segment table by the
// damage sums, the short-term and the long-term fatigue processing.
//
// A curve gives the cycles to failure N of a stress range S by straight segments in log-log
// form, N = a S^(-m): segment k is the triple (a_k, m_k, S_k) of its intercept, inverse slope
// and lower stress-range limit. Curve i (1..SN_CURVE_COUNT) lives at index i - 1.
#include <array>
#include <string>

#include "framework/value_place.hpp"

inline constexpr int kMaxSnCurves = 100;
inline constexpr int kMaxSnSegments = 20;
inline constexpr int kSnTableValues = 3 * kMaxSnSegments;  // the triples of one curve
inline constexpr int kSnCurveIdLength = 80;

// The identifiers of a library before its curves are read: blanks of their length.
inline std::array<std::string, kMaxSnCurves> blank_sn_curve_ids() {
  std::array<std::string, kMaxSnCurves> ids;
  ids.fill(std::string(kSnCurveIdLength, ' '));
  return ids;
}

struct SnCurveData {
  int SN_CURVE_COUNT = 0;  // curves read so far
  // Per curve: the identifier line as written (80 characters, blank-padded, case kept).
  std::array<std::string, kMaxSnCurves> SN_CURVE_ID = blank_sn_curve_ids();
  std::array<int, kMaxSnCurves> SN_SEGMENT_COUNT{};  // 1..20
  // Per curve: (a_k, m_k, S_k) for k = 1..SN_SEGMENT_COUNT; the values behind are 0.
  std::array<std::array<float, kSnTableValues>, kMaxSnCurves> SN_SEGMENT_TABLE{};
  // Per curve: 1 when ranges below the last limit in use give no damage.
  std::array<int, kMaxSnCurves> SN_CUTOFF_SWITCH{};
  std::array<int, kMaxSnCurves> SN_THICKNESS_SWITCH{};    // 1: thickness correction applies
  std::array<float, kMaxSnCurves> SN_THICKNESS_TREF{};     // reference thickness (1.0 when off)
  std::array<float, kMaxSnCurves> SN_THICKNESS_EXPONENT{}; // exponent k (0 when off)
  // For messages: where the library gives each curve's values.
  std::array<ValuePlace, kMaxSnCurves> SN_VALUES_PLACE{};

  bool operator==(const SnCurveData&) const = default;
};

inline SnCurveData SN_CURVE_DATA;

inline void RESET_SN_CURVE_DATA() { SN_CURVE_DATA = SnCurveData{}; }
