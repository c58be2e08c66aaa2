// The bound of a run that a test waits for is the work of the run, not the wall clock: a run
// that takes longer in wall time than its bound but works less ends as it would; one that
// works past its processor time is killed; one that sleeps in a wait without working is
// killed after about ten seconds of such sleep, and a wait for a moment that never comes ends
// with it. Small programs of the system stand for the built program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/quelta_process.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

TEST(ProcessBound, ARunIsBoundByItsWorkNotByTheWallClock) {
  struct Case {
    const char* what;
    std::vector<std::string> command;
    double limit;  // processor seconds
    bool timed_out;
  };
  const std::vector<Case> cases = {
      {"two seconds asleep, a bound of a tenth of a second of work", {"-c", "sleep 2"}, 0.1, false},
      {"a loop that works", {"-c", "while :; do :; done"}, 0.3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder("process_bound");
    QueltaProcess run(folder.path(), c.command, ProcessInput::Empty, "/bin/sh");
    ASSERT_TRUE(run.started());
    const FinishedProcess finished = run.wait(c.limit);
    EXPECT_EQ(finished.timed_out, c.timed_out);
    EXPECT_EQ(finished.exit_status, c.timed_out ? -1 : 0);
    if (c.timed_out) {
      EXPECT_GE(finished.processor_seconds, c.limit);
    }
  }
}

TEST(ProcessBound, ARunAsleepWithoutWorkPassesItsBound) {
  ScratchFolder folder("process_bound");
  QueltaProcess asleep(folder.path(), {"-c", "exec sleep 1000"}, ProcessInput::Empty, "/bin/sh");
  ASSERT_TRUE(asleep.started());
  EXPECT_FALSE(asleep.wait_until([] { return false; }, 60.0));
  EXPECT_TRUE(asleep.sleeping());
  EXPECT_LT(asleep.kill().processor_seconds, 1.0);
}

}  // namespace
