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

  // Expects a line of the named file to begin with each text, the lines in this order.
  void expect_in_order(const std::string& name, const std::vector<std::string>& texts) {
    const std::string f = "\n" + file(name);
    size_t from = 0;
    for (const std::string& t : texts) {
      const size_t p = f.find("\n" + t, from);
      EXPECT_NE(p, std::string::npos) << name << ": [" << t << "] missing or out of order";
      if (p != std::string::npos) from = p + 1;
    }
  }

  // keyboard: the text on standard input; nullptr for an empty, at once ended input.
  QueltaRun run(const std::vector<std::string>& arguments, const char* keyboard = nullptr) {
    return run_quelta(folder_.path(), arguments, keyboard);
  }

  ScratchFolder folder_{"e2e"};
};
