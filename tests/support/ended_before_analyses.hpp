#pragma once
// What the record of a run that ends before its analyses (a read error, a refusal, a stop)
// says besides its execution status: that it ended before its analyses and, where earlier runs
// left files under the names of its outputs, that those stay as they were, the first five by
// name and the others counted.
#include <string>
#include <vector>

// In the log, ahead of the execution status (and of the line that names the earlier results
// left, where there are any).
inline const std::string kEndedBeforeAnalysesLog = "\n     The run ended before its analyses.\n";
// In the result interface file, the head of the block ahead of "QUELTA EXECUTION STATUS".
inline const std::string kEndedBeforeAnalysesBlock = " RUN ENDED BEFORE ITS ANALYSES\n";

// The line that names the earlier results left, as the log and the result interface give it
// (without the log's indent); empty for none.
inline std::string earlier_results_line(const std::vector<std::string>& left) {
  if (left.empty()) return {};
  std::string line = "What earlier runs left under the names of its outputs stays as it was: ";
  for (size_t k = 0; k < left.size() && k < 5; ++k) line += (k == 0 ? "" : ", ") + left[k];
  if (left.size() == 6) line += " and 1 more file";
  if (left.size() > 6) line += " and " + std::to_string(left.size() - 5) + " more files";
  return line;
}

// The log's lines and the result interface's block of a run that ended before its analyses
// and left the earlier results named (none: a folder without them).
inline std::string ended_before_analyses_log(const std::vector<std::string>& left = {}) {
  const std::string line = earlier_results_line(left);
  return kEndedBeforeAnalysesLog + (line.empty() ? "" : "     " + line + "\n");
}
inline std::string ended_before_analyses_block(const std::vector<std::string>& left = {}) {
  const std::string line = earlier_results_line(left);
  return kEndedBeforeAnalysesBlock + (line.empty() ? "           0\n" : "           1\n" + line + "\n");
}
