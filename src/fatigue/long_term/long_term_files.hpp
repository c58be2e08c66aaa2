#pragma once
// The files that the long-term processing writes under fixed names (FOLDER_PATH in front,
// through FATIGUE_OUTPUT_FILE_NAME): the names it opens, and those the run's list of its
// files takes.
#include <string_view>

inline constexpr std::string_view kFatigueResultsListing = "fatigue_analysis_results.lis";
inline constexpr std::string_view kAccumulatedDamageFile = "accumulated_fatigue_damage.sfd";
// With "CYCLE DISTRIBUTION".
inline constexpr std::string_view kAccumulatedDistributionsFile = "accumulated_distributions.dis";
inline constexpr std::string_view kFatigueHistogramPlotFile = "fatigue_histograms.plo";
