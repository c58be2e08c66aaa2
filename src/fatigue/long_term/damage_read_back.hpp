#pragma once
// The conditions' damage files (".sfd") as the fatigue analysis reads them back: those that
// its short-term analyses write, and those of conditions taken from an earlier run, which the
// run reads before its analyses (earlier_condition_files.hpp).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/fatigue/fatigue_input_data.hpp"

// The heading of the fatigue analysis' error blocks.
inline constexpr std::string_view kFatigueAnalysisHeading = "** Error in routine FATIGUE_ANALYSIS **";

// The identifiers of the results of the fatigue data f, in result order (hot-spot fastest,
// then helix position, then case): those that every damage file the analysis reads lists.
std::vector<std::string> FATIGUE_RESULT_IDENTIFIERS(const FatigueInputData& f);

// Reads the damage file sfd on CONDITION_FILE_UNIT (closed again): its leading value, and for
// each result k (from 0) its identifier, which must be identifiers[k], and nvalues values (2,
// or 4 with the short-term uncertainty assessment), each finite, handed to take(k, values);
// after the last result, blank lines at most. Returns the lines that say why the file cannot
// be used ("File open Error" or "File read Error" with the file's name, the line and the
// reason, or "Inconsistent response identifiers" with the file, the line and what it holds),
// none when it was read whole; they name no unit.
std::vector<std::string> READ_DAMAGE_FILE_BACK(
    std::string_view sfd, const std::vector<std::string>& identifiers, int nvalues,
    float& leading, const std::function<void(size_t k, const float* values)>& take);
