// A sanitizer's report in the Debug build ends the process with a status of its own, never the
// status 1 of a refused input, and is kept in a file beside the run; standard error gets one
// line naming it. Each sanitizer is provoked in a small program started as the built program
// starts: the address sanitizer, the leak check at the end, undefined behaviour, and a real
// value converted to an integer that cannot hold it (a check that the compiler's "undefined"
// leaves out); skipped in a build without the sanitizers. A bounds fault of an array access
// (in every build, the probe checking its own arrays) is kept and ends the process the same
// way, its report naming the index, the bounds, the array and the place of the access. The
// series generators keep a report as the program does (their leak check's, of a block that a
// preloaded library leaves).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/sys/sanitizer_reports.hpp"

#include "../../support/file_text.hpp"
#include "../../support/preloaded_library.hpp"
#include "../../support/quelta_process.hpp"
#include "../../support/sanitizer_report.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

TEST(SanitizerReports, AReportIsKeptBesideTheRunAndEndsItWithItsOwnStatus) {
  if (!sys::sanitizers_built()) GTEST_SKIP() << "a build without the sanitizers";
  struct Case {
    const char* what;
    std::string program;
    std::vector<std::string> arguments;
    const char* report;  // a text of the report
    std::vector<std::string> environment = {};
  };
  const std::string generators = QUELTA_BINARY_DIR "/";
  const std::vector<Case> cases = {
      {"heap-buffer-overflow", SANITIZER_PROBE, {"heap-buffer-overflow"},
       "ERROR: AddressSanitizer: heap-buffer-overflow"},
      {"leak", SANITIZER_PROBE, {"leak"}, "ERROR: LeakSanitizer: detected memory leaks"},
      {"signed-overflow", SANITIZER_PROBE, {"signed-overflow"}, "runtime error: signed integer overflow"},
      {"float-cast", SANITIZER_PROBE, {"float-cast"},
       "runtime error: 1e+20 is outside the range of representable values of type 'int'"},
      // The series generators' own leak check, of a block that a preloaded library leaves.
      {"global_response_series", generators + "global_response_series", {"--help"},
       "ERROR: LeakSanitizer: detected memory leaks", preloaded_library(LEAKING_LIBRARY)},
      {"helix_bending_series", generators + "helix_bending_series", {"10", "7"},
       "ERROR: LeakSanitizer: detected memory leaks", preloaded_library(LEAKING_LIBRARY)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder("sanitizer_probe");
    QueltaProcess probe(folder.path(), c.arguments, ProcessInput::Empty, c.program, 0, c.environment);
    const FinishedProcess finished = probe.wait(120);
    EXPECT_EQ(finished.exit_status, sys::kSanitizerStopStatus);
    const std::string reports = sanitizer_reports_in(folder.path());
    EXPECT_NE(reports.find(c.report), std::string::npos) << reports;
    const std::string errors = file_text(folder.path() / ".errors");
    EXPECT_TRUE(errors.starts_with(std::filesystem::path(c.program).filename().string() +
                                   ": a sanitizer report stopped the run, see sanitizer-report."))
        << errors;
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
  }
  ScratchFolder folder("sanitizer_probe");
  QueltaProcess probe(folder.path(), {"none"}, ProcessInput::Empty, SANITIZER_PROBE);
  EXPECT_EQ(probe.wait(120).exit_status, 0);
  EXPECT_EQ(sanitizer_reports_in(folder.path()), "");
}

TEST(SanitizerReports, ABoundsFaultIsKeptBesideTheRunNamingTheIndexTheBoundsAndTheAccess) {
  struct Case {
    const char* fault;
    const char* what;   // the fault line after the heading
    const char* array;  // a text of the array's line
  };
  const std::vector<Case> cases = {
      {"vector-index", "index 7 outside the bounds 1 to 5", "recio::Vec1View<T>::operator()"},
      {"matrix-index", "index (4, 0) outside the bounds (1 to 3, 1 to 4)", "recio::Mat1<T>::operator()"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    ScratchFolder folder("sanitizer_probe");
    QueltaProcess probe(folder.path(), {c.fault}, ProcessInput::Empty, SANITIZER_PROBE);
    const FinishedProcess finished = probe.wait(120);
    EXPECT_EQ(finished.exit_status, sys::kSanitizerStopStatus);
    const std::string reports = sanitizer_reports_in(folder.path());
    EXPECT_NE(reports.find(std::string("BOUNDS FAULT: ") + c.what + "\nArray.....: "), std::string::npos) << reports;
    EXPECT_NE(reports.find(c.array), std::string::npos) << reports;
    EXPECT_NE(reports.find("ProbeValue"), std::string::npos) << reports;
    EXPECT_NE(reports.find("\nAccess....: "), std::string::npos) << reports;
    EXPECT_NE(reports.find("sanitizer_probe.cc:"), std::string::npos) << reports;
    const std::string errors = file_text(folder.path() / ".errors");
    EXPECT_TRUE(errors.starts_with("sanitizer_probe: a bounds fault stopped the run, see sanitizer-report."))
        << errors;
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
    EXPECT_TRUE(sanitizer_stop(finished.exit_status, folder.path()).starts_with("stopped by a bounds fault"));
  }
}

}  // namespace
