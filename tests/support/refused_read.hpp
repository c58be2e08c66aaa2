#pragma once
// A run again in the folder of a finished gallery run whose inputs its read refuses: what it
// must show. It ends with exit status 1 before its analyses, every file of the earlier run but
// the record as it was; the first error block of its log (a read's, or that of the check of the
// run's files) names the file, the line and the reason, and no unit; its status lines are the
// reads that passed, then the one that failed (the main input's read alone, where that fails).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ended_before_analyses.hpp"
#include "finished_gallery_run.hpp"
#include "folder_snapshot.hpp"
#include "quelta_program.hpp"

struct RefusedRead {
  std::string file;    // the file the error names
  int line = 0;        // the line it names (0: none)
  std::string reason;  // a text of the reason ("": not checked)
  std::string read;    // the status text of the read that fails ("": the main input's)
};

// Runs `main_input` in `at` and checks the run against `want`; returns its log.
inline std::string expect_refused_by_its_read(const std::filesystem::path& at,
                                              const std::string& main_input,
                                              const RefusedRead& want) {
  FolderSnapshot earlier = run_folder_files(at);
  const QueltaRun r = run_quelta(at, {"-b", main_input});
  EXPECT_EQ(r.exit_status, 1) << r.errors;
  FolderSnapshot now = run_folder_files(at);
  const std::string log = now["quelta.log"];
  for (FolderSnapshot* files : {&earlier, &now})
    std::erase_if(*files, [](const auto& f) { return kRunRecordFiles.contains(f.first); });
  EXPECT_EQ(changed_files(earlier, now), std::set<std::string>{}) << log;

  // The first error block: a reader's, or the check of the run's files ("** ERROR : ").
  const size_t block = std::min(log.find("** Error"), log.find("** ERROR : "));
  const size_t ended = log.find(kEndedBeforeAnalysesLog);
  EXPECT_NE(block, std::string::npos) << log;
  EXPECT_NE(ended, std::string::npos) << log;
  if (block == std::string::npos || ended == std::string::npos) return log;
  const std::string error = log.substr(block, ended - block);
  EXPECT_NE(error.find(want.file), std::string::npos) << error;
  if (want.line > 0) {
    EXPECT_NE(error.find(" " + std::to_string(want.line)), std::string::npos) << error;
  }
  EXPECT_NE(error.find(want.reason), std::string::npos) << error;
  EXPECT_EQ(error.find("File unit"), std::string::npos) << error;
  EXPECT_EQ(error.find("File Unit"), std::string::npos) << error;

  const std::vector<std::string> status = log_status_lines(log);
  EXPECT_FALSE(status.empty()) << log;
  if (status.empty()) return log;
  EXPECT_EQ(status.back(), "ERROR   :   " + (want.read.empty() ? "Read main input file" : want.read)) << log;
  for (size_t k = 0; k + 1 < status.size(); ++k)
    EXPECT_TRUE(status[k].starts_with("NORMAL  :   Read ")) << status[k];
  return log;
}
