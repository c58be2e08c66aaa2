#pragma once
// The status texts of the run's reads of data files before its analyses: the status line of a
// reader step, and those of the reads in a run that a read ends (the one that failed, and
// those that passed before it).
#include <string_view>

namespace read_texts {

// The main input file's read (the keyword loop), or its open where that fails.
inline constexpr std::string_view kMainInput = "Read main input file";
inline constexpr std::string_view kSnLibrary = "Read SN curve from file";
inline constexpr std::string_view kFatigueData = "Read fatigue analysis data from file";
inline constexpr std::string_view kFatigueConditions = "Read short-term fatigue conditions from file";
inline constexpr std::string_view kExtremeData = "Read extreme analysis data from file";
inline constexpr std::string_view kTcpExtremeData = "Read TCP LRFD extreme analysis data from file";
// Reads that no reader step of their own makes: they have a status line only in a run that a
// read ends.
inline constexpr std::string_view kHistogram = "Read histogram from file";
inline constexpr std::string_view kSeriesKeys = "Read global response key files";
inline constexpr std::string_view kComponentCurves = "Read capacity curves of helix components";
inline constexpr std::string_view kFunctionalLoadCases = "Read functional load cases from file";
inline constexpr std::string_view kEigenmodes = "Read eigenmodes from file";
inline constexpr std::string_view kTimeSeries = "Read time series from file";
// The check of what an analysis group of the main input names or asks against the model read
// (a layer, a component, a composite pipe) and against what its analysis can take.
inline constexpr std::string_view kAnalysisData = "Check of the analysis data of the main input file";
// The files of the fatigue conditions taken from an earlier run.
inline constexpr std::string_view kDamageFiles = "Read short-term fatigue damage files";
inline constexpr std::string_view kDistributionFiles = "Read cycle distribution files";

}  // namespace read_texts
