#pragma once
// Counts the stop checks that a computation makes: while a counter lives, a stop is
// requested before every check, so that each check calls the stop routine, which counts the
// call, requests the stop again and returns, as a routine that does not end the process does.
// Unit operations check too: a computation that reads or writes counts those checks as well.
#include <csignal>
#include <cstdint>

#include "platform/stop_request.hpp"

class StopCheckCounter {
 public:
  StopCheckCounter() {
    calls_ = 0;
    arm();
  }
  ~StopCheckCounter() { recio::reset_stop_request(); }
  StopCheckCounter(const StopCheckCounter&) = delete;
  StopCheckCounter& operator=(const StopCheckCounter&) = delete;

  // The checks since the counter was made.
  int64_t checks() const { return calls_; }

 private:
  static void arm() {
    recio::reset_stop_request();
    recio::set_stop_routine(count);
    recio::request_stop(SIGTERM);
  }
  static void count(int) {
    ++calls_;
    arm();
  }
  static inline int64_t calls_ = 0;
};
