// Counts random, narrow-band and growing-then-decaying series of 10^5, 10^6 and 10^7
// points with each cycle counting method, as the fatigue analysis does: turning points
// about the mean, then the rainflow method (or, for method 10, the ranges between mean
// up-crossings of the series itself). Prints the time, the points per second, the peak
// heap memory the count itself takes, and the time per point at each length (linear
// growth shows as a constant time per point).
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "numerics/stats/descriptive_stats.hpp"
#include "numerics/stats/level_crossings.hpp"
#include "numerics/stats/rainflow.hpp"
#include "numerics/stats/turning_points.hpp"

// Heap accounting: current and peak bytes obtained through operator new.
namespace {
size_t heap_now = 0;
size_t heap_peak = 0;
}  // namespace

void* operator new(size_t size) {
  void* p = std::malloc(size);
  if (!p) throw std::bad_alloc();
  heap_now += malloc_usable_size(p);
  if (heap_now > heap_peak) heap_peak = heap_now;
  return p;
}
void* operator new[](size_t size) { return operator new(size); }
void operator delete(void* p) noexcept {
  if (!p) return;
  heap_now -= malloc_usable_size(p);
  std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, size_t) noexcept { operator delete(p); }
void operator delete[](void* p, size_t) noexcept { operator delete(p); }

namespace {

std::vector<float> random_series(size_t n) {
  std::mt19937 gen(1);
  std::normal_distribution<float> g(100.0f, 30.0f);
  std::vector<float> x(n);
  for (auto& v : x) v = g(gen);
  return x;
}

// Sum of 20 cosines with frequencies within 5 % of 1 rad/s, random phases, 0.1 s steps
// (about 63 samples per cycle): a slowly modulated oscillation.
std::vector<float> narrow_band_series(size_t n) {
  std::mt19937 gen(2);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  double w[20], phi[20];
  for (int k = 0; k < 20; ++k) {
    w[k] = 0.95 + 0.1 * u(gen);
    phi[k] = 6.283185307179586 * u(gen);
  }
  std::vector<float> x(n);
  for (size_t i = 0; i < n; ++i) {
    const double t = 0.1 * double(i);
    double s = 0.0;
    for (int k = 0; k < 20; ++k) s += std::cos(w[k] * t + phi[k]);
    x[i] = static_cast<float>(50.0 + 10.0 * s);
  }
  return x;
}

// Amplitude growing to the middle and decaying after: the residue of the first pass is as
// long as the series, the worst case for a scan that restarts after every cycle.
std::vector<float> growing_decaying_series(size_t n) {
  std::vector<float> x(n);
  const double half = double(n) / 2;
  for (size_t i = 0; i < n; ++i) {
    const double a = 1.0 + (i < n / 2 ? double(i) : double(n - i)) / half * 1000.0;
    x[i] = static_cast<float>(i % 2 ? a : -a);
  }
  return x;
}

struct Result {
  double seconds;
  int cycles;
  size_t peak_bytes;
};

// Turning points about the mean and the count, as one call of the fatigue analysis.
Result count(const std::vector<float>& x, int method) {
  const int n = static_cast<int>(x.size());
  std::vector<float> tp(x.size()), ranges(x.size());
  const size_t base = heap_now;
  heap_peak = heap_now;
  const auto t0 = std::chrono::steady_clock::now();
  int ncyc = 0;
  if (method == 10) {
    float sd, mean;
    MEAN_STDDEV_R(x.data(), n, sd, mean);
    UPCROSSING_RANGES(x.data(), n, mean, ncyc, ranges.data());
  } else {
    int ntp = 0;
    TURNING_POINTS_ABOUT_MEAN(x.data(), n, tp.data(), ntp);
    CYCLE_COUNT_METHOD(method, tp.data(), ntp, ranges.data(), ncyc);
  }
  const auto t1 = std::chrono::steady_clock::now();
  return {std::chrono::duration<double>(t1 - t0).count(), ncyc, heap_peak - base};
}

// Best of three runs.
Result best_count(const std::vector<float>& x, int method) {
  Result best = count(x, method);
  for (int run = 0; run < 2; ++run) {
    const Result r = count(x, method);
    if (r.seconds < best.seconds) best = r;
  }
  return best;
}

}  // namespace

int main() {
  const size_t lengths[] = {100000, 1000000, 10000000};
  const int methods[] = {1, 2, 3, 10};
  struct Kind {
    const char* name;
    std::vector<float> (*make)(size_t);
  };
  const Kind kinds[] = {{"random", random_series},
                        {"narrow-band", narrow_band_series},
                        {"grow-decay", growing_decaying_series}};
  std::printf("Cycle counting: turning points about the mean + method (10: up-crossing ranges)\n");
  std::printf("%-12s %6s %10s %9s %12s %10s %10s   ns/point at 1e5 1e6 1e7\n", "series",
              "method", "points", "cycles", "points/s", "seconds", "work MB");
  for (const Kind& kind : kinds) {
    std::vector<std::vector<float>> series;
    for (size_t n : lengths) series.push_back(kind.make(n));
    for (int method : methods) {
      double ns[3];
      Result last{};
      for (int k = 0; k < 3; ++k) {
        last = best_count(series[static_cast<size_t>(k)], method);
        ns[k] = last.seconds / double(lengths[k]) * 1e9;
      }
      std::printf("%-12s %6d %10zu %9d %12.3g %10.4f %10.1f   %6.2f %6.2f %6.2f\n", kind.name,
                  method, lengths[2], last.cycles, double(lengths[2]) / last.seconds,
                  last.seconds, double(last.peak_bytes) / 1048576.0, ns[0], ns[1], ns[2]);
    }
  }
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  std::printf("Peak resident memory of the whole run (series included): %.0f MB\n",
              double(usage.ru_maxrss) / 1024.0);
  return 0;
}
