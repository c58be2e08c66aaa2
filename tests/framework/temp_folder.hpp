#pragma once
// A fresh folder per test, made the working folder while the test runs.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/units.hpp"

struct TempFolder {
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::path path;
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quelta-fw-XXXXXX").string();
    path = mkdtemp(pattern.data());
    std::filesystem::current_path(path);
  }
  ~TempFolder() {
    // Closes the files of the test and connects units 0, 5 and 6 again for the next one.
    recio::reset_units();
    std::filesystem::current_path(previous);
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

inline std::vector<std::string> file_lines(const std::filesystem::path& name) {
  std::ifstream in(name);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline void write_file(const std::filesystem::path& name, const std::string& content) {
  std::ofstream(name) << content;
}

inline std::string file_text(const std::filesystem::path& name) {
  std::ifstream in(name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
