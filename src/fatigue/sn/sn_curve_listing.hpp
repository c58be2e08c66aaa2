#pragma once
// Listings of SN curves.
#include <string_view>

#include "fatigue/sn/sn_curve.hpp"

// Writes the listing of one curve with its 80-character identifier to the print unit: the
// curve type, and per segment a, log10 a, m, the stress range and cycles where it meets the
// next segment, and the cut-off. Nothing for a curve without segments or a negative unit.
void PRINT_SN_CURVE(const SnCurve& curve, std::string_view identifier, int unit);

// The "Fatigue Capacity Data Summary" of every curve of SN_CURVE_DATA: the identifiers, then
// each curve's listing with its thickness correction.
void PRINT_SN_LIBRARY_SUMMARY(int unit);
