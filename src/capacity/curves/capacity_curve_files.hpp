#pragma once
// The capacity curve files that the stress tabulation writes in the working folder: the
// names it opens, and the one list of them for the run's list of its files.
#include <string_view>

// The cross section's capacity curve, which a later extreme analysis of the run may read.
inline constexpr std::string_view kCrossSectionCapacityCurveFile = "cross_section_capacity_curve.dat";
inline constexpr std::string_view kCapacityCurvePlotFile = "capacity_curve.plo";
