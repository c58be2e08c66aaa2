// The short-term fatigue analysis of one global response as a run's step makes it: the
// analysis, then the trace of its damage, as the analysis of a condition writes it.
#include <string>
#include <vector>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/files/condition_trace.hpp"
#include "fatigue/input/fatigue_data_read.hpp"
#include "fatigue/short_term/short_term_file_names.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/settings/unit_numbers.hpp"

void GLOBAL_RESPONSE_FATIGUE(const KeptCondition* kept, const FatigueDataRead* read,
                             std::string& generic_name, std::string& output_name, int listing_unit,
                             int& status) {
  HELIX_FATIGUE(generic_name, output_name, listing_unit, status, kept);
  if (status < 0) return;
  if (read == nullptr) {
    REPORT_ANALYSIS_FAILURE(listing_unit, "** Error in routine HELIX_FATIGUE**",
                            AnalysisFailure{{"The fatigue data have not been read: the damage has no trace"}},
                            status);
    return;
  }
  // The analysis took the conditions' short-term uncertainty of FATIGUE_CONDITION_DATA.
  std::vector<TraceLine> lines = read->trace;
  lines.push_back(CONDITIONS_TRACE_LINE(FATIGUE_CONDITION_DATA));
  const ShortTermFileNames names = SHORT_TERM_FILE_NAMES(FATIGUE_INPUT_DATA, output_name);
  std::vector<TraceLine> files;
  const int nvalues = FATIGUE_CONDITION_DATA.SHORT_TERM_UNCERTAINTY_SWITCH == 1 ? 4 : 2;
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  std::vector<std::string> failure = WRITTEN_FILES_TRACE_LINES(
      CONDITION_FILE_UNIT, names.damage, f.NHOT * f.NPOS * f.NCASE, nvalues, names.distribution, files);
  if (failure.empty())
    failure = WRITE_CONDITION_TRACE(CONDITION_FILE_UNIT, CONDITION_TRACE_FILE_NAME(output_name),
                                    output_name, status, files, lines);
  if (!failure.empty())
    REPORT_ANALYSIS_FAILURE(listing_unit, "** Error in routine HELIX_FATIGUE**", AnalysisFailure{failure},
                            status);
}
