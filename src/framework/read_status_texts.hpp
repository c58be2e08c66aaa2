#pragma once
// The status texts of the run's reads of data files: the status line of a reader step, and
// that of the check which reads a data file before the run's analyses (the one that failed,
// and those that passed before it, in a run that a data file ends).
#include <string_view>

namespace read_texts {

inline constexpr std::string_view kSnLibrary = "Read SN curve from file";
inline constexpr std::string_view kFatigueData = "Read fatigue analysis data from file";
inline constexpr std::string_view kFatigueConditions = "Read short-term fatigue conditions from file";
inline constexpr std::string_view kExtremeData = "Read extreme analysis data from file";
inline constexpr std::string_view kTcpExtremeData = "Read TCP LRFD extreme analysis data from file";
// Files that no reader step of their own reads: their checks alone have a status line.
inline constexpr std::string_view kHistogram = "Read histogram from file";
inline constexpr std::string_view kSeriesKeys = "Read global response key files";
inline constexpr std::string_view kComponentCurves = "Read capacity curves of helix components";
inline constexpr std::string_view kFunctionalLoadCases = "Read functional load cases from file";
inline constexpr std::string_view kEigenmodes = "Read eigenmodes from file";
inline constexpr std::string_view kTimeSeries = "Read time series from file";
// The files of the fatigue conditions taken from an earlier run.
inline constexpr std::string_view kDamageFiles = "Read short-term fatigue damage files";
inline constexpr std::string_view kDistributionFiles = "Read cycle distribution files";

}  // namespace read_texts
