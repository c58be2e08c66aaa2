#pragma once
// Runs the built program in a scratch folder of its own, with the given arguments and
// keyboard input, and collects its screen output, exit status and files.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct QueltaRun {
  int exit_status = -1;
  std::string screen;  // standard output
  std::string errors;  // standard error
};

inline std::string read_text_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::string shell_quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

class ScratchFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("quelta_e2e_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void write_file(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  std::string file(const std::string& name) { return read_text_file(dir_ / name); }
  bool exists(const std::string& name) { return std::filesystem::exists(dir_ / name); }

  // keyboard: the text on standard input; nullptr for an empty, at once ended input.
  QueltaRun run(const std::vector<std::string>& arguments, const char* keyboard = nullptr) {
    write_file(".keyboard", keyboard == nullptr ? "" : keyboard);
    std::string command = "cd " + shell_quoted(dir_.string()) + " && " +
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

  std::filesystem::path dir_;
};
