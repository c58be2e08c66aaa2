// Counts random, narrow-band and growing-then-decaying series of 10^5, 10^6 and 10^7
// points with each cycle counting method, as the fatigue analysis does: turning points
// about the mean, then the rainflow method (or, for method 10, the ranges between mean
// up-crossings of the series itself). Prints the time per point at each length (median of
// five runs; a constant time per point shows linear growth) with the spread at 10^7, the
// points per second, the heap memory the count allocates and the fresh memory it touches.
//
// Every count is checked, and the program exits 1 when one is wrong: each run must give
// the cycles of the first run, and on the 10^5-point series the cycles of every method
// must equal, range by range, those of the literal step-by-step forms in
// tests/support/literal_rainflow.hpp.
//
// --self-check counts short series once, checks them the same way, and shows that the
// check fails when the reference is wrong (make test runs it).
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "../heap_accounting.hpp"
#include "../resident_memory.hpp"
#include "fatigue/kernels/cycle_counting.hpp"
#include "fatigue/sn/sn_damage.hpp"
#include "literal_rainflow.hpp"
#include "numerics/stats/descriptive_stats.hpp"
#include "numerics/stats/level_crossings.hpp"
#include "numerics/stats/rainflow.hpp"
#include "numerics/stats/turning_points.hpp"

namespace {

using Seq = std::vector<float>;

Seq random_series(size_t n) {
  std::mt19937 gen(1);
  std::normal_distribution<float> g(100.0f, 30.0f);
  Seq x(n);
  for (auto& v : x) v = g(gen);
  return x;
}

// Sum of 20 cosines with frequencies within 5 % of 1 rad/s, random phases, 0.1 s steps
// (about 63 samples per cycle): a slowly modulated oscillation.
Seq narrow_band_series(size_t n) {
  std::mt19937 gen(2);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  double w[20], phi[20];
  for (int k = 0; k < 20; ++k) {
    w[k] = 0.95 + 0.1 * u(gen);
    phi[k] = 6.283185307179586 * u(gen);
  }
  Seq x(n);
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
Seq growing_decaying_series(size_t n) {
  Seq x(n);
  const double half = double(n) / 2;
  for (size_t i = 0; i < n; ++i) {
    const double a = 1.0 + (i < n / 2 ? double(i) : double(n - i)) / half * 1000.0;
    x[i] = static_cast<float>(i % 2 ? a : -a);
  }
  return x;
}

struct Kind {
  const char* name;
  Seq (*make)(size_t);
};
const Kind kKinds[] = {{"random", random_series},
                       {"narrow-band", narrow_band_series},
                       {"grow-decay", growing_decaying_series}};
const int kMethods[] = {1, 2, 3, 10};

struct Run {
  double seconds;
  size_t heap_bytes;   // peak heap the count allocated
  size_t fresh_bytes;  // memory it touched for the first time (growth of the resident memory)
  Seq ranges;
};

// Turning points about the mean and the count, as one call of the fatigue analysis.
Run count(const Seq& x, int method) {
  const int n = static_cast<int>(x.size());
  Seq tp(x.size()), ranges(x.size());
  const size_t base = heap_now;
  heap_peak = heap_now;
  const size_t resident = resident_bytes();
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
  const size_t fresh = std::max(resident_bytes(), resident) - resident;
  ranges.resize(static_cast<size_t>(ncyc));
  return {std::chrono::duration<double>(t1 - t0).count(), heap_peak - base, fresh, std::move(ranges)};
}

// The same count by the literal forms.
Seq reference_count(const Seq& x, int method) {
  const int n = static_cast<int>(x.size());
  if (method == 10) {
    float sd, mean;
    MEAN_STDDEV_R(x.data(), n, sd, mean);
    return literal::upcrossing_ranges(x, mean);
  }
  const Seq tp = literal::turning_points_about(x, MEAN_R(x.data(), n));
  if (tp.size() <= 3) return {};
  if (method == 1) return literal::periodic(tp, true);
  if (method == 2) return literal::moving_start(tp);
  return literal::four_point(tp);
}

// Whether the counted ranges are the expected ones; prints the first difference when not.
bool same_cycles(const Seq& got, const Seq& want, const char* what) {
  if (got == want) return true;
  size_t k = 0;
  while (k < got.size() && k < want.size() && got[k] == want[k]) ++k;
  std::printf("CHECK FAILED: %s: %zu cycles, expected %zu", what, got.size(), want.size());
  if (k < got.size() && k < want.size()) std::printf("; cycle %zu has range %g, expected %g", k + 1, got[k], want[k]);
  std::printf("\n");
  return false;
}

std::string label(const Kind& kind, int method, size_t n) {
  return std::string(kind.name) + " method " + std::to_string(method) + " at " + std::to_string(n) + " points";
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The fatigue analysis's pass over one stress series (method 3, neither dead band nor
// truncation): the count with its preparation (standard deviation against the threshold,
// turning points about the mean, four-point rainflow), then the Miner sum of the ranges on
// a bi-linear curve: log10 a1 = 12.164, m1 = 3, the knee at 1.0E7 cycles, m2 = 5.
struct Curve {
  float a1 = std::pow(10.0f, 12.164f);
  float knee = std::pow(10.0f, (std::log10(a1) - 7.0f) / 3.0f);
  float table[6] = {a1, 3.0f, knee, a1 * std::pow(knee, 2.0f), 5.0f, 0.0f};
};
const Curve kCurve;

struct DamageRun {
  double seconds;
  size_t heap_bytes;
  size_t fresh_bytes;
  Seq ranges;
  float damage;
};

DamageRun count_and_damage(const Seq& series) {
  Seq x = series;  // the count may change its series; this one is changed only by a dead band
  Seq ranges(x.size());
  int n = static_cast<int>(x.size()), ncyc = 0;
  float duration = 0.0f, damage = 0.0f;
  const size_t base = heap_now;
  heap_peak = heap_now;
  const size_t resident = resident_bytes();
  const auto t0 = std::chrono::steady_clock::now();
  COUNT_CYCLES_METHOD(x.data(), n, 0.1f, 3, 0, 0, 0.0f, ncyc, ranges.data(), duration);
  SN_DAMAGE_SUM(SnCurve{0, 2, kCurve.table}, ncyc, ranges.data(), damage);
  const auto t1 = std::chrono::steady_clock::now();
  const size_t fresh = std::max(resident_bytes(), resident) - resident;
  ranges.resize(static_cast<size_t>(ncyc));
  return {std::chrono::duration<double>(t1 - t0).count(), heap_peak - base, fresh, std::move(ranges), damage};
}

// Miner's rule by the curve's definition: each range's cycles to failure 1.0E7 (S / knee)^-m
// of its side of the knee, summed in DOUBLE.
double reference_damage(const Seq& ranges) {
  double d = 0.0;
  for (const float s : ranges) d += std::pow(double(s) / kCurve.knee, s >= kCurve.knee ? 3.0 : 5.0) / 1.0e7;
  return d;
}

bool same_damage(float got, double want, const char* what) {
  if (std::abs(got - want) <= 1.0e-5 * std::abs(want)) return true;
  std::printf("CHECK FAILED: %s: damage %.9g, expected %.9g\n", what, double(got), want);
  return false;
}

// Short series counted once each and compared with the literal forms; then one reference
// with a changed range and one with a cycle too many must both be refused.
int self_check() {
  bool ok = true;
  for (const Kind& kind : kKinds) {
    for (const size_t n : {size_t(1000), size_t(10000)}) {
      const Seq x = kind.make(n);
      for (int method : kMethods) {
        ok = same_cycles(count(x, method).ranges, reference_count(x, method), label(kind, method, n).c_str()) && ok;
      }
    }
  }
  for (const Kind& kind : kKinds) {
    const Seq x = kind.make(10000);
    const DamageRun r = count_and_damage(x);
    const std::string what = std::string(kind.name) + " count and damage";
    ok = same_cycles(r.ranges, count(x, 3).ranges, what.c_str()) && ok;  // checked just above
    ok = same_damage(r.damage, reference_damage(r.ranges), what.c_str()) && ok;
  }
  const Seq x = random_series(2000);
  const Seq got = count(x, 3).ranges;
  Seq changed = reference_count(x, 3);
  Seq longer = changed;
  changed[changed.size() / 2] += 1.0f;
  longer.push_back(1.0f);
  std::printf("Three wrong references follow; the check must refuse them all:\n");
  const DamageRun r = count_and_damage(x);
  if (same_cycles(got, changed, "changed range") || same_cycles(got, longer, "one cycle more") ||
      same_damage(r.damage, reference_damage(r.ranges) * (1 + 1.0e-4), "damage 1.0E-4 off")) {
    std::printf("CHECK FAILED: a wrong reference was accepted\n");
    ok = false;
  }
  std::printf(ok ? "rainflow self-check passed\n" : "rainflow self-check FAILED\n");
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--self-check") == 0) return self_check();
  const size_t lengths[] = {100000, 1000000, 10000000};
  const int runs = 5;
  bool ok = true;
  std::printf("Cycle counting: turning points about the mean + method (10: up-crossing ranges)\n");
  std::printf("Median of %d runs; every count checked (literal forms at 10^5 points)\n", runs);
  std::printf("%-12s %6s %9s %10s %8s %8s   ns/point at 1e5 1e6 1e7   1e7 spread\n", "series",
              "method", "cycles", "points/s", "work MB", "new MB");
  double alone_ns[3] = {};  // method 3 at 10^7 points, per kind of series
  for (const Kind& kind : kKinds) {
    std::vector<Seq> series;
    for (size_t n : lengths) series.push_back(kind.make(n));
    for (int method : kMethods) {
      double ns[3];
      double fastest = 0, slowest = 0;
      Run first{};
      size_t fresh = 0;
      for (int k = 0; k < 3; ++k) {
        const Seq& x = series[static_cast<size_t>(k)];
        const std::string what = label(kind, method, x.size());
        std::vector<double> seconds;
        fresh = 0;
        for (int run = 0; run < runs; ++run) {
          Run r = count(x, method);
          seconds.push_back(r.seconds);
          fresh = std::max(fresh, r.fresh_bytes);
          if (run == 0) {
            first = std::move(r);
          } else {
            ok = same_cycles(r.ranges, first.ranges, (what + ", a later run").c_str()) && ok;
          }
        }
        if (k == 0) ok = same_cycles(first.ranges, reference_count(x, method), what.c_str()) && ok;
        ns[k] = median(seconds) / double(x.size()) * 1e9;
        fastest = *std::min_element(seconds.begin(), seconds.end()) / double(x.size()) * 1e9;
        slowest = *std::max_element(seconds.begin(), seconds.end()) / double(x.size()) * 1e9;
      }
      if (method == 3) alone_ns[&kind - kKinds] = ns[2];
      std::printf("%-12s %6d %9zu %10.3g %8.1f %8.1f   %6.2f %6.2f %6.2f   %5.2f-%.2f\n", kind.name,
                  method, first.ranges.size(), 1e9 / ns[2], double(first.heap_bytes) / 1048576.0,
                  double(fresh) / 1048576.0, ns[0], ns[1], ns[2], fastest, slowest);
    }
  }
  std::printf("\nCount and damage pass of the fatigue analysis (COUNT_CYCLES_METHOD, method 3, and\n"
              "SN_DAMAGE_SUM on a bi-linear curve); every count checked against the count above,\n"
              "every damage against Miner's rule in DOUBLE\n");
  std::printf("%-12s %9s %10s %8s %8s   ns/point at 1e5 1e6 1e7   1e7 spread   / count alone\n",
              "series", "cycles", "points/s", "work MB", "new MB");
  for (const Kind& kind : kKinds) {
    double ns[3];
    double fastest = 0, slowest = 0;
    DamageRun first{};
    size_t fresh = 0;
    for (int k = 0; k < 3; ++k) {
      const Seq x = kind.make(lengths[k]);
      const std::string what = std::string(kind.name) + " count and damage at " + std::to_string(x.size());
      std::vector<double> seconds;
      fresh = 0;
      for (int run = 0; run < runs; ++run) {
        DamageRun r = count_and_damage(x);
        seconds.push_back(r.seconds);
        fresh = std::max(fresh, r.fresh_bytes);
        if (run == 0) first = std::move(r);
      }
      ok = same_cycles(first.ranges, count(x, 3).ranges, what.c_str()) && ok;
      ok = same_damage(first.damage, reference_damage(first.ranges), what.c_str()) && ok;
      ns[k] = median(seconds) / double(x.size()) * 1e9;
      fastest = *std::min_element(seconds.begin(), seconds.end()) / double(x.size()) * 1e9;
      slowest = *std::max_element(seconds.begin(), seconds.end()) / double(x.size()) * 1e9;
    }
    std::printf("%-12s %9zu %10.3g %8.1f %8.1f   %6.2f %6.2f %6.2f   %5.2f-%.2f   %5.2f\n", kind.name,
                first.ranges.size(), 1e9 / ns[2], double(first.heap_bytes) / 1048576.0,
                double(fresh) / 1048576.0, ns[0], ns[1], ns[2], fastest, slowest,
                ns[2] / alone_ns[&kind - kKinds]);
  }
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  std::printf("Peak resident memory of the whole run (series included): %.0f MB\n",
              double(usage.ru_maxrss) / 1024.0);
  if (!ok) std::printf("rainflow: CHECK FAILED\n");
  return ok ? 0 : 1;
}
