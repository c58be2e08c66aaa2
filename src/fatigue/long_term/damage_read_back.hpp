#pragma once
// The conditions' damage files (".sfd") as the fatigue analysis reads them back, and the check
// before the run's analyses of those it takes from an earlier run.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The heading of the fatigue analysis' error blocks.
inline constexpr std::string_view kFatigueAnalysisHeading = "** Error in routine FATIGUE_ANALYSIS **";

// The detail lines of a file that failed: what failed, "File Unit.....: " with the unit,
// "File name.....: " with the name (padded as the input gives names) and the reason when
// there is one.
std::vector<std::string> FILE_FAILURE_LINES(std::string_view what, int unit, std::string_view name,
                                            std::string_view reason = "");

// The identifiers of the results of the fatigue data read (FATIGUE_INPUT_DATA), in result
// order (hot-spot fastest, then helix position, then case): those that every damage file the
// analysis reads lists.
std::vector<std::string> FATIGUE_RESULT_IDENTIFIERS();

// Reads the damage file sfd on CONDITION_FILE_UNIT (closed again): its leading value, and for
// each result k (from 0) its identifier, which must be identifiers[k], and nvalues values (2,
// or 4 with the short-term uncertainty assessment), each finite, handed to take(k, values).
// The line reader's message goes to message_unit (none when it is negative). Returns the lines
// that say why the file cannot be used ("File open Error" or "File read Error" through
// FILE_FAILURE_LINES, or "Inconsistent response identifiers" with the file), none when it
// was read whole.
std::vector<std::string> READ_DAMAGE_FILE_BACK(
    std::string_view sfd, const std::vector<std::string>& identifiers, int nvalues,
    int message_unit, float& leading, const std::function<void(size_t k, const float* values)>& take);

// The check of the damage file of a condition that the fatigue analysis takes from an earlier
// run, before the run's analyses: read as READ_DAMAGE_FILE_BACK reads it, its error block
// (kFatigueAnalysisHeading and the lines) on listing_unit, none when it is negative. Returns
// 0, or -1 when the analysis would refuse the file.
int CHECK_DAMAGE_FILE(std::string_view sfd, const std::vector<std::string>& identifiers,
                      int nvalues, int listing_unit);
