#pragma once
// A gallery run made and run through once in a folder of its own, for tests that run it again
// with one of its files changed; the lines of a file changed; the status lines of a log.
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

inline GalleryRun gallery(const char* entry, const char* main_input) {
  return {gallery_folder() / entry, main_input};
}

// The folder with the run made in it (its exit status 0 checked).
inline std::filesystem::path finished_run(const ScratchFolder& folder, const GalleryRun& run) {
  for (const fuzz::File& f : gallery_entry_files(run.entry)) write_file(folder.path() / f.name, f.bytes);
  const QueltaRun r = run_quelta(folder.path(), {"-b", run.main_input});
  EXPECT_EQ(r.exit_status, 0) << file_text(folder.path() / "quelta.log");
  return folder.path();
}

// Writes the files of a gallery entry into `folder`, the first `from` in its file `name`
// replaced by `to` (a test failure where that file has no `from`).
inline void write_gallery_entry_changed(const std::filesystem::path& entry, const std::filesystem::path& folder,
                                        const std::string& name, const std::string& from,
                                        const std::string& to) {
  for (const fuzz::File& f : gallery_entry_files(entry)) {
    std::string text = f.bytes;
    if (f.name == name) {
      const size_t at = text.find(from);
      if (at == std::string::npos)
        ADD_FAILURE() << "no \"" << from << "\" in " << name;
      else
        text.replace(at, from.size(), to);
    }
    write_file(folder / f.name, text);
  }
}

// Replaces the first line of the file that reads `line` by `changed`; returns its number (0,
// with a test failure, when the file has no such line).
inline int replace_line(const std::filesystem::path& file, const std::string& line,
                        const std::string& changed) {
  std::vector<std::string> lines = file_lines(file);
  for (size_t k = 0; k < lines.size(); ++k) {
    if (lines[k] != line) continue;
    lines[k] = changed;
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    write_file(file, text);
    return static_cast<int>(k + 1);
  }
  ADD_FAILURE() << "no line \"" << line << "\" in " << file;
  return 0;
}

// Line k (1-based) of the file replaced by `changed`; returns k.
inline int replace_line_number(const std::filesystem::path& file, int k, const std::string& changed) {
  std::vector<std::string> lines = file_lines(file);
  lines[static_cast<size_t>(k - 1)] = changed;
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  write_file(file, text);
  return k;
}

// The number (1-based) of the first line that reads `line` after line `after`; 0, with a test
// failure, when there is none.
inline int line_of(const std::filesystem::path& file, const std::string& line, int after = 0) {
  const std::vector<std::string> lines = file_lines(file);
  for (size_t k = static_cast<size_t>(after); k < lines.size(); ++k)
    if (lines[k] == line) return static_cast<int>(k + 1);
  ADD_FAILURE() << "no line \"" << line << "\" in " << file;
  return 0;
}

// The run's status lines as its log copies them at its end, without their indent.
inline std::vector<std::string> log_status_lines(const std::string& log) {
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
