#pragma once
// A run of the built program under callgrind, counted in instructions: the measure of the tests
// that bound a run's cost by its work, which a busy machine does not change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "file_text.hpp"
#include "quelta_process.hpp"

// The run of `main_input` in `folder` (batch mode) under the valgrind at `valgrind`; returns the
// instructions callgrind counts, or 0 after a test failure when the run does not end with exit
// status 0 or callgrind writes no summary. Leaves callgrind.out in the folder.
inline long long counted_run_instructions(const std::filesystem::path& folder, const std::string& main_input,
                                          const std::string& valgrind) {
  QueltaProcess run(folder, {"--tool=callgrind", "--callgrind-out-file=callgrind.out", QUELTA_BINARY_DIR "/quelta",
                             "-b", main_input},
                    ProcessInput::Empty, valgrind);
  const FinishedProcess done = run.wait(600);
  EXPECT_EQ(done.exit_status, 0) << file_text(folder / ".errors");
  for (const std::string& line : text_lines(file_text(folder / "callgrind.out")))
    if (line.starts_with("summary:")) return std::atoll(line.substr(8).c_str());
  ADD_FAILURE() << "no summary in callgrind's report";
  return 0;
}
