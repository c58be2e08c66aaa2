#pragma once
// A line of a data file changed against the common rule of every line, in a copy of a gallery
// run. Text beyond the line's values, or a likely decimal comma, is warned of at the line (its
// read then WARNING, the run ending with exit status 0), and the run is the one whose line gives
// the values read without that text. A word that is not wholly a number, or a keyword where a
// value, a name or an identifier stands, is refused by the read before the analyses, every
// earlier result as it was (refused_read.hpp). A line written another way that the rule reads
// alike (values separated by commas) gives the run of the gallery line.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "file_text.hpp"
#include "finished_gallery_run.hpp"
#include "folder_snapshot.hpp"
#include "refused_read.hpp"
#include "scratch_folder.hpp"

struct LineRule {
  const char* what;
  GalleryRun run;
  std::string file;     // the data file
  std::string line;     // its first line that reads so
  std::string changed;  // what the line becomes
  std::string read;     // the status text of the read of the file
  // Read: the line whose values the run takes (the changed line without the text not used).
  // Refused (as_read empty): the first of `reasons` is a text of the error's reason.
  std::string as_read;
  // The warning's lines after its place (none: no warning); or the refusal's reason.
  std::vector<std::string> reasons;
};
inline void PrintTo(const LineRule& c, std::ostream* os) { *os << c.what; }

inline LineRule line_warned(const char* what, const GalleryRun& run, const std::string& file,
                            const std::string& line, const std::string& changed,
                            const std::string& as_read, const std::string& read,
                            std::vector<std::string> reasons) {
  return {what, run, file, line, changed, read, as_read, std::move(reasons)};
}

inline LineRule line_refused(const char* what, const GalleryRun& run, const std::string& file,
                             const std::string& line, const std::string& changed,
                             const std::string& read, const std::string& reason) {
  return {what, run, file, line, changed, read, "", {reason}};
}

// What a run wrote that the warnings of its reads do not change: every file of the folder but
// its record, its message logs and the data file, and the result interface up to its execution
// status, without the lines of dates, times and the build.
inline FolderSnapshot results_beside_the_record(const std::filesystem::path& folder,
                                                const std::string& data_file) {
  FolderSnapshot files = run_folder_files(folder);
  std::erase_if(files, [&](const auto& file) {
    return file.first == data_file ||
           (kRunRecordFiles.contains(file.first) && file.first != "Quelta_result_interface.txt");
  });
  std::string& interface_file = files["Quelta_result_interface.txt"];
  interface_file = interface_file.substr(0, interface_file.find("QUELTA EXECUTION STATUS"));
  for (auto& [name, text] : files) text = without_dates(text);
  return files;
}

// The warning block of the line, as the log holds it: the heading, its title ("Value not used"
// where text beyond the values is warned of, else "Comma between two digits"), the file, the
// line and the reasons.
inline std::string line_warning_block(const std::string& heading, const std::string& file, int line,
                                      const std::vector<std::string>& reasons) {
  const bool surplus = !reasons.empty() && reasons.front().starts_with("The text ");
  char number[8];
  std::snprintf(number, sizeof number, "%5d", line);
  std::string block = "     " + heading + "\n     " +
                      (surplus ? "Value not used" : "Comma between two digits") +
                      "\n     File name.....: " + file + "\n     Line number...: " + number + "\n";
  for (const std::string& reason : reasons) block += "     " + reason + "\n";
  return block + "\n";
}

// Runs the case; heading: the reader's warning heading.
inline void expect_line_rule_kept(const LineRule& c, const std::string& heading) {
  if (c.as_read.empty()) {
    ScratchFolder folder("line_rule");
    const std::filesystem::path at = finished_run(folder, c.run);
    const int line = replace_line(at / c.file, c.line, c.changed);
    expect_refused_by_its_read(at, c.run.main_input, {c.file, line, c.reasons.front(), c.read});
    return;
  }
  ScratchFolder given("line_rule"), reference("line_rule_reference");
  int line = 0;
  for (const ScratchFolder* folder : {&given, &reference}) {
    for (const fuzz::File& f : gallery_entry_files(c.run.entry))
      write_file(folder->path() / f.name, f.bytes);
    line = replace_line(folder->path() / c.file, c.line, folder == &given ? c.changed : c.as_read);
  }
  const QueltaRun r = run_quelta(given.path(), {"-b", c.run.main_input});
  ASSERT_EQ(run_quelta(reference.path(), {"-b", c.run.main_input}).exit_status, 0);
  EXPECT_EQ(r.exit_status, 0) << r.errors;
  const std::string log = file_text(given.path() / "quelta.log");
  std::vector<std::string> expected_status;
  for (const std::string& status : log_status_lines(file_text(reference.path() / "quelta.log")))
    expected_status.push_back(!c.reasons.empty() && status.find(c.read) != std::string::npos
                                  ? "WARNING :   " + c.read
                                  : status);
  EXPECT_EQ(log_status_lines(log), expected_status) << log;
  if (!c.reasons.empty()) {
    const std::string block = line_warning_block(heading, c.file, line, c.reasons);
    EXPECT_NE(log.find(block), std::string::npos) << block << "\nnot in the log:\n" << log;
    EXPECT_EQ(log.find(heading), log.rfind(heading)) << "one warning of the read:\n" << log;
  } else {
    EXPECT_EQ(log.find(heading), std::string::npos) << log;
  }
  EXPECT_EQ(results_beside_the_record(given.path(), c.file),
            results_beside_the_record(reference.path(), c.file));
}
