#pragma once
// Names, statuses and the record-file start shared by the writers of the fatigue result
// files.
#include <array>
#include <string>
#include <string_view>

#include "data/fatigue/fatigue_input_data.hpp"

// The name of a fatigue output file: the base (an output or condition name, trailing blanks
// cut) followed by its ending, with FOLDER_PATH put in front (ADD_FOLDER_PATH). No trailing
// blanks.
std::string FATIGUE_OUTPUT_FILE_NAME(std::string_view base, std::string_view ending);

// The longest ending that the short-term analysis puts after a condition's name under the
// fatigue data f: kLongestConditionEnding, or the key file of the helix response export
// ("_<export name>.key") when that is longer.
std::string CONDITION_NAME_ENDING(const FatigueInputData& f);

// The files named after a condition or output name, each through FATIGUE_OUTPUT_FILE_NAME:
// the one place that builds them, for the analyses that write and read them and for the
// run's list of its files.
// "<name>.log": the listing of a condition's short-term analysis.
inline constexpr std::string_view kConditionListingEnding = ".log";
std::string CONDITION_LISTING_FILE_NAME(std::string_view name);
// "<name>.sfd": the short-term damage file.
inline constexpr std::string_view kShortTermDamageEnding = ".sfd";
std::string SHORT_TERM_DAMAGE_FILE_NAME(std::string_view name);
// "<name>_cycles": the stem of the stress-range distribution file, to which the distribution
// readers and writers add kDistributionFileEnding.
inline constexpr std::string_view kCycleDistributionEnding = "_cycles";
std::string CYCLE_DISTRIBUTION_STEM(std::string_view name);
inline constexpr std::string_view kDistributionFileEnding = ".dis";
// "<name>_cycles.dis".
std::string CYCLE_DISTRIBUTION_FILE_NAME(std::string_view name);
// "<name>_trace.txt": what made a condition's damage (condition_trace.hpp).
inline constexpr std::string_view kConditionTraceEnding = "_trace.txt";
std::string CONDITION_TRACE_FILE_NAME(std::string_view name);

// A time-series store: the series file ".ts" and the key file ".key" of one base name.
struct SeriesStoreFiles {
  std::string series;
  std::string key;
};
// "<base>.ts" and "<base>.key".
inline constexpr std::string_view kSeriesFileEnding = ".ts";
inline constexpr std::string_view kKeyFileEnding = ".key";
SeriesStoreFiles SERIES_STORE_FILE_NAMES(std::string_view base);
// The series of every class that the histogram converter writes, in the order of its key file
// after the time axis: the effective tension and the curvatures about the y- and z-axis. A
// fatigue analysis of the converter's conditions can ask for these alone.
inline constexpr std::array<std::string_view, 3> kHistogramSeriesIdentifiers = {"te", "cy", "cz"};

// Statuses of the fatigue file writers: 0, minus the platform's error number of a failed
// open or transfer, or one of these two: a value that is not finite (it is never written), a
// size that gives no room for the file's first record (the file is not made).
inline constexpr int kFatigueValueNotFinite = -1;
inline constexpr int kFatigueFileSizeRefused = -2;

// Creates a direct-access file of records of irecl words (an existing one is replaced) whose
// record 1 holds irecl and nrec, the rest zero. irecl must be 2 or more. buffered: the records
// pass through the unit's buffer (recio::OpenOptions::buffered); a write error may then show
// only at a later write or at the close, whose status the caller checks.
int CREATE_RECORD_FILE(int unit, std::string_view name, int irecl, int nrec, bool buffered = false);
