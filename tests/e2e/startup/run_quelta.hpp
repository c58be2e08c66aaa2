#pragma once
// Runs the built program in a scratch folder of its own, with the given arguments and
// keyboard input, and collects its screen output, exit status and files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

class ScratchFolderTest : public ::testing::Test {
 protected:
  void write_file(const std::string& name, const std::string& text) {
    ::write_file(folder_.path() / name, text);
  }
  std::string file(const std::string& name) { return file_text(folder_.path() / name); }
  bool exists(const std::string& name) { return std::filesystem::exists(folder_.path() / name); }

  // keyboard: the text on standard input; nullptr for an empty, at once ended input.
  QueltaRun run(const std::vector<std::string>& arguments, const char* keyboard = nullptr) {
    return run_quelta(folder_.path(), arguments, keyboard);
  }

  ScratchFolder folder_{"e2e"};
};
