#pragma once
// Runs the built program in a scratch folder of its own, with the given arguments and
// keyboard input, and collects its screen output, exit status and files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"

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

class ScratchFolderTest : public ::testing::Test {
 protected:
  void write_file(const std::string& name, const std::string& text) {
    ::write_file(folder_.path() / name, text);
  }
  std::string file(const std::string& name) { return file_text(folder_.path() / name); }
  bool exists(const std::string& name) { return std::filesystem::exists(folder_.path() / name); }

  // keyboard: the text on standard input; nullptr for an empty, at once ended input.
  QueltaRun run(const std::vector<std::string>& arguments, const char* keyboard = nullptr) {
    write_file(".keyboard", keyboard == nullptr ? "" : keyboard);
    std::string command = "cd " + shell_quoted(folder_.path().string()) + " && " +
                          shell_quoted(QUELTA_BINARY_DIR "/quelta");
    for (const std::string& a : arguments) command += " " + shell_quoted(a);
    command += " <.keyboard >.screen 2>.errors";
    const int status = std::system(command.c_str());
    QueltaRun result;
    result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.screen = file(".screen");
    result.errors = file(".errors");
    return result;
  }

  ScratchFolder folder_{"e2e"};
};
