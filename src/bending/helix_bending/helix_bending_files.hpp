#pragma once
// The files that the helix bending analyses write under fixed names in the working folder:
// the names they open, and the one list of them for the run's list of its files.
#include <string_view>

// HELIX_BENDING.
inline constexpr std::string_view kHysteresisPlotFile = "hysteresis.plo";
inline constexpr std::string_view kBendingStressPlotFile = "bending_stress.plo";
inline constexpr std::string_view kMaxFrictionPlotFile = "max_friction_stress.plo";
// HELIX_TS_BENDING.
inline constexpr std::string_view kTsBendingPlotFile = "ts_bending_stress.plo";
inline constexpr std::string_view kTsBendingTableFile = "ts_bending_stress.dat";
