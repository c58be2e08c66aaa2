// A request to stop, as a signal handler makes it, is answered by the next operation on a
// unit: once, before the operation acts, and also by a read or an open that waits on a pipe.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/io_status.hpp"
#include "platform/stop_request.hpp"
#include "platform/units.hpp"

#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"
#include "../../support/work_bound.hpp"

namespace {

constexpr int kLog = 16;
constexpr int kRecords = 40;

// What the stop routine saw: the signals it was called with. It writes a line to kLog, as
// the program's routine writes to its log, and returns.
std::vector<int> stop_calls;
void recording_stop(int signal_number) {
  stop_calls.push_back(signal_number);
  recio::write_line(kLog, "stopped");
}

class StopRequest : public ::testing::Test {
 protected:
  void SetUp() override {
    recio::reset_units();
    stop_calls.clear();
  }
  void TearDown() override { recio::reset_units(); }
  std::string file(const char* name) const { return folder_.file(name); }
  ScratchFolder folder_{"stop_request"};
};

TEST_F(StopRequest, EveryOperationOnAUnitAnswersAWaitingRequestOnceBeforeItActs) {
  const recio::OpenOptions direct{.status = recio::FileStatus::Replace,
                                  .form = recio::FileForm::Unformatted,
                                  .access = recio::FileAccess::Direct,
                                  .recl_words = 1};
  const int word = 7;
  int read_back = 0;
  std::string line;
  const std::vector<std::pair<const char*, std::function<void()>>> operations = {
      {"open", [&] { recio::open_unit(kRecords, file("records.dat"), direct); }},
      {"close", [&] { recio::close_unit(kRecords); }},
      {"formatted write", [&] { recio::write(kLog, "(A)", "record"); }},
      {"line write", [&] { recio::write_line(kLog, "record"); }},
      {"free write", [&] { recio::write_free(kLog, "record"); }},
      {"rewind", [&] { recio::rewind_unit(kLog); }},
      {"record read", [&] { recio::read_record(kLog, line); }},
      {"direct write", [&] { recio::write_direct(kRecords, 1, std::span<const int>(&word, 1)); }},
      {"direct read", [&] { recio::read_direct(kRecords, 1, std::span<int>(&read_back, 1)); }},
  };
  for (const auto& [what, operation] : operations) {
    SCOPED_TRACE(what);
    recio::reset_units();
    stop_calls.clear();
    ASSERT_EQ(recio::open_unit(kLog, file("log.txt")), recio::kOk);
    ASSERT_EQ(recio::open_unit(kRecords, file("records.dat"), direct), recio::kOk);
    ASSERT_EQ(recio::write_direct(kRecords, 1, std::span<const int>(&word, 1)), recio::kOk);
    recio::set_stop_routine(recording_stop);
    recio::request_stop(SIGTERM);
    operation();
    EXPECT_EQ(stop_calls, std::vector<int>{SIGTERM});
    // The routine's own write did not call it again, and a later request is not answered.
    recio::request_stop(SIGINT);
    recio::write_line(kLog, "later");
    EXPECT_EQ(stop_calls, std::vector<int>{SIGTERM});
  }
  // The routine wrote before the operation's record.
  recio::reset_units();
  stop_calls.clear();
  ASSERT_EQ(recio::open_unit(kLog, file("log.txt")), recio::kOk);
  recio::set_stop_routine(recording_stop);
  recio::request_stop(SIGTERM);
  recio::write_line(kLog, "record");
  recio::close_unit(kLog);
  EXPECT_EQ(file_text(file("log.txt")), "stopped\nrecord\n");
}

TEST_F(StopRequest, TheEndOfTheRunClosesEveryUnitWithoutAnsweringARequest) {
  ASSERT_EQ(recio::open_unit(kLog, file("log.txt")), recio::kOk);
  recio::write_line(kLog, "last record");
  recio::set_stop_routine(recording_stop);
  recio::request_stop(SIGTERM);
  recio::close_all_units();
  // Nor does what is written after it.
  ASSERT_EQ(recio::open_unit(kLog, file("notice.txt")), recio::kOk);
  recio::write_line(kLog, "notice");
  EXPECT_TRUE(stop_calls.empty());
  EXPECT_EQ(file_text(file("log.txt")), "last record\n");
}

TEST_F(StopRequest, WithoutAStopRoutineARequestChangesNothing) {
  recio::request_stop(SIGTERM);
  EXPECT_FALSE(recio::stop_pending());
  ASSERT_EQ(recio::open_unit(kLog, file("log.txt")), recio::kOk);
  EXPECT_EQ(recio::write_line(kLog, "record"), recio::kOk);
  recio::close_unit(kLog);
  EXPECT_EQ(file_text(file("log.txt")), "record\n");
  EXPECT_TRUE(stop_calls.empty());
}

// A handler as the program's: records the request, and leaves interrupted calls interrupted.
void request_on_signal(int signal_number) { recio::request_stop(signal_number); }

// A read of a named pipe whose writer sends nothing, and an open of one that has no writer,
// wait until a signal asks the run to stop; then the routine is called and the operation
// fails. The signal is sent only while the waiting thread is asleep, and again and again until
// the operation returns: one that came before the wait began would be answered by the unit's
// own check of a request on the way in (the test's routine returns, as the program's does
// not), and the wait would then begin with no request left. Should the operation not return
// after many signals that found it asleep in the wait, the pipe gets a line or a writer, so
// that the test fails instead of waiting for ever.
TEST_F(StopRequest, AReadOrAnOpenThatWaitsOnAPipeGivesUpWhenASignalAsksToStop) {
  struct sigaction action {};
  action.sa_handler = request_on_signal;
  sigemptyset(&action.sa_mask);
  struct sigaction before {};
  ASSERT_EQ(sigaction(SIGUSR1, &action, &before), 0);
  const std::string pipe_name = file("keyboard");
  ASSERT_EQ(::mkfifo(pipe_name.c_str(), 0600), 0);
  const recio::OpenOptions for_reading{.status = recio::FileStatus::Old,
                                       .action = recio::FileAction::Read};

  struct Case {
    const char* what;
    bool writer_open;
    std::function<int()> operation;
    int status;
  };
  std::string line;
  const std::vector<Case> cases = {
      {"read", true, [&] { return recio::read_record(kRecords, line); }, recio::kReadError},
      {"open", false, [&] { return recio::open_unit(kRecords, pipe_name, for_reading); },
       recio::kOpenFailure},
  };
  int writer = -1;
  // Ends the wait without a signal: a line for the read, a writer for the open.
  const auto release = [&] {
    if (writer >= 0) {
      EXPECT_EQ(::write(writer, "line\n", 5), 5);
    } else {
      ::close(::open(pipe_name.c_str(), O_WRONLY | O_NONBLOCK));
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    recio::reset_units();
    stop_calls.clear();
    ASSERT_EQ(recio::open_unit(kLog, file("log.txt")), recio::kOk);
    // Opening the pipe for reading and writing does not wait, and holds it open as a writer.
    writer = c.writer_open ? ::open(pipe_name.c_str(), O_RDWR) : -1;
    if (c.writer_open) {
      ASSERT_EQ(recio::open_unit(kRecords, pipe_name, for_reading), recio::kOk);
    }
    recio::set_stop_routine(recording_stop);

    std::atomic<bool> done{false};
    const pthread_t waiting = pthread_self();
    const pid_t waiting_tid = ::gettid();
    clockid_t waiting_clock{};
    ASSERT_EQ(pthread_getcpuclockid(waiting, &waiting_clock), 0);
    std::thread signaller([&] {
      // Fifty signals that found the operation asleep in its wait, or ten seconds of its
      // processor time, and it has not given up.
      const double from = work_bound::thread_seconds(waiting_clock);
      int asleep_signals = 0;
      while (!done && asleep_signals < 50 && work_bound::thread_seconds(waiting_clock) - from < 10.0) {
        if (work_bound::thread_asleep(waiting_tid) && !done) {
          ++asleep_signals;
          pthread_kill(waiting, SIGUSR1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      if (!done) release();
    });
    const int status = c.operation();
    done = true;
    signaller.join();
    if (writer >= 0) ::close(writer);

    EXPECT_EQ(status, c.status);
    EXPECT_EQ(stop_calls, std::vector<int>{SIGUSR1});
  }
  sigaction(SIGUSR1, &before, nullptr);
}

}  // namespace
