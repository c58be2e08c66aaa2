// A sanitizer's report in the Debug build ends the process with a status of its own, never the
// status 1 of a refused input, and is kept in a file beside the run; standard error gets one
// line naming it. Each sanitizer is provoked in a small program started as the built program
// starts: the address sanitizer, the leak check at the end, undefined behaviour, and a real
// value converted to an integer that cannot hold it (a check that the compiler's "undefined"
// leaves out). Skipped in a build without the sanitizers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/sys/sanitizer_reports.hpp"

#include "../../support/file_text.hpp"
#include "../../support/quelta_process.hpp"
#include "../../support/sanitizer_report.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

TEST(SanitizerReports, AReportIsKeptBesideTheRunAndEndsItWithItsOwnStatus) {
  if (!sys::sanitizers_built()) GTEST_SKIP() << "a build without the sanitizers";
  struct Case {
    const char* fault;
    const char* report;  // a text of the report
  };
  const std::vector<Case> cases = {
      {"heap-buffer-overflow", "ERROR: AddressSanitizer: heap-buffer-overflow"},
      {"leak", "ERROR: LeakSanitizer: detected memory leaks"},
      {"signed-overflow", "runtime error: signed integer overflow"},
      {"float-cast", "runtime error: 1e+20 is outside the range of representable values of type 'int'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    ScratchFolder folder("sanitizer_probe");
    QueltaProcess probe(folder.path(), {c.fault}, ProcessInput::Empty, SANITIZER_PROBE);
    const FinishedProcess finished = probe.wait(120);
    EXPECT_EQ(finished.exit_status, sys::kSanitizerStopStatus);
    const std::string reports = sanitizer_reports_in(folder.path());
    EXPECT_NE(reports.find(c.report), std::string::npos) << reports;
    const std::string errors = file_text(folder.path() / ".errors");
    EXPECT_TRUE(errors.starts_with("sanitizer_probe: a sanitizer report stopped the run, see sanitizer-report."))
        << errors;
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
  }
  ScratchFolder folder("sanitizer_probe");
  QueltaProcess probe(folder.path(), {"none"}, ProcessInput::Empty, SANITIZER_PROBE);
  EXPECT_EQ(probe.wait(120).exit_status, 0);
  EXPECT_EQ(sanitizer_reports_in(folder.path()), "");
}

}  // namespace
