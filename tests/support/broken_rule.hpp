#pragma once
// A rule of an input file broken once in the folder of a finished gallery run: the line of
// the file that the gallery has, what it becomes, and what the refusal must name.
#include <filesystem>
#include <ostream>
#include <string>

#include "file_text.hpp"
#include "finished_gallery_run.hpp"
#include "refused_read.hpp"
#include "scratch_folder.hpp"

struct BrokenRule {
  const char* what;
  GalleryRun run;
  std::string file;     // the file with the line
  std::string line;     // the line as the gallery has it (its first such line)
  std::string changed;  // what it becomes (more lines with "\n")
  std::string reason;   // a text of the error's detail
  std::string read;     // the status text of the read that fails; "": the main input's
  int named_line_after = 0;  // the line the error names, after the changed one (0: itself)
  std::string named_file = {};  // the file the error names, when not `file`
};

inline void PrintTo(const BrokenRule& c, std::ostream* os) { *os << c.what; }

// Runs the gallery run, breaks the rule and checks that the run again is refused by its read
// naming the file, the line and the rule, with every earlier result as it was.
inline void expect_broken_rule_refused(const BrokenRule& c, const char* folder_name) {
  ScratchFolder folder(folder_name);
  const std::filesystem::path at = finished_run(folder, c.run);
  const int line = replace_line(at / c.file, c.line, c.changed) + c.named_line_after;
  expect_refused_by_its_read(at, c.run.main_input,
                             {c.named_file.empty() ? c.file : c.named_file, line, c.reason, c.read});
}
