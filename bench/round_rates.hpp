#pragma once
// The timing of the benchmarks that report calls per second: five rounds, each of at least
// 0.2 s and 3 calls, and the rate of each round, sorted (the median is the third). The clock
// is the wall clock unless a benchmark asks for ThreadCpuClock.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

// The processor time of the calling thread as a clock: rates by it count the time the thread
// ran, not the time that other jobs of a shared machine took from it (rates per core).
struct ThreadCpuClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<ThreadCpuClock>;
  static constexpr bool is_steady = true;
  static time_point now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return time_point(duration(static_cast<rep>(t.tv_sec) * 1000000000 + t.tv_nsec));
  }
};

template <class Clock = std::chrono::steady_clock, class Call>
std::vector<double> round_rates(Call call) {
  std::vector<double> rates;
  for (int round = 0; round < 5; ++round) {
    int calls = 0;
    const auto start = Clock::now();
    double elapsed = 0.0;
    while (elapsed < 0.2 || calls < 3) {
      call();
      ++calls;
      elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    }
    rates.push_back(calls / elapsed);
  }
  std::sort(rates.begin(), rates.end());
  return rates;
}
