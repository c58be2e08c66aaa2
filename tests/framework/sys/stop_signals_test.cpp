// The handlers of the stop signals (SIGTERM, SIGINT, SIGHUP, SIGQUIT): a signal asks the run
// to stop and gives every stop signal back its default action, so that a second one ends the
// process at once; a signal the process was started to ignore stays ignored.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "framework/sys/stop_signals.hpp"
#include "platform/stop_request.hpp"
#include "platform/units.hpp"

#include "../../support/stop_check_counter.hpp"

namespace {

constexpr std::array<int, 4> kStopSignals = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

int answered_signal = 0;
void record_stop(int signal_number) { answered_signal = signal_number; }

void (*handler_of(int signal_number))(int) {
  struct sigaction now {};
  sigaction(signal_number, nullptr, &now);
  return now.sa_handler;
}

// Keeps the test process's own actions of the signals and gives them back at its end.
class StopSignals : public ::testing::Test {
 protected:
  void SetUp() override {
    for (size_t i = 0; i < kStopSignals.size(); ++i) {
      sigaction(kStopSignals[i], nullptr, &kept_[i]);
      signal(kStopSignals[i], SIG_DFL);
    }
    recio::reset_units();
    answered_signal = 0;
  }
  void TearDown() override {
    recio::reset_units();
    for (size_t i = 0; i < kStopSignals.size(); ++i) sigaction(kStopSignals[i], &kept_[i], nullptr);
  }
  std::array<struct sigaction, kStopSignals.size()> kept_{};
};

TEST_F(StopSignals, ASignalAsksToStopAndLeavesEveryStopSignalToEndTheProcessAtOnce) {
  for (const int signal_number : kStopSignals) {
    SCOPED_TRACE(sys::stop_signal_name(signal_number));
    recio::reset_units();
    answered_signal = 0;
    sys::install_stop_signal_handlers();
    for (const int s : kStopSignals) EXPECT_NE(handler_of(s), SIG_DFL);
    recio::set_stop_routine(record_stop);
    ASSERT_EQ(raise(signal_number), 0);
    EXPECT_TRUE(recio::stop_pending());
    for (const int s : kStopSignals) EXPECT_EQ(handler_of(s), SIG_DFL);
    recio::close_unit(99);  // any operation on a unit answers the request
    EXPECT_EQ(answered_signal, signal_number);
  }
}

TEST_F(StopSignals, ALongLoopAnswersAtItsStopChecks) {
  recio::set_stop_routine(record_stop);
  recio::request_stop(SIGHUP);
  std::vector<int> seen;
  recio::for_each_checking_stops(0, 3, [&](int i) {
    EXPECT_EQ(answered_signal, SIGHUP) << "the first block begins with a check";
    seen.push_back(i);
  });
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

// A loop runs every index once, in order, with one check before each block of iterations.
TEST_F(StopSignals, ALoopInBlocksChecksOnceABlock) {
  struct Case {
    int64_t begin, end, block;
    int64_t checks;
  };
  const int64_t b = recio::kStopCheckBlock;
  for (const Case& c : std::vector<Case>{{0, 0, b, 0},
                                         {5, 3, b, 0},
                                         {0, 1, b, 1},
                                         {0, b, b, 1},
                                         {0, b + 1, b, 2},
                                         {-2, 3 * b + 5, b, 4},
                                         {1, 11, 3, 4},
                                         {1, 11, 0, 10}}) {
    SCOPED_TRACE(testing::Message() << "[" << c.begin << ", " << c.end << ") by " << c.block);
    const StopCheckCounter counter;
    int64_t next = c.begin;
    recio::for_each_checking_stops(c.begin, c.end, [&](int64_t i) { EXPECT_EQ(i, next++); }, c.block);
    EXPECT_EQ(next, std::max(c.begin, c.end));
    EXPECT_EQ(counter.checks(), c.checks);
  }
}

TEST_F(StopSignals, ASignalIgnoredAtTheStartStaysIgnored) {
  signal(SIGINT, SIG_IGN);
  signal(SIGHUP, SIG_IGN);  // nohup
  sys::install_stop_signal_handlers();
  EXPECT_EQ(handler_of(SIGINT), SIG_IGN);
  EXPECT_EQ(handler_of(SIGHUP), SIG_IGN);
  for (const int s : {SIGTERM, SIGQUIT}) {
    EXPECT_NE(handler_of(s), SIG_DFL);
    EXPECT_NE(handler_of(s), SIG_IGN);
  }
}

}  // namespace
