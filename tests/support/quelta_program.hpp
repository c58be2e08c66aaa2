#pragma once
// Runs the built program as its own process in a folder, with the given arguments and
// keyboard input, and collects its exit status and screen output.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "file_text.hpp"
#include "sanitizer_report.hpp"
#include "scratch_folder.hpp"

struct QueltaRun {
  int exit_status = -1;
  std::string screen;  // standard output
  std::string errors;  // standard error
};

inline std::string shell_quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// keyboard: the text on standard input; nullptr for an empty, at once ended input. The
// input and the screen output pass through the files .keyboard, .screen and .errors of the
// folder; a run of the Debug build stopped by a sanitizer's report has the report after its
// standard error text. environment: "NAME=value" settings added to the program's environment.
inline QueltaRun run_quelta(const std::filesystem::path& folder,
                            const std::vector<std::string>& arguments,
                            const char* keyboard = nullptr,
                            const std::vector<std::string>& environment = {}) {
  write_file(folder / ".keyboard", keyboard == nullptr ? "" : keyboard);
  std::string command = "cd " + shell_quoted(folder.string()) + " && env";
  for (const std::string& setting : environment) command += " " + shell_quoted(setting);
  command += " " + shell_quoted(QUELTA_BINARY_DIR "/quelta");
  for (const std::string& a : arguments) command += " " + shell_quoted(a);
  command += " <.keyboard >.screen 2>.errors";
  const int status = std::system(command.c_str());
  QueltaRun result;
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.screen = file_text(folder / ".screen");
  result.errors = file_text(folder / ".errors") + sanitizer_stop(result.exit_status, folder);
  return result;
}

// The build of the built program as "quelta -v" shows it (asked once a process, in a folder
// of its own).
inline const std::string& built_program_build() {
  static const std::string build = [] {
    ScratchFolder folder("program_build");
    const std::string screen = run_quelta(folder.path(), {"-v"}).screen;
    const std::string label = " Build: ";
    const size_t at = screen.find(label);
    if (at == std::string::npos) return std::string("(no build in quelta -v)");
    const size_t from = at + label.size();
    return screen.substr(from, screen.find('\n', from) - from);
  }();
  return build;
}
