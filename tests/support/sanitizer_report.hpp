#pragma once
// A run of the Debug build stopped by a sanitizer's report, or by a bounds fault of an array
// access: the program keeps the report in a file beside the run and ends with an exit status
// of its own (framework/sys/sanitizer_reports.hpp), never the status 1 of a refused input. The
// support that starts the program and judges how it ended tells such a stop apart, says which
// it was and shows its report.
#include <filesystem>
#include <string>

#include "file_text.hpp"
#include "framework/sys/sanitizer_reports.hpp"
#include "platform/bounds_fault.hpp"

// The reports that runs left in the folder, one after the other ("" when there is none).
inline std::string sanitizer_reports_in(const std::filesystem::path& folder) {
  std::string reports;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().filename().string().starts_with(std::string(sys::kSanitizerReportName) + "."))
      reports += "--- " + entry.path().string() + "\n" + file_text(entry.path());
  return reports;
}

// What a run that ended with exit_status in folder says of a sanitizer's stop: "" when it was
// none, else the stop ("stopped by a bounds fault" or "stopped by a sanitizer report") with
// the reports of the folder.
inline std::string sanitizer_stop(int exit_status, const std::filesystem::path& folder) {
  if (exit_status != sys::kSanitizerStopStatus) return "";
  const std::string reports = sanitizer_reports_in(folder);
  const bool bounds = reports.find(std::string("\n") + recio::kBoundsFaultHeading + ": ") != std::string::npos;
  return std::string(bounds ? "stopped by a bounds fault" : "stopped by a sanitizer report") + " (exit status " +
         std::to_string(exit_status) + "):\n" + reports;
}
