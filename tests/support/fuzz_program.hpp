#pragma once
// Fuzz inputs run by the whole program: `quelta -b <main input>` in the working folder within
// the input's bound (processor time), and what is wrong with how it ended.
#include <filesystem>
#include <string>

#include "file_text.hpp"
#include "fuzz_campaign.hpp"
#include "quelta_process.hpp"
#include "sanitizer_report.hpp"

namespace fuzz {

// What is wrong with a run that ended as `run` did in folder, leaving the log and the standard
// error text: a hang, a crash, a sanitizer finding or a bounds fault (its report from the
// folder), an exit status other than 0 and 1, an error in the log of a run that ended with 0,
// or a failed run whose log shows no error.
inline std::string program_verdict(const FinishedProcess& run, const std::filesystem::path& folder,
                                   const std::string& log, const std::string& errors) {
  if (run.timed_out) return "no end within the bound of one input's work (a hang)";
  if (std::string stop = sanitizer_stop(run.exit_status, folder); !stop.empty()) return stop.substr(0, 4000);
  for (const char* marker : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
    if (errors.find(marker) != std::string::npos) return "sanitizer finding:\n" + errors.substr(0, 4000);
  if (run.exit_status == -1) return "ended by a signal (a crash)";
  if (run.exit_status != 0 && run.exit_status != 1)
    return "exit status " + std::to_string(run.exit_status);
  const bool error_in_log = has_error(log) || log.find("ERROR   :") != std::string::npos;
  if (run.exit_status == 0 && error_in_log) return "exit status 0 with an error in the log";
  if (run.exit_status == 1 && !error_in_log) return "exit status 1 without an error in the log";
  return "";
}

// Runs the program in batch mode on the main input file in the working folder.
inline std::string run_program(const std::string& main_input) {
  const std::filesystem::path folder = std::filesystem::current_path();
  QueltaProcess process(folder, {"-b", main_input});
  const FinishedProcess run = process.wait(input_time_bound());
  return program_verdict(run, folder, file_text(folder / "quelta.log"), file_text(folder / ".errors"));
}

}  // namespace fuzz
