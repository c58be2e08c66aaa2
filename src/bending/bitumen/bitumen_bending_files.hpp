#pragma once
// The files that HELIX_BITUMEN_BENDING writes under fixed names in the working folder: the
// names it opens, and the one list of them for the run's list of its files.
#include <string_view>

inline constexpr std::string_view kBitumenHysteresisPlotFile = "bitumen_hysteresis.plo";
inline constexpr std::string_view kBitumenStressPlotFile = "bitumen_bending_stress.plo";
inline constexpr std::string_view kBitumenComparisonPlotFile = "bitumen_bending_stress2.plo";
