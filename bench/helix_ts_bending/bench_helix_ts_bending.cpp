// The helix element bending time-series analysis (HELIX_TS_BENDING) of the inner tensile
// armour of the riser of examples/flexible_pipe (wires 12 x 4 mm at 35 degrees) under a
// history of 10^6 steps: tension 1000 kN +- 300 kN and curvatures to 0.03 1/m about both axes
// in sums of sines of unrelated periods (the contacts of the riser hold over that range).
// The whole analysis is timed as the main program calls it, then the same work phase by
// phase: reading the time-series file, the response file (a solve and a record per step),
// the axial stress and available friction read back from it, the stick/slip kernel, and the
// result writer (listing table, 13 plot blocks and the series table twice, in
// "ts_bending_stress.dat" and the result interface file). Times are wall-clock seconds of
// one run, with the thread's processor time beside them.
//
// Checks, each failing the benchmark (exit 1):
// - the whole analysis returns 0 and its "ts_bending_stress.dat" holds the legend, the
//   heading and a row per step, byte for byte the file the phases write;
// - the axial stress and the available friction of every step lie on the straight lines of
//   the tension through the steps of the least and the largest tension (the riser's response
//   is linear while its contacts hold), to 1e-9 of their size;
// - no friction stress exceeds the capacity of a quarter turn from the neutral axis at its
//   step's friction, pi/2 R f / (A sin(alpha)), worked from the wire's data by hand.
//
// --self-check runs on 10^4 steps, then shows that the checks refuse a friction capacity
// 1 % short and an axial stress off its line by 1e-7 (make test runs it).
#include <time.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../analysed_example.hpp"
#include "direct_data_reads.hpp"
#include "bending/bending_analyses.hpp"
#include "bending/astress/helix_astress.hpp"
#include "bending/results/helix_bending_results.hpp"
#include "bending/helix_bending/helix_response_file.hpp"
#include "bending/helix_bending/helix_time_series_file.hpp"
#include "bending/kernels/helix_ts_kernel.hpp"
#include "data/bending/helix_ts_stress.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kLog = 16, kLayer = 5;
constexpr double kX2 = 0.006, kX3 = 0.002, kPosition = 1.2;
constexpr const char* kSeries = "bench_helix_ts_bending.ts";
// The wire, as flexible_pipe.csd gives it.
const double kAlpha = 35.0 * 3.141592653589793 / 180.0;
constexpr double kPitchRadius = 0.0989 + 0.004 / 2, kArea = 0.012 * 0.004;

// The riser of examples/flexible_pipe at 1000 kN.
bool build_riser() { return analysed_example("flexible_pipe", kLog, "bench_helix_ts_bending.log"); }

void write_series(int n) {
  std::FILE* f = std::fopen(kSeries, "w");
  std::fprintf(f, "** time, effective tension, curvature about the 2-axis and about the 3-axis\n");
  for (int i = 0; i < n; ++i) {
    const double t = 0.1 * i;
    std::fprintf(f, "%.1f %.6e %.6e %.6e\n", t,
                 1.0e6 + 2.0e5 * std::sin(t / 9.7) + 1.0e5 * std::sin(t / 1.31 + 1.0),
                 0.02 * std::sin(t / 11.3) + 0.01 * std::sin(t / 2.7 + 0.5),
                 0.015 * std::sin(t / 17.1 + 2.0) + 0.005 * std::sin(t / 3.9));
  }
  std::fprintf(f, "END\n");
  std::fclose(f);
}

double thread_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

struct Times {
  double wall = 0.0, cpu = 0.0;
};
template <class F>
Times timed(F f) {
  const auto w0 = std::chrono::steady_clock::now();
  const double c0 = thread_seconds();
  f();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count(),
          thread_seconds() - c0};
}

std::string file_bytes(const char* name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Check {
  bool ok = true;
  void fail(const std::string& what) {
    if (ok) std::printf("CHECK FAILED: %s\n", what.c_str());
    ok = false;
  }
};

// Values on the straight line of the tension through the steps of least and largest tension.
void check_line(const std::vector<double>& tension, const double* v, double tolerance,
                const char* what, Check& c) {
  size_t lo = 0, hi = 0;
  for (size_t i = 0; i < tension.size(); ++i) {
    if (tension[i] < tension[lo]) lo = i;
    if (tension[i] > tension[hi]) hi = i;
  }
  const double slope = (v[hi] - v[lo]) / (tension[hi] - tension[lo]);
  for (size_t i = 0; i < tension.size(); ++i) {
    const double line = v[lo] + slope * (tension[i] - tension[lo]);
    if (std::fabs(v[i] - line) > tolerance * std::fabs(line)) {
      c.fail(std::string(what) + " off the line of the tension at step " + std::to_string(i + 1));
      return;
    }
  }
}

// The checks of the series in HELIX_TS_STRESS; capacity_factor 1 for the wire's capacity.
void check_series(const HelixTimeSeries& s, double capacity_factor, Check& c) {
  const HelixTsStress& ts = HELIX_TS_STRESS;
  check_line(s.tension, ts.TSA.data(), 1e-9, "axial stress", c);
  check_line(s.tension, ts.TFRIC.data(), 1e-9, "available friction", c);
  for (int i = 1; i <= ts.N; ++i) {
    const double capacity = capacity_factor * 1.5707963267948966 * kPitchRadius * ts.TFRIC(i) /
                            (kArea * std::sin(kAlpha));
    if (std::fabs(ts.TSF(i)) > capacity * (1.0 + 1e-9)) {
      c.fail("friction stress above its capacity at step " + std::to_string(i));
      return;
    }
  }
}

// The analysis as the main program calls it, then phase by phase; false when a check misses.
bool bench(int n, bool report) {
  Check c;
  if (!build_riser()) {
    c.fail("the riser could not be read and solved");
    return false;
  }
  write_series(n);
  const std::string name = kSeries;
  RESULT_INTERFACE_UNIT = 61;
  recio::open_unit(61, "bench_interface.txt", {.status = recio::FileStatus::Replace});
  int status = -1;
  // The step as a run takes it: its read of the series file, then the analysis.
  const Times whole = timed([&] {
    DirectDataReads reads(kLog);
    Kept<HelixTimeSeries> series;
    READ_HELIX_TS_SERIES(name, reads, series);
    if (!reads.failed())
      HELIX_TS_BENDING(series.get(), 1.0e6, kX2, kX3, kPosition, kLayer, 1, CURVATURE_METHOD, kLog, status);
  });
  if (status != 0) c.fail("the analysis returned " + std::to_string(status));
  recio::close_unit(61);
  const std::string whole_table = file_bytes("ts_bending_stress.dat");

  HelixTimeSeries s;
  Times read, response, astress, kernel, writer;
  read = timed([&] {
    if (READ_HELIX_TIME_SERIES(name, s).status != TIME_SERIES_READ) c.fail("the series file");
  });
  HelixTsStressAllocation area(n);
  HelixTsStress& ts = HELIX_TS_STRESS;
  std::vector<double> contact(static_cast<size_t>(n));
  {
    HelixResponseFile file;
    response = timed([&] {
      if (!file.open(kLog) || file.write(1.0e6, n, s.tension.data(), kLog) != 0)
        c.fail("the response file");
    });
    astress = timed([&] {
      int ierr = 0;
      HELIX_ASTRESS(n, kX3, kLayer, 1, 2, ts.TSA.data(), ts.TSB1.data(), ts.TFRIC.data(),
                    contact.data(), HELIX_RESPONSE_UNIT, kLog, ierr);
      if (ierr != 0) c.fail("the axial stress");
    });
  }
  double hpos = kPosition;
  kernel = timed([&] {
    int ierr = 0;
    HELIX_TS_KERNEL(CURVATURE_METHOD, s.curv2.data(), s.curv3.data(), kX2, kX3, hpos, kLayer, 1, 1,
                    kLog, ierr);
    if (ierr != 0) c.fail("the kernel");
  });
  recio::open_unit(61, "bench_interface.txt", {.status = recio::FileStatus::Replace});
  recio::open_unit(49, "ts_bending_stress.plo", {.status = recio::FileStatus::Replace});
  recio::open_unit(52, "ts_bending_stress.dat", {.status = recio::FileStatus::Replace});
  writer = timed([&] {
    HELIX_BENDING_RESULTS(n, 49, 1, hpos, 1, s.curv2.data(), s.curv3.data(), s.time.data(),
                          s.tension.data(), kLog, 52, 61);
    for (int unit : {49, 52, 61}) recio::close_unit(unit);
  });
  if (file_bytes("ts_bending_stress.dat") != whole_table)
    c.fail("the phases' series table differs from the analysis'");
  int rows = 0;
  for (char ch : whole_table) rows += ch == '\n' ? 1 : 0;
  if (rows != 12 + n) c.fail("the series table has " + std::to_string(rows) + " lines");
  check_series(s, 1.0, c);
  if (report && c.ok) {
    const double parts = read.wall + response.wall + astress.wall + kernel.wall + writer.wall;
    std::printf("helix element bending time series, %d steps (wall s, share of the phases; processor s)\n", n);
    std::printf("  whole analysis     %7.2f          %7.2f\n", whole.wall, whole.cpu);
    const std::pair<const char*, Times> phases[] = {{"reading the file", read},
                                                    {"response file", response},
                                                    {"axial stress", astress},
                                                    {"kernel", kernel},
                                                    {"result writer", writer}};
    for (const auto& [label, t] : phases)
      std::printf("  %-18s %7.2f  %5.1f %%  %7.2f\n", label, t.wall, 100.0 * t.wall / parts, t.cpu);
  }
  for (const char* f : {kSeries, "ts_bending_stress.dat", "ts_bending_stress.plo", "bench_interface.txt"})
    std::filesystem::remove(f);
  return c.ok;
}

int self_check() {
  if (!bench(10000, false)) return 1;
  // The checks must refuse a capacity 1 % short and an axial stress 1e-7 off its line.
  build_riser();
  write_series(2000);
  HelixTimeSeries s;
  READ_HELIX_TIME_SERIES(kSeries, s);
  const int n = static_cast<int>(s.time.size());
  HelixTsStressAllocation area(n);
  HelixTsStress& ts = HELIX_TS_STRESS;
  std::vector<double> contact(static_cast<size_t>(n));
  {
    HelixResponseFile file;
    int ierr = 0;
    if (!file.open(kLog) || file.write(1.0e6, n, s.tension.data(), kLog) != 0) return 1;
    HELIX_ASTRESS(n, kX3, kLayer, 1, 2, ts.TSA.data(), ts.TSB1.data(), ts.TFRIC.data(),
                  contact.data(), HELIX_RESPONSE_UNIT, kLog, ierr);
    double hpos = kPosition;
    HELIX_TS_KERNEL(CURVATURE_METHOD, s.curv2.data(), s.curv3.data(), kX2, kX3, hpos, kLayer, 1, 1,
                    kLog, ierr);
  }
  std::filesystem::remove(kSeries);
  Check right, short_capacity, off_line;
  check_series(s, 1.0, right);
  std::printf("(expected:) ");
  check_series(s, 0.99, short_capacity);
  ts.TSA(n / 2) *= 1.0 + 1e-7;
  std::printf("(expected:) ");
  check_series(s, 1.0, off_line);
  if (!right.ok || short_capacity.ok || off_line.ok) {
    std::printf("CHECK FAILED: the self-check's checks did not refuse what they should\n");
    return 1;
  }
  std::printf("helix element bending time series: self-check passed\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--self-check") == 0) return self_check();
  return bench(1000000, true) ? 0 : 1;
}
