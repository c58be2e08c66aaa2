// The handlers of the stop signals (SIGTERM, SIGINT, SIGHUP, SIGQUIT): a signal asks the run
// to stop and gives every stop signal back its default action, so that a second one ends the
// process at once; a signal the process was started to ignore stays ignored.
#include <gtest/gtest.h>

#include <signal.h>

#include <array>

#include "framework/sys/stop_signals.hpp"
#include "platform/stop_request.hpp"
#include "platform/units.hpp"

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
  recio::check_stop_request_every(1);  // between two checks of a loop: nothing
  EXPECT_EQ(answered_signal, 0);
  recio::check_stop_request_every(65536);
  EXPECT_EQ(answered_signal, SIGHUP);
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
