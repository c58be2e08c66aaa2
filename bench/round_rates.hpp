#pragma once
// The timing of the benchmarks that report calls per second: five rounds, each of at least
// 0.2 s and 3 calls, and the rate of each round, sorted (the median is the third).
#include <algorithm>
#include <chrono>
#include <vector>

template <class Call>
std::vector<double> round_rates(Call call) {
  std::vector<double> rates;
  for (int round = 0; round < 5; ++round) {
    int calls = 0;
    const auto start = std::chrono::steady_clock::now();
    double elapsed = 0.0;
    while (elapsed < 0.2 || calls < 3) {
      call();
      ++calls;
      elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    rates.push_back(calls / elapsed);
  }
  std::sort(rates.begin(), rates.end());
  return rates;
}
