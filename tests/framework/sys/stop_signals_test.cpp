// The handlers of SIGTERM and SIGINT: a signal asks the run to stop and gives both signals
// back their default action, so that a second one ends the process at once; a signal the
// process was started to ignore stays ignored.
#include <gtest/gtest.h>

#include <signal.h>

#include "framework/sys/stop_signals.hpp"
#include "platform/stop_request.hpp"
#include "platform/units.hpp"

namespace {

int answered_signal = 0;
void record_stop(int signal_number) { answered_signal = signal_number; }

void (*handler_of(int signal_number))(int) {
  struct sigaction now {};
  sigaction(signal_number, nullptr, &now);
  return now.sa_handler;
}

// Keeps the test process's own actions of both signals and gives them back at its end.
class StopSignals : public ::testing::Test {
 protected:
  void SetUp() override {
    sigaction(SIGTERM, nullptr, &term_);
    sigaction(SIGINT, nullptr, &int_);
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    recio::reset_units();
    answered_signal = 0;
  }
  void TearDown() override {
    recio::reset_units();
    sigaction(SIGTERM, &term_, nullptr);
    sigaction(SIGINT, &int_, nullptr);
  }
  struct sigaction term_ {};
  struct sigaction int_ {};
};

TEST_F(StopSignals, ASignalAsksToStopAndLeavesBothSignalsToEndTheProcessAtOnce) {
  for (const int signal_number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sys::stop_signal_name(signal_number));
    recio::reset_units();
    answered_signal = 0;
    sys::install_stop_signal_handlers();
    EXPECT_NE(handler_of(SIGTERM), SIG_DFL);
    EXPECT_NE(handler_of(SIGINT), SIG_DFL);
    recio::set_stop_routine(record_stop);
    ASSERT_EQ(raise(signal_number), 0);
    EXPECT_TRUE(recio::stop_pending());
    EXPECT_EQ(handler_of(SIGTERM), SIG_DFL);
    EXPECT_EQ(handler_of(SIGINT), SIG_DFL);
    recio::close_unit(99);  // any operation on a unit answers the request
    EXPECT_EQ(answered_signal, signal_number);
  }
}

TEST_F(StopSignals, ASignalIgnoredAtTheStartStaysIgnored) {
  signal(SIGINT, SIG_IGN);
  sys::install_stop_signal_handlers();
  EXPECT_EQ(handler_of(SIGINT), SIG_IGN);
  EXPECT_NE(handler_of(SIGTERM), SIG_DFL);
  EXPECT_NE(handler_of(SIGTERM), SIG_IGN);
}

}  // namespace
