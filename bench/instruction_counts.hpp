#pragma once
// Instructions of a run of the program, counted by valgrind's callgrind: the same count for
// the same program and input on any machine, so that a benchmark can check the ratio of two
// programs' counts where a time would be the host's. Where valgrind is not installed (or
// cannot run the sanitizers' build) there is no counter, and a benchmark says so.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "file_text.hpp"
#include "quelta_process.hpp"

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderSanitizers = true;  // valgrind cannot run the sanitizers' build
#else
inline constexpr bool kUnderSanitizers = false;
#endif

// The full name of a program on the PATH, or "" when there is none.
inline std::string on_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(folder.empty() ? "." : folder) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return "";
}

// valgrind, or "" where it cannot count this build's runs.
inline std::string instruction_counter() { return kUnderSanitizers ? "" : on_path("valgrind"); }

// Why there is no counter, for the report.
inline const char* no_counter_reason() {
  return kUnderSanitizers ? "valgrind cannot run the sanitizers' build" : "no valgrind here";
}

// The run of a tool (valgrind, strace) on the program in the folder, which writes its report
// to `report`: the report's text, or "" (with a message) when the run does not end well
// (`ended_well` of the folder false, or a non-zero exit status).
inline std::string tool_report(const std::filesystem::path& folder, const std::string& tool,
                               const std::vector<std::string>& arguments, const std::filesystem::path& report,
                               const std::function<bool(const std::filesystem::path&)>& ended_well,
                               double limit_seconds) {
  std::filesystem::remove(report);
  QueltaProcess process(folder, arguments, ProcessInput::Empty, tool);
  const FinishedProcess done = process.wait(limit_seconds);
  if (done.exit_status != 0 || !ended_well(folder)) {
    std::printf("CHECK FAILED: %s %s in %s: exit status %d\n", tool.c_str(), arguments.back().c_str(),
                folder.c_str(), done.exit_status);
    return "";
  }
  return file_text(report);
}

// Instructions of a command's run in the folder by callgrind (its report in `report`), with
// callgrind's own options before the command (--toggle-collect=<function> counts the calls of
// that function alone); -1 when the run fails (with a message).
inline long long callgrind_instructions(const std::filesystem::path& folder, const std::string& valgrind,
                                        const std::vector<std::string>& options,
                                        const std::vector<std::string>& command,
                                        const std::filesystem::path& report,
                                        const std::function<bool(const std::filesystem::path&)>& ended_well,
                                        double limit_seconds) {
  std::vector<std::string> arguments = {"--tool=callgrind", "--callgrind-out-file=" + report.string()};
  arguments.insert(arguments.end(), options.begin(), options.end());
  arguments.insert(arguments.end(), command.begin(), command.end());
  const std::string text = tool_report(folder, valgrind, arguments, report, ended_well, limit_seconds);
  for (const std::string& line : text_lines(text))
    if (line.starts_with("summary:") || line.starts_with("totals:"))
      return std::atoll(line.substr(line.find(':') + 1).c_str());
  if (!text.empty()) std::printf("CHECK FAILED: no total in callgrind's report %s\n", report.c_str());
  return -1;
}

// Instructions of the program's run "program -b input" in the folder by callgrind (its report
// in `report`); -1 when the run fails (with a message).
inline long long run_instructions(const std::filesystem::path& folder, const std::string& valgrind,
                                  const std::string& program, const std::string& input,
                                  const std::filesystem::path& report,
                                  const std::function<bool(const std::filesystem::path&)>& ended_well,
                                  double limit_seconds) {
  return callgrind_instructions(folder, valgrind, {}, {program, "-b", input}, report, ended_well, limit_seconds);
}

// Whether ours / peer is within the goal; a message naming what when not (unless quiet).
inline bool instruction_ratio_within(const char* what, long long ours, long long peer, double goal, bool quiet) {
  if (static_cast<double>(ours) <= goal * static_cast<double>(peer)) return true;
  if (!quiet)
    std::printf("CHECK FAILED: %s: %lld instructions, %.4f of the peer's %lld (goal: at most %.2f)\n", what,
                ours, static_cast<double>(ours) / static_cast<double>(peer), peer, goal);
  return false;
}
