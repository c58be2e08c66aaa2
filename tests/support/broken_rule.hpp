#pragma once
// A rule or a domain of a data file broken once in the folder of a finished gallery run: the
// lines changed, and the run again, which its read must refuse before its analyses naming the
// file, the line that breaks the rule and the rule (refused_read.hpp).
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

// One line of the file, as the gallery has it, and what it becomes (more lines, where the
// text holds line ends).
struct LineChange {
  std::string line;
  std::string changed;
};

struct BrokenRule {
  const char* what;
  GalleryRun run;
  std::string file;                  // the data file changed, which the error names
  std::vector<LineChange> changes;   // made in this order
  int offset = 0;                    // the line at fault: this many lines after the last change
  std::string reason;                // a text of the error's reason: the rule and the value
  std::string read;                  // the status text of the read that fails
  // Where changed lines cannot break the rule (a file removed, lines taken out): breaks it in
  // the finished folder in place of `changes` and returns the line at fault (0: none).
  std::function<int(const std::filesystem::path& at)> spoil = {};
};

inline void PrintTo(const BrokenRule& c, std::ostream* os) { *os << c.what; }

// Makes the gallery run in a scratch folder, breaks the rule and checks the run's refusal;
// returns the run's log.
inline std::string expect_broken_rule_refused(const BrokenRule& c) {
  ScratchFolder folder("broken_rule");
  const std::filesystem::path at = finished_run(folder, c.run);
  int line = 0;
  for (const LineChange& change : c.changes) line = replace_line(at / c.file, change.line, change.changed);
  if (c.spoil) line = c.spoil(at);
  return expect_refused_by_its_read(at, c.run.main_input, {c.file, line + c.offset, c.reason, c.read});
}

// A rule broken by one line of the file changed; the line at fault `offset` lines after it.
inline BrokenRule broken_line(const char* what, const GalleryRun& run, const std::string& file,
                              const std::string& line, const std::string& changed,
                              const std::string& reason, const std::string& read, int offset = 0) {
  return {what, run, file, {{line, changed}}, offset, reason, read};
}

// Takes the text (whole lines) out of the file; 0, the line at fault of a rule that no line
// breaks.
inline int take_out(const std::filesystem::path& file, const std::string& text) {
  std::string all = file_text(file);
  const size_t from = all.find(text);
  EXPECT_NE(from, std::string::npos) << text;
  if (from != std::string::npos) all.erase(from, text.size());
  write_file(file, all);
  return 0;
}
