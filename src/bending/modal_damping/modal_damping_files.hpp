#pragma once
// The files that MODAL_DAMPING writes under fixed names in the working folder: the names it
// opens, and the one list of them for the run's list of its files.
#include <string_view>

inline constexpr std::string_view kModalDampingListing = "modal_damping.lis";
inline constexpr std::string_view kModalDampingPlotFile = "modal_damping.plo";  // "MODAL DAMPING PLOT"
inline constexpr std::string_view kModesListing = "modes.lis";                  // "PRINT MODES"
// "PRINT MODES": the shape, curvature and slope of every mode.
inline constexpr std::string_view kModeShapePlotFile = "mode_displacement.plo";
inline constexpr std::string_view kModeCurvaturePlotFile = "mode_curvature.plo";
inline constexpr std::string_view kModeSlopePlotFile = "mode_slope.plo";
