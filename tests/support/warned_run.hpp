#pragma once
// A gallery run whose input gives something that the run warns of and then goes without (a
// value given for nothing, text beyond a line's values, a likely decimal comma): the run with
// it, in a folder of its own, must end with exit status 0, the warning blocks in the order of
// the log, the read that warns at WARNING, and every result that of the run without it (its
// reference, in a second folder). A case of no read that warns is an input written another way
// that the run reads as its reference: every status line and result theirs, and no warning.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "file_text.hpp"
#include "finished_gallery_run.hpp"
#include "folder_snapshot.hpp"

using Edits = std::vector<std::pair<std::string, std::string>>;  // each first `from` to `to`
using FileEdits = std::map<std::string, Edits>;                     // by file name

// A gallery entry's files written into the folder with the edits made in them.
inline void write_entry_edited(const GalleryRun& run, const std::filesystem::path& folder,
                               const FileEdits& edits) {
  for (const fuzz::File& f : gallery_entry_files(run.entry)) {
    std::string text = f.bytes;
    if (const auto it = edits.find(f.name); it != edits.end()) {
      for (const auto& [from, to] : it->second) {
        const size_t at = text.find(from);
        if (at == std::string::npos) {
          ADD_FAILURE() << "no \"" << from << "\" in " << f.name;
          continue;
        }
        text.replace(at, from.size(), to);
      }
    }
    write_file(folder / f.name, text);
  }
}

// What a run wrote that its warnings do not change: every file of the folder but its record,
// its message logs and its inputs, and the result interface up to its execution status.
inline FolderSnapshot run_results(const std::filesystem::path& folder,
                                  const std::set<std::string>& inputs) {
  FolderSnapshot files = run_folder_files(folder);
  std::erase_if(files, [&](const auto& file) {
    return inputs.contains(file.first) ||
           (kRunRecordFiles.contains(file.first) && file.first != "Quelta_result_interface.txt");
  });
  std::string& interface_file = files["Quelta_result_interface.txt"];
  interface_file = interface_file.substr(0, interface_file.find("QUELTA EXECUTION STATUS"));
  // Two runs may straddle a second: the listings' banners and run dates aside.
  for (auto& [name, text] : files) text = without_dates(text);
  return files;
}

// A warning block of a line, as the log holds it: the heading, the title, the file and the line,
// and why (its lines joined by "\n     ").
struct Warning {
  const char* heading;
  std::string file;
  int line;
  std::string why;
  const char* title = "Value not used";

  std::string block() const {
    char number[8];
    std::snprintf(number, sizeof number, "%5d", line);
    return "     " + std::string(heading) + "\n     " + title + "\n     File name.....: " + file +
           "\n     Line number...: " + number + "\n     " + why + "\n";
  }
};

struct WarnedRun {
  const char* what;
  GalleryRun run;
  FileEdits edits;      // what the run warns of
  FileEdits reference;  // the run without it (none: the gallery run as it is)
  std::string status;   // the status line of the step whose read warns (empty: none)
  std::vector<Warning> warnings;  // in the order of the log
  std::vector<std::string> also = {};  // other texts of the log that the warning holds
};
inline void PrintTo(const WarnedRun& c, std::ostream* os) { *os << c.what; }

// Runs the case and its reference and checks the run with the edits against them.
inline void expect_warned_run(const WarnedRun& c) {
  ScratchFolder given("warned_run"), without("warned_run_reference");
  write_entry_edited(c.run, given.path(), c.edits);
  write_entry_edited(c.run, without.path(), c.reference);
  const QueltaRun r = run_quelta(given.path(), {"-b", c.run.main_input});
  ASSERT_EQ(run_quelta(without.path(), {"-b", c.run.main_input}).exit_status, 0);

  EXPECT_EQ(r.exit_status, 0) << r.errors;
  const std::string log = file_text(given.path() / "quelta.log");
  std::vector<std::string> expected_status;
  for (const std::string& line : log_status_lines(file_text(without.path() / "quelta.log")))
    expected_status.push_back(!c.status.empty() && line.find(c.status) != std::string::npos
                                  ? "WARNING :   " + c.status
                                  : line);
  EXPECT_EQ(log_status_lines(log), expected_status);
  if (c.status.empty()) {
    EXPECT_EQ(r.errors.find("WARNING"), std::string::npos) << r.errors;
    const auto warnings = [](const std::string& text) {
      size_t n = 0;
      for (size_t at = text.find("** Warning"); at != std::string::npos; at = text.find("** Warning", at + 1)) ++n;
      return n;
    };
    EXPECT_EQ(warnings(log), warnings(file_text(without.path() / "quelta.log"))) << log;
  } else {
    EXPECT_NE(r.errors.find("the run ended with the status WARNING (" + c.status), std::string::npos)
        << r.errors;
  }
  size_t at = 0;
  for (const Warning& w : c.warnings) {
    const std::string block = w.block();
    at = log.find(block, at);
    EXPECT_NE(at, std::string::npos) << block << "\nnot in the log:\n" << log.substr(0, 3000);
    if (at == std::string::npos) break;
    at += block.size();
  }
  EXPECT_EQ(log.find("Value not used", at), std::string::npos) << "a warning too many";
  for (const Warning& w : c.warnings)
    EXPECT_EQ(log.find(w.title, at), std::string::npos) << "a warning too many: " << w.title;
  for (const std::string& text : c.also) EXPECT_NE(log.find(text), std::string::npos) << text;

  std::set<std::string> inputs = {c.run.main_input};
  for (const auto& [file, edits] : c.edits) inputs.insert(file);
  EXPECT_EQ(run_results(given.path(), inputs), run_results(without.path(), inputs));
}
