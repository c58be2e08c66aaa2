// The short-term fatigue analysis of one global response as a run's step makes it: the
// analysis, then the trace of its damage, as the analysis of a condition writes it.
#include <string>
#include <vector>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/files/condition_trace.hpp"
#include "fatigue/files/condition_trace_lines.hpp"
#include "fatigue/files/trace_window.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/input/fatigue_data_read.hpp"
#include "fatigue/short_term/short_term_processing.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/settings/unit_numbers.hpp"

void GLOBAL_RESPONSE_FATIGUE(const KeptCondition* kept, const FatigueDataRead* read,
                             std::string& generic_name, std::string& output_name, int listing_unit,
                             int& status) {
  ShortTermWritten written;
  HELIX_FATIGUE(generic_name, output_name, listing_unit, status, kept, &written);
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
  // The files' check sums, as the analysis wrote them, and the window as it took it.
  const std::vector<std::string> failure =
      WRITE_CONDITION_TRACE(CONDITION_FILE_UNIT, CONDITION_TRACE_FILE_NAME(output_name), output_name, status,
                            written.files, CONDITION_TRACE_LINES(lines, written.whole_series_window));
  if (!failure.empty())
    REPORT_ANALYSIS_FAILURE(listing_unit, "** Error in routine HELIX_FATIGUE**", AnalysisFailure{failure},
                            status);
}
