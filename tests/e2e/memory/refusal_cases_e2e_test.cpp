// Refusals that a user meets, each in a copy of a finished gallery folder, as the cases of the
// refusals before main, at the run's end and in the reads of its files:
// - before main: the reserve, the probe of the address space and the static initialisers,
//   refused once or for as long as nothing large is freed, and main's first allocations refused
//   so: the run does not start, says so and leaves the folder as it was, never a signal;
// - at the run's end, once its record is being settled: the record is settled once, whole (one
//   status summary, every status line of the steps that ran), and the exit status is the one it
//   says;
// - in the reads of the main input, of a key file and of a series: standard error names the
//   memory as the log does, and the error names no line of the file that did not need it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../support/refused_allocation_runs.hpp"

namespace {

using namespace memory_test;

// The run in the folder (the finished run's files written first) with allocation n refused in
// that kind; the verdict's fault, empty when none.
struct RefusedRun {
  FinishedProcess done;
  std::string fault, errors, log;
};

RefusedRun refuse(const FinishedRun& f, const fs::path& folder, RefusalKind kind, long n) {
  link_folder(folder, f);
  QueltaProcess process(folder, {"-b", f.run.main_input}, ProcessInput::Empty, QUELTA_BINARY_DIR "/quelta", 0,
                        with_failing_allocations(refusal_settings(kind, n, folder / ".refusal")));
  RefusedRun r;
  r.done = process.wait(kRunSeconds);
  r.fault = refusal_verdict(f, r.done, folder);
  r.errors = file_text(folder / ".errors");
  r.log = file_text(folder / "quelta.log");
  return r;
}

const std::string kNoStart = "quelta: not enough memory to start the run; this run left the folder as it was\n";

TEST(RefusedBeforeMain, TheRunDoesNotStartAndLeavesTheFolderAsItWas) {
  if (kSanitizerBuild) GTEST_SKIP() << "the address sanitizer's allocator cannot be wrapped";
  struct Case {
    const char* what;
    RefusalKind kind;
    std::function<long(const FinishedRun&)> allocation;
    bool starts;  // whether the run may still start (a refusal that its caller goes without)
  };
  const Case cases[] = {
      {"the reserve", RefusalKind::FromTheStart, [](const FinishedRun&) { return 1L; }, false},
      {"the probe of the static initialisers' room", RefusalKind::FromTheStart, [](const FinishedRun&) { return 2L; },
       false},
      {"the first static initialiser's", RefusalKind::FromTheStart, [](const FinishedRun&) { return 3L; }, true},
      {"a static initialiser's halfway", RefusalKind::FromTheStart,
       [](const FinishedRun& f) { return f.before_main / 2; }, true},
      {"the last before main", RefusalKind::FromTheStart, [](const FinishedRun& f) { return f.before_main; }, true},
      {"the first static initialiser's, lasting", RefusalKind::LastingFromTheStart,
       [](const FinishedRun&) { return 3L; }, false},
      {"a static initialiser's halfway, lasting", RefusalKind::LastingFromTheStart,
       [](const FinishedRun& f) { return f.before_main / 2; }, false},
      {"main's first, lasting", RefusalKind::Lasting, [](const FinishedRun&) { return 1L; }, false},
      {"main's sixth, lasting", RefusalKind::Lasting, [](const FinishedRun&) { return 6L; }, true},
      {"main's eleventh, lasting", RefusalKind::Lasting, [](const FinishedRun&) { return 11L; }, true},
  };
  ScratchFolder scratch("refused_before_main");
  for (const GalleryRun& run : {gallery("flexible_pipe", "riser_fatigue.inp"), gallery("umbilical", "umbilical.inp"),
                                gallery("extreme_analysis", "riser_extreme.inp")}) {
    const FinishedRun f = finish(run, scratch.path());
    ASSERT_GT(f.before_main, 20) << run.main_input;
    for (const Case& c : cases) {
      SCOPED_TRACE(run.main_input + ": " + c.what + " (" + kind_name(c.kind) + ")");
      const RefusedRun r = refuse(f, scratch.path() / "run", c.kind, c.allocation(f));
      EXPECT_EQ(r.fault, "") << file_text(scratch.path() / "run" / ".refusal").substr(0, 3000);
      if (!c.starts) {
        EXPECT_EQ(r.errors, kNoStart);
      }
    }
  }
}

// The allocations of a run's end, from where its status summary begins (the allocation before
// the log's last write is not known to the test: the run's last ones are taken).
TEST(RefusedAtTheEnd, TheRecordIsSettledOnceAndTheExitStatusIsItsOwn) {
  if (kSanitizerBuild) GTEST_SKIP() << "the address sanitizer's allocator cannot be wrapped";
  constexpr long kLast = 12;
  struct Case {
    GalleryRun run;
    RefusalKind kind;
  };
  const Case cases[] = {
      {gallery("extreme_analysis", "riser_extreme.inp"), RefusalKind::Lasting},
      {gallery("extreme_analysis", "riser_extreme.inp"), RefusalKind::Once},
      // With the manager interface: the status file stays, and holds the record's lines.
      {gallery("umbilical", "umbilical_printouts.inp"), RefusalKind::Once},
      {gallery("umbilical", "umbilical_printouts.inp"), RefusalKind::Lasting},
      // A run that ends with warnings: its line on standard error comes last.
      {gallery("flexible_pipe", "riser_tabulation_torsion.inp"), RefusalKind::Lasting},
  };
  ScratchFolder scratch("refused_at_the_end");
  for (const Case& c : cases) {
    const FinishedRun f = finish(c.run, scratch.path());
    for (long n = f.allocations - kLast + 1; n <= f.allocations; ++n) {
      SCOPED_TRACE(c.run.main_input + ": allocation " + std::to_string(n) + " of " + std::to_string(f.allocations) +
                   " " + kind_name(c.kind));
      const RefusedRun r = refuse(f, scratch.path() / "run", c.kind, n);
      EXPECT_EQ(r.fault, "") << r.errors << file_text(scratch.path() / "run" / ".refusal").substr(0, 3000);
      // The steps ran whole: the record says so, whatever the end's memory.
      if (r.done.exit_status == 1 && !r.errors.ends_with(kFolderAsItWas)) {
        const std::vector<std::string> status = log_status_lines(r.log);
        EXPECT_EQ(std::vector<std::string>(status.begin(), status.end() - 1), f.status) << r.log;
      }
    }
  }
}

// The allocations of the read of a file, from the run's first open of it (the file's name
// ending with `suffix`) to the open of the next file, some of them, each refused once and for as
// long as nothing large is freed: whatever the read ends on, standard error names the memory as
// the log does, and the error names no line of the file (none of these files has a line whose
// keeping needs memory of its own).
TEST(RefusedInAReadOfAFile, StandardErrorNamesTheMemoryAndTheErrorNamesNoLineThatDidNotNeedIt) {
  if (kSanitizerBuild) GTEST_SKIP() << "the address sanitizer's allocator cannot be wrapped";
  constexpr long kRefusedPerRead = 12;
  struct Case {
    const char* what;
    std::string suffix;
  };
  const Case cases[] = {
      {"the main input's read", "riser_fatigue.inp"},
      {"the cross section's read", "flexible_pipe.csd"},
      {"a key file's read", ".key"},
      {"a series' read", ".ts"},
  };
  ScratchFolder scratch("refused_reads");
  const FinishedRun f = finish(gallery("flexible_pipe", "riser_fatigue.inp"), scratch.path());
  for (const Case& c : cases) {
    long opened = -1, next = -1;
    for (const FileCall& call : f.calls) {
      if (opened >= 0 && call.call == "open" && call.allocations > opened) {
        next = call.allocations;
        break;
      }
      if (opened < 0 && call.call == "open" && call.path.ends_with(c.suffix)) opened = call.allocations;
    }
    ASSERT_GE(opened, 0) << "no open of a file " << c.suffix;
    ASSERT_GT(next, opened) << "no open after that of a file " << c.suffix;
    const long stride = std::max<long>((next - opened) / kRefusedPerRead, 1);
    for (const RefusalKind kind : {RefusalKind::Once, RefusalKind::Lasting})
      for (long n = opened + 1; n <= next; n += stride) {
        SCOPED_TRACE(std::string(c.what) + ": allocation " + std::to_string(n - opened) + " after its open, " +
                     kind_name(kind));
        const RefusedRun r = refuse(f, scratch.path() / "run", kind, n);
        EXPECT_EQ(r.fault, "") << file_text(scratch.path() / "run" / ".refusal").substr(0, 3000);
        EXPECT_EQ(r.log.find("Read error in line"), std::string::npos) << r.log;
      }
  }
}

}  // namespace
