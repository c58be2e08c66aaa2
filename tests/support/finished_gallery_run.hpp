#pragma once
// A gallery run made and run through once in a scratch folder, for the tests of a later run in
// that folder: its files edited line by line, its record's status lines read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "file_text.hpp"
#include "gallery_files.hpp"
#include "quelta_program.hpp"
#include "scratch_folder.hpp"

// The files of a run's record and its message logs, which every run writes.
inline const std::set<std::string> kRunRecordFiles = {"quelta.log", "Quelta_result_interface.txt",
                                                      "Quelta_Manager_status.txt", "QUELTA.MLG",
                                                      "QUELTA.MLG.bak"};

// The gallery run made and run through once in the folder; the folder.
inline std::filesystem::path finished_run(const ScratchFolder& folder, const GalleryRun& run) {
  for (const fuzz::File& f : gallery_entry_files(run.entry)) write_file(folder.path() / f.name, f.bytes);
  const QueltaRun r = run_quelta(folder.path(), {"-b", run.main_input});
  EXPECT_EQ(r.exit_status, 0) << file_text(folder.path() / "quelta.log");
  return folder.path();
}

// The lines of the file with line k (1-based) replaced by `bad`; returns k.
inline int replace_line_number(const std::filesystem::path& file, int k, const std::string& bad) {
  std::vector<std::string> lines = file_lines(file);
  lines[static_cast<size_t>(k - 1)] = bad;
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  write_file(file, text);
  return k;
}

// The line number (1-based) of the first line that reads `line`, after line `after`; 0 (and a
// test failure) when there is none.
inline int line_of(const std::filesystem::path& file, const std::string& line, int after = 0) {
  const std::vector<std::string> lines = file_lines(file);
  for (size_t k = static_cast<size_t>(after); k < lines.size(); ++k)
    if (lines[k] == line) return static_cast<int>(k + 1);
  ADD_FAILURE() << "no line \"" << line << "\" in " << file;
  return 0;
}

// Replaces the first line of the file that reads `line` by `bad` (any text, lines included);
// returns its number.
inline int replace_line(const std::filesystem::path& file, const std::string& line,
                        const std::string& bad) {
  const int k = line_of(file, line);
  return k > 0 ? replace_line_number(file, k, bad) : 0;
}

// The run's status lines as its log copies them, without their indent.
inline std::vector<std::string> status_lines(const std::string& log) {
  std::vector<std::string> lines;
  const size_t at = log.rfind("Quelta execution status :");
  if (at == std::string::npos) return lines;
  std::istringstream in(log.substr(at));
  std::string line;
  while (std::getline(in, line))
    if (line.starts_with("     NORMAL") || line.starts_with("     WARNING") || line.starts_with("     ERROR"))
      lines.push_back(line.substr(5));
  return lines;
}
