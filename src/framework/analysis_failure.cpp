/*
 * Completes and writes the text of a failure: a line naming the input values can be added on its
 * way up, before the report writes the block.
 */
#include "framework/analysis_failure.hpp"

#include "platform/units.hpp"

// Each call with values adds a further line; value_named is set here but not tested, so that test
// is the caller's.
void AnalysisFailure::name_values_behind(std::span<const std::string> values) {
  if (values.empty()) return;
  std::string line = values.size() == 1 ? "The value behind it: " : "The values behind it: ";
  for (size_t k = 0; k < values.size(); ++k) line += (k > 0 ? ", " : "") + values[k];
  detail.push_back(std::move(line));
  value_named = true;
}

void REPORT_ANALYSIS_FAILURE(int unit, std::string_view heading, const AnalysisFailure& failure,
                             int& status, FailureDetailLayout layout) {
  status = ANALYSIS_FAILED;
  if (unit < 0 || failure.reported) return;
  recio::write(unit, "(/,5X,A)", heading);
  for (size_t k = 0; k < failure.detail.size(); ++k) {
    const std::string& line = failure.detail[k];
    const bool indented = k == 0 || layout == FailureDetailLayout::Indented;
    // An empty line takes the plain format, so that it is written without five blanks.
    recio::write(unit, indented && !line.empty() ? "(5X,A)" : "(A)", line);
  }
}
