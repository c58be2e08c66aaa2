#pragma once
// Listings of SN curves.
#include <string_view>

// Writes the listing of one curve (its segment table, cut-off switch, number of segments and
// 80-character identifier) to the print unit: the curve type, and per segment a, log10 a, m,
// the stress range and cycles where it meets the next segment, and the cut-off. Nothing for
// nseg < 1 or a negative unit.
void PRINT_SN_CURVE(const float* table, int cutoff, int nseg, std::string_view identifier,
                    int unit);

// The "Fatigue Capacity Data Summary" of every curve of SN_CURVE_DATA: the identifiers, then
// each curve's listing with its thickness correction.
void PRINT_SN_LIBRARY_SUMMARY(int unit);
