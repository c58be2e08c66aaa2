// The extreme response analysis over 100 conditions of 10^5 time steps, 4 load cases each,
// statistical method, with the load combination of every case: the reader, the checks of
// every condition, the summary and the two further passes over the conditions.
//
// The run writes the global response files (a fixed seed), reads the extreme data and the
// quarter-circle capacity curve (utilisation sqrt((T/1000)^2 + (k/0.2)^2)), runs the
// analysis and prints its time, that of the reader, the largest relative error of the
// deterministic extremes and the peak memory of the process. Every deterministic extreme of the block "EXTREME ANALYSIS" must
// equal the largest closed-form utilisation of its case's series, computed while the files
// were written, and every statistical extreme must have been estimated and lie within 30 %
// of it (the sample maximum is one draw of the extreme); otherwise the run prints "CHECK FAILED" and exits 1. Its files are removed at the end.
//
// --self-check does all this on 4 conditions of 3000 steps, then spoils one curvature value
// of one condition's file and shows that the run refuses the result (make test runs it).
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "capacity/capacity_analyses.hpp"
#include "data/reset_run_state.hpp"
#include "framework/settings/interface_units.hpp"
#include "capacity_step_reads.hpp"
#include "global_response_files.hpp"
#include "platform/units.hpp"

namespace {

struct Size {
  int conditions;
  int steps;
  int cases;
};
constexpr Size kFull = {100, 100000, 4};
constexpr Size kSmall = {4, 3000, 2};

constexpr int kListing = 16;
constexpr int kInterface = 61;
const char* const kInterfaceFile = "bench_extreme_interface.txt";

std::string condition_name(int j) { return "bench_condition_" + std::to_string(j); }

double circle(double t, double k) { return std::hypot(t / 1000.0, k / 0.2); }

// Writes the conditions: per case a y- and z-curvature of random peaks (Weibull, a seed per
// condition) and a tension (kN) about a mean of its own; returns the largest closed-form
// utilisation of each case, condition after condition.
std::vector<double> write_conditions(const Size& size) {
  std::vector<double> expected;
  for (int j = 1; j <= size.conditions; ++j) {
    SeededUniform u(static_cast<uint32_t>(1000 + j));
    GlobalResponse r;
    r.identifiers = {"time"};
    r.series = {time_axis(static_cast<size_t>(size.steps), 0.1f)};
    for (int i = 1; i <= size.cases; ++i) {
      const std::string node = "node" + std::to_string(i);
      std::vector<float> ky(static_cast<size_t>(size.steps)), kz(ky.size()), te(ky.size());
      double largest = 0.0;
      for (size_t k = 0; k < ky.size(); ++k) {
        const double phase = 0.05 * static_cast<double>(k);
        const double size_k = k % 2 == 1 ? weibull_draw(u, 0.02, 0.03, 1.6) : 0.005;
        ky[k] = static_cast<float>(size_k * std::cos(phase));
        kz[k] = static_cast<float>(size_k * std::sin(phase));
        te[k] = static_cast<float>(0.1 * i + 0.05 * std::sin(0.01 * static_cast<double>(k)));
        // As the analysis forms them: the curvature in single precision, tension times 1000.
        const float kres = std::sqrt(ky[k] * ky[k] + kz[k] * kz[k]);
        largest = std::max(largest, circle(static_cast<double>(te[k] * 1000.0f), kres));
      }
      r.identifiers.insert(r.identifiers.end(), {"ky_" + node, "kz_" + node, "te_" + node});
      r.series.insert(r.series.end(), {ky, kz, te});
      expected.push_back(largest);
    }
    write_global_response(condition_name(j), r);
  }
  return expected;
}

void write_data(const Size& size) {
  std::ofstream curve("bench_capacity.dat");
  curve << "11\n2\n0.5 1.0\n0 0 0.1 0.2\n100 100 0.09797959 0.19899749\n"
           "200 200 0.091651514 0.19595918\n300 300 0.08 0.19078784\n400 400 0.06 0.18330303\n"
           "500 500 0 0.17320508\n600 600 0 0.16\n700 700 0 0.14282857\n800 800 0 0.12\n"
           "900 900 0 0.087177979\n1000 1000 0 0\n";
  std::ofstream data("bench_extreme.dat");
  data << "TENSION CONVERSION FACTOR\n1000.0\nSTATISTICAL EXTREME RESPONSE ESTIMATION\n"
       << 0.1 * (size.steps - 1) << " 0.57\nEXTREME LOAD CASES\n";
  for (int i = 1; i <= size.cases; ++i)
    data << "ky_node" << i << "\nkz_node" << i << "\nte_node" << i << "\n";
  data << "END EXTREME LOAD CASES\nEXTREME CONDITIONS\n";
  for (int j = 1; j <= size.conditions; ++j) data << condition_name(j) << "\n";
  data << "END EXTREME CONDITIONS\nCROSS SECTION CAPACITY CURVE\nbench_capacity.dat\nEND\n";
}

void remove_files(const Size& size) {
  for (int j = 1; j <= size.conditions; ++j) {
    std::filesystem::remove(condition_name(j) + ".key");
    std::filesystem::remove(condition_name(j) + ".ts");
  }
  for (const char* name : {"bench_capacity.dat", "bench_extreme.dat", "bench_extreme.log",
                           kInterfaceFile, "extreme_loading.plo"})
    std::filesystem::remove(name);
}

// Multiplies the y-curvature of case 1 at the middle step of condition 1 by ten.
void spoil(const Size& size) {
  std::fstream ts(condition_name(1) + ".ts", std::ios::in | std::ios::out | std::ios::binary);
  const std::streamoff at = 4LL * size.steps * 2 + 4LL * (size.steps / 2 + 1);
  float v = 0;
  ts.seekg(at);
  ts.read(reinterpret_cast<char*>(&v), 4);
  v = v * 10.0f + 0.1f;
  ts.seekp(at);
  ts.write(reinterpret_cast<const char*>(&v), 4);
}

struct Result {
  double condition = 0, udet = 0, ustat = 0;
  int icase = 0, iecode = 0;
};

// The rows of the block "EXTREME ANALYSIS".
std::vector<Result> read_block() {
  std::ifstream in(kInterfaceFile);
  std::vector<Result> rows;
  std::string line;
  while (std::getline(in, line) && line != " EXTREME ANALYSIS") {
  }
  for (int skip = 0; skip < 3 && std::getline(in, line); ++skip) {
  }
  while (std::getline(in, line) && !line.starts_with(" **") && !line.starts_with(" QUELTA")) {
    std::istringstream row(line);
    Result r;
    row >> r.condition >> r.icase >> r.udet >> r.ustat >> r.iecode;
    rows.push_back(r);
  }
  return rows;
}

// One run: 0 when every extreme is right.
int run(const Size& size, const std::vector<double>& expected, bool quiet) {
  using Clock = std::chrono::steady_clock;
  reset_run_state();
  recio::open_unit(kListing, "bench_extreme.log", {.status = recio::FileStatus::Replace});
  recio::open_unit(kInterface, kInterfaceFile, {.status = recio::FileStatus::Replace});
  RESULT_INTERFACE_UNIT = kInterface;
  const auto start = Clock::now();
  // The step's read as a run makes it: the data file, then the key files, then the step that
  // takes what was read.
  DirectDataReads reads(kListing);
  int status = read_extreme_step(DataFile{"bench_extreme.dat", 1}, reads, kListing);
  const auto read = Clock::now();
  if (status == 0) EXTREME_ANALYSIS(kListing, 6, status);
  const auto done = Clock::now();
  recio::close_all_units();
  if (status != 0) {
    std::printf("CHECK FAILED: the analysis returned status %d (see bench_extreme.log)\n", status);
    return 1;
  }
  const std::vector<Result> rows = read_block();
  if (rows.size() != expected.size()) {
    std::printf("CHECK FAILED: %zu results, expected %zu\n", rows.size(), expected.size());
    return 1;
  }
  double worst = 0.0;
  for (size_t n = 0; n < rows.size(); ++n) {
    const Result& r = rows[n];
    const double error = std::fabs(r.udet - expected[n]) / expected[n];
    worst = std::max(worst, error);
    if (error > 1.0e-5 || r.iecode != 0 || std::fabs(r.ustat / r.udet - 1.0) > 0.3) {
      if (!quiet)
        std::printf("CHECK FAILED: condition %g case %d: deterministic %.7g (expected %.7g), "
                    "statistical %.7g, code %d\n",
                    r.condition, r.icase, r.udet, expected[n], r.ustat, r.iecode);
      return 1;
    }
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  if (!quiet)
    std::printf("extreme analysis, %d conditions x %d load cases x %d steps, statistical: "
                "analysis %.2f s, reader %.3f s, largest relative error %.2g, peak memory %.0f MB\n",
                size.conditions, size.cases, size.steps,
                std::chrono::duration<double>(done - read).count(),
                std::chrono::duration<double>(read - start).count(), worst,
                static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}

int self_check() {
  const std::vector<double> expected = write_conditions(kSmall);
  write_data(kSmall);
  int failed = run(kSmall, expected, false);
  if (failed == 0) {
    spoil(kSmall);
    if (run(kSmall, expected, true) == 0) {
      std::printf("CHECK FAILED: a spoiled condition passed\n");
      failed = 1;
    }
  }
  remove_files(kSmall);
  if (failed == 0) std::printf("extreme analysis self-check passed\n");
  return failed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--self-check") return self_check();
  const std::vector<double> expected = write_conditions(kFull);
  write_data(kFull);
  const int failed = run(kFull, expected, false);
  remove_files(kFull);
  return failed;
}
