#pragma once
// A rule of a data file broken once in the folder of a finished gallery run by a spoil of the
// folder (lines changed, put in or taken out, a file removed), as a row of a table of a file
// kind's rules: the run must end before its analyses with the earlier results as they were,
// its error naming the file, the line and the rule (refused_read.hpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "file_text.hpp"
#include "finished_gallery_run.hpp"
#include "refused_read.hpp"
#include "scratch_folder.hpp"

struct SpoiledRun {
  const char* what;
  GalleryRun run;
  // Breaks the rule in the finished folder; returns the line the error must name (0: none).
  std::function<int(const std::filesystem::path& at)> spoil;
  std::string file;    // the file the error names
  std::string reason;  // a text of the rule as the error states it
  std::string read;    // the status text of the read that fails
};

inline void PrintTo(const SpoiledRun& rule, std::ostream* os) { *os << rule.what; }

// Makes the gallery run in a folder of its own, breaks the rule there and runs it again.
inline void expect_spoiled_run_refused(const SpoiledRun& rule) {
  ScratchFolder folder("spoiled_run");
  const std::filesystem::path at = finished_run(folder, rule.run);
  const int line = rule.spoil(at);
  expect_refused_by_its_read(at, rule.run.main_input, {rule.file, line, rule.reason, rule.read});
}

// A spoil that replaces the first line of the file that reads `line` by `changed` (which may
// hold more than one line): the error names the first of them.
inline std::function<int(const std::filesystem::path&)> line_changed(std::string file, std::string line,
                                                                     std::string changed) {
  return [=](const std::filesystem::path& at) { return replace_line(at / file, line, changed); };
}

// A spoil that puts `text` (whole lines) before the first line of the file that reads
// `line`: the error names line `named` (1-based) of those put in.
inline std::function<int(const std::filesystem::path&)> lines_put_before(std::string file, std::string line,
                                                                         std::string text, int named) {
  return [=](const std::filesystem::path& at) {
    return replace_line(at / file, line, text + line) + named - 1;
  };
}

// A spoil that takes the text (whole lines) out of the file: the error names no line.
inline std::function<int(const std::filesystem::path&)> text_taken_out(std::string file, std::string text) {
  return [=](const std::filesystem::path& at) {
    std::string all = file_text(at / file);
    const size_t from = all.find(text);
    EXPECT_NE(from, std::string::npos) << text;
    if (from != std::string::npos) all.erase(from, text.size());
    write_file(at / file, all);
    return 0;
  };
}

// A spoil that adds `text` (whole lines) at the end of the file: the error names the first
// line added.
inline std::function<int(const std::filesystem::path&)> lines_added(std::string file, std::string text) {
  return [=](const std::filesystem::path& at) {
    const int count = static_cast<int>(file_lines(at / file).size());
    write_file(at / file, file_text(at / file) + text);
    return count + 1;
  };
}
