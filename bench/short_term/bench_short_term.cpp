// The short-term helix fatigue analysis (HELIX_FATIGUE) of one condition, run in process as
// the main program runs it: the cross section read and solved, the SN library and the
// fatigue data read, then the timed analysis over a global response file written here.
// Scenarios:
// - B1: the example riser's outer tensile armour, solved axi-symmetric response, a 3-hour
//   series at 0.1 s (108000 steps), 3 load cases of their own series, 16 helix positions,
//   8 hot-spots (384 results), 100 fixed classes up to 400 MPa; run twice, the second time
//   as a later condition of a run (the analysis keeps its series storage between conditions);
// - B2: B1 with the response interpolated over 50 solved tensions, and with the tabulated
//   response (50 tensions; no working file);
// - B3: a cylinder layer (cheap mechanics, interpolated response) with 8 hot-spots under a
//   harmonic curvature of 10^4, 10^5, 10^6 and 4 x 10^6 steps, and under an adversarial
//   series for rainflow counting (an amplitude that grows to the middle and decays after,
//   alternating every step) of 10^5 and 10^6 steps.
// Each run prints the wall-clock and processor time of the analysis (its user and system
// parts and the page faults apart: the system's part is mostly the first touch of fresh
// memory, whose cost the host decides), per result and per result and time step, the peak
// heap the analysis allocates per time step and the memory it touches for the first time per
// time step (a later analysis of the process reuses what an earlier one touched).
//
// Checks, each against values worked out here, not by the routines under test: B3's damage
// of every hot-spot is Miner's sum of the cycles by hand (harmonic: whole cycles of the range
// of the beam formula E R cos(a) times the curvature range; adversarial: the cycles of the
// literal step-by-step rainflow count of that stress, at 10^5 steps; at 10^6 finite and above
// 0), within 1e-4; B1's three responses
// (solved, interpolated, tabulated) give damages within 2 % of each other for every result,
// each finite and above 0; a rerun of B1 writes the same damage and distribution files, byte
// for byte. A failed check prints "CHECK FAILED" and exits 1. The files are removed at the
// end.
//
// --self-check runs every scenario on small sizes, then shows that the check refuses a
// reference 1e-3 off (make test runs it).
// --cylinder <steps> runs the harmonic B3 of that many steps alone, the first analysis of the
// process, checked as above, and prints one line: ns a result and step (processor time),
// the user and system seconds and the page faults of the analysis, the bytes of fresh memory
// it touched a step (the growth of the resident memory: what the host charges for, whatever
// it charges), and, where the platform chooses the page size of its large blocks, the choice
// (1 huge pages, 0 pages of 4 KiB; -1 where the program has no such choice) with the costs it
// measured for it, us per 4 KiB in small and in huge pages (bench/run.sh runs it against the
// benchmark built at an earlier commit). Checked from 10^6 steps on: the fresh memory a step,
// at most kCylinderFreshBytes (the analysis holds a few series of the window, not an array a
// result).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../heap_accounting.hpp"
#include "../resident_memory.hpp"
#if __has_include("platform/huge_page_choice.hpp")
#include "platform/huge_page_choice.hpp"
#define BENCH_PAGE_SIZE_CHOICE 1
#endif
#include "axisym/axisym_analyses.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/reset_run_state.hpp"
#include "fatigue/fatigue_analyses.hpp"
#if __has_include("main/kept_reads.hpp")
#include "direct_data_reads.hpp"
#include "fatigue/input/fatigue_data_read.hpp"
#endif
#include "file_text.hpp"
#include "global_response_files.hpp"
#include "literal_rainflow.hpp"
#include "model/model_readers.hpp"
#include "numerics/stats/descriptive_stats.hpp"
#include "platform/units.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kInput = 12;
constexpr int kListing = 16;
constexpr int kScreen = 17;
constexpr double kYear = 31536000.0;
const char* const kGeneric = "bench_condition";

// What one analysis took.
struct Timing {
  double seconds = 0.0;
  double cpu_seconds = 0.0;  // user and system time of the process
  double user_seconds = 0.0, system_seconds = 0.0;  // its two parts
  long faults = 0;        // page faults (minor and major) of the process
  size_t heap_bytes = 0;  // peak heap allocated during the analysis
  size_t fresh_bytes = 0;  // memory touched for the first time (peak resident growth)
  bool ok = false;
};

// Reads the model, solves it, reads the library and the fatigue data (files written before);
// false with a message when any of them fails.
bool set_up(const char* model, const char* library, const std::string& fatigue_data) {
  reset_run_state();
  write_file("bench.csd", model);
  write_file("bench.lib", library);
  write_file("bench.fat", fatigue_data);
  recio::close_unit(kListing);
  recio::close_unit(kScreen);
  if (recio::open_unit(kListing, "bench_short_term.log", {.status = recio::FileStatus::Replace}) != 0 ||
      recio::open_unit(kScreen, "bench_short_term.screen", {.status = recio::FileStatus::Replace}) != 0)
    return false;
  std::string csd = "bench.csd", lib = "bench.lib", fat = "bench.fat";
  int status = 99;
  int input_unit = kInput;
  READ_CROSS_SECTION(input_unit, kListing, csd, 1, -1, status);
  if (status != 0) return false;
  double t = 0.0, m = 0.0;
  int bc[3] = {0, 0, 0};
  RIZODO3(1, t, m, bc, 0, 0, -1, status, kListing);
  if (status < 0) return false;
  READ_SN_LIBRARY(kInput, kListing, 1, lib, 0, status);
  if (status != 0) return false;
  READ_FATIGUE_INPUT(kInput, kListing, 1, fat, kScreen, status);
  return status == 0;
}

double seconds_of(const timeval& t) {
  return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
}

Timing analyse() {
  std::string generic = kGeneric, output = kGeneric;
  int status = 99;
  Timing t;
#if __has_include("main/kept_reads.hpp")
  // The key file read first, as a run reads it before its analyses.
  DirectDataReads reads(kListing);
  FatigueDataRead data;
  data.data = FATIGUE_INPUT_DATA;
  Kept<ConditionKeys> keys;
  READ_GLOBAL_RESPONSE_KEYS(generic, &data, reads, keys);
#endif
  const size_t base = heap_now;
  heap_peak = heap_now;
  rusage u0{}, u1{};
  reset_peak_resident();
  const size_t resident = resident_bytes();
  getrusage(RUSAGE_SELF, &u0);
  const auto t0 = Clock::now();
#if __has_include("main/kept_reads.hpp")
  if (!reads.failed()) HELIX_FATIGUE(generic, output, kListing, status, keys.get()->find(generic));
#else
  HELIX_FATIGUE(generic, output, kListing, status);
#endif
  const auto t1 = Clock::now();
  getrusage(RUSAGE_SELF, &u1);
  t.fresh_bytes = std::max(peak_resident_bytes(), resident) - resident;
  recio::flush_unit(kListing);
  t.seconds = std::chrono::duration<double>(t1 - t0).count();
  t.user_seconds = seconds_of(u1.ru_utime) - seconds_of(u0.ru_utime);
  t.system_seconds = seconds_of(u1.ru_stime) - seconds_of(u0.ru_stime);
  t.cpu_seconds = t.user_seconds + t.system_seconds;
  t.faults = (u1.ru_minflt + u1.ru_majflt) - (u0.ru_minflt + u0.ru_majflt);
  t.heap_bytes = heap_peak - base;
  t.ok = status == 0;
  return t;
}

// The damage rates of the results, in result order, from the damage file.
std::vector<double> damage_rates() {
  std::vector<double> rates;
  const std::vector<std::string> lines = text_lines(file_text(std::string(kGeneric) + ".sfd"));
  for (size_t k = 2; k < lines.size(); k += 2) rates.push_back(std::atof(lines[k].c_str()));
  return rates;
}

void remove_files() {
  for (const char* ending : {".key", ".ts", ".sfd", "_cycles.dis", "_fatigue_life.lis"})
    fs::remove(std::string(kGeneric) + ending);
  for (const char* name : {"bench.csd", "bench.lib", "bench.fat", "bench_short_term.log",
                           "bench_short_term.screen", "axisymmetrical_response.dat"})
    fs::remove(name);
}

bool near_rel(double a, double b, double tol) {
  return std::fabs(a - b) <= tol * std::max(std::fabs(a), std::fabs(b));
}

void report(const char* what, int n, int nres, const Timing& t) {
  // Per result and per result and step from the processor time, which a busy machine
  // stretches less than the wall-clock time.
  std::printf("  %-40s %8d steps %7.3f s (cpu %7.3f s: user %6.3f, system %6.3f; %6ld page"
              " faults) %8.3f ms/result %6.2f ns/(result step) heap %5.1f B/step, fresh %5.1f B/step\n",
              what, n, t.seconds, t.cpu_seconds, t.user_seconds, t.system_seconds, t.faults,
              1e3 * t.cpu_seconds / nres, 1e9 * t.cpu_seconds / nres / n,
              static_cast<double>(t.heap_bytes) / n, static_cast<double>(t.fresh_bytes) / n);
}

// ---- B1 and B2: the riser ---------------------------------------------------------------

// The example riser's outer tensile armour, 8 hot-spots over the wire's section.
std::string riser_fatigue_data(const std::string& response) {
  return "FATIGUE ANALYSIS HELIX ELEMENT\n7 Tensile armour wire 12x4\nArmour wire seawater CP\n1.15\n"
         "HELIX MODEL\n2\nHELIX ELEMENT POSITIONS\n16\n"
         "HOTSPOT SPECIFICATION\nGENERAL\n8\n0.006 0.002\n-0.006 0.002\n0.006 -0.002\n"
         "-0.006 -0.002\n0.0 0.002\n0.0 -0.002\n0.006 0.0\n-0.006 0.0\n"
         "STRESS CONVERSION FACTOR\n1.0E-6\nTHICKNESS REFERENCE CONVERSION FACTOR\n0.001\n"
         "CYCLE DISTRIBUTION\n100 400.0\n" +
         response +
         "FATIGUE LOAD CASES\nky1\nkz1\nte1\nky2\nkz2\nte2\nky3\nkz3\nte3\n"
         "END FATIGUE LOAD CASES\nEND\n";
}

// Three sea states: curvatures of 0.005 to 0.015 1/m, tensions of 600 to 1000 kN.
void write_riser_response(int n) {
  GlobalResponse r;
  r.identifiers = {"time"};
  r.series = {time_axis(static_cast<size_t>(n), 0.1f)};
  for (int c = 1; c <= 3; ++c) {
    const uint32_t seed = 100u * static_cast<uint32_t>(c);
    for (const char* id : {"ky", "kz", "te"}) r.identifiers.push_back(id + std::to_string(c));
    r.series.push_back(irregular_series(seed + 1, static_cast<size_t>(n), 0.1, 0.0, 0.01 * c, 6.0, 14.0));
    r.series.push_back(irregular_series(seed + 2, static_cast<size_t>(n), 0.1, 0.0, 0.004 * c, 5.0, 12.0));
    r.series.push_back(
        irregular_series(seed + 3, static_cast<size_t>(n), 0.1, 6.0e5 + 2.0e5 * (c - 1), 1.0e5 * c));
  }
  write_global_response(kGeneric, r);
}

bool riser(const std::string& model, const char* library, int n, bool quiet) {
  const int nres = 3 * 16 * 8;
  write_riser_response(n);
  struct Variant {
    const char* name;
    std::string response;
  } variants[] = {
      {"B1 solved response", ""},
      {"B2 interpolated response (50 tensions)",
       "AXIS-SYMMETRICAL RESPONSE INTERPOLATION\n50\n"},
      {"B2 tabulated response (50 tensions)",
       "AXIS-SYMMETRICAL RESPONSE TABULATION\n0.0 2.0E6 50\n"}};
  std::vector<std::vector<double>> rates;
  std::string first_sfd, first_dis;
  bool ok = true;
  for (const Variant& v : variants) {
    if (!set_up(model.c_str(), library, riser_fatigue_data(v.response))) {
      std::printf("CHECK FAILED: %s: the model, library or fatigue data were refused\n", v.name);
      return false;
    }
    const Timing t = analyse();
    if (!t.ok) {
      std::printf("CHECK FAILED: %s: the analysis failed (see bench_short_term.log)\n", v.name);
      return false;
    }
    if (!quiet) report(v.name, n, nres, t);
    rates.push_back(damage_rates());
    if (rates.back().size() != static_cast<size_t>(nres)) {
      std::printf("CHECK FAILED: %s: %zu results in the damage file\n", v.name, rates.back().size());
      return false;
    }
    if (first_sfd.empty()) {
      first_sfd = file_text(std::string(kGeneric) + ".sfd");
      first_dis = file_text(std::string(kGeneric) + "_cycles.dis");
      // The rerun of the same analysis: a later condition of a run, which finds the series
      // storage of the one before.
      const bool again = set_up(model.c_str(), library, riser_fatigue_data(v.response));
      const Timing rerun = again ? analyse() : Timing{};
      if (rerun.ok && !quiet) report("B1 again, as the next condition", n, nres, rerun);
      if (!rerun.ok || file_text(std::string(kGeneric) + ".sfd") != first_sfd ||
          file_text(std::string(kGeneric) + "_cycles.dis") != first_dis) {
        std::printf("CHECK FAILED: %s: a rerun wrote other damage or distribution files\n", v.name);
        ok = false;
      }
    }
  }
  for (size_t j = 0; j < static_cast<size_t>(nres); ++j) {
    for (size_t v = 0; v < rates.size(); ++v) {
      if (!(rates[v][j] > 0.0) || !std::isfinite(rates[v][j])) {
        std::printf("CHECK FAILED: %s result %zu: damage rate %g\n", variants[v].name, j + 1,
                    rates[v][j]);
        return false;
      }
      if (!near_rel(rates[v][j], rates[0][j], 0.02)) {
        std::printf("CHECK FAILED: %s result %zu: damage rate %.6g, solved response %.6g\n",
                    variants[v].name, j + 1, rates[v][j], rates[0][j]);
        ok = false;
      }
    }
  }
  return ok;
}

// ---- B3: the cylinder -------------------------------------------------------------------

// One thick cylinder (outer radius 0.11, E 3.0e8) and the curve "wire-air": N = 10^12.164
// S^-3 down to 10^7 cycles, then m = 5.
const char* const kCylinderModel = "THICK CYLINDER LAYER\nLiner\n0.1 0.01 3.0e8 0.45\n0 0\nEND\n";
const char* const kCylinderLibrary = "FATIGUE CAPACITY DATA\nwire-air\n12.164 3.0 1.0E7 5.0\n0 0\nEND\n";
const char* const kCylinderData =
    "FATIGUE ANALYSIS CYLINDER\n1\nwire-air\n1.2\nSTRESS CONVERSION FACTOR\n1.0E-6\n"
    "AXIS-SYMMETRICAL RESPONSE INTERPOLATION\n50\n"
    "FATIGUE LOAD CASES\nZERO\nkz\nZERO\nEND FATIGUE LOAD CASES\nEND\n";
constexpr double kSf = 1.2;
constexpr double kModulus = 3.0e8, kRadius = 0.11;

double wire_air_cycles(double s) {
  const double a1 = std::pow(10.0, 12.164);
  const double knee = std::cbrt(a1 / 1.0e7);
  return s >= knee ? a1 * std::pow(s, -3.0) : 1.0e7 * std::pow(knee / s, 5.0);
}

// Miner's damage rate of the ranges (MPa, without the SCF) over the duration.
double miner_rate(const std::vector<float>& ranges, double duration) {
  double d = 0.0;
  for (float s : ranges) d += 1.0 / wire_air_cycles(kSf * s);
  return d / duration;
}

// The hot-spot angles of the cylinder: 8 about the circumference from 0.
double hotspot_angle(int h) { return (h - 1) * 3.141592653589793 / 4.0; }

// n steps of 0.5 s of the Z-curvature "kz": a harmonic of amplitude 0.5 and 20 steps a
// cycle (n - 1 a multiple of 20), or the adversarial series.
std::vector<float> cylinder_curvature(int n, bool adversarial) {
  std::vector<float> k(static_cast<size_t>(n));
  const double half = 0.5 * n;
  for (int i = 0; i < n; ++i) {
    if (adversarial) {
      const double a = 0.01 + 0.49 * (i < n / 2 ? i : n - i) / half;
      k[static_cast<size_t>(i)] = static_cast<float>(i % 2 ? a : -a);
    } else {
      k[static_cast<size_t>(i)] = static_cast<float>(0.5 * std::sin(6.283185307179586 * i / 20.0));
    }
  }
  return k;
}

// The damage rate of each hot-spot by hand: the bending stress of a beam, E R cos(a) times the
// curvature, in MPa; harmonic: (n - 1) / 20 whole cycles of its range; adversarial: the
// cycles of the literal rainflow count of that stress (turning points about the mean, then
// the four-point method).
std::vector<double> cylinder_reference(const std::vector<float>& k, bool adversarial) {
  const double duration = 0.5 * static_cast<double>(k.size() - 1);
  std::vector<double> rates;
  for (int h = 1; h <= 8; ++h) {
    const double c = kModulus * kRadius * std::cos(hotspot_angle(h)) * 1.0e-6;
    if (!adversarial) {
      const std::vector<float> ranges(static_cast<size_t>((k.size() - 1) / 20),
                                      static_cast<float>(std::fabs(c)));
      rates.push_back(miner_rate(ranges, duration));
      continue;
    }
    std::vector<float> s(k.size());
    for (size_t i = 0; i < k.size(); ++i) s[i] = static_cast<float>(c * k[i]);
    const std::vector<float> tp =
        literal::turning_points_about(s, MEAN_R(s.data(), static_cast<int>(s.size())));
    rates.push_back(miner_rate(literal::four_point(tp), duration));
  }
  return rates;
}

// The fresh memory a step of the harmonic cylinder of 10^6 steps may touch, the first analysis
// of its process: its window's time axis, the curvature, tension and (unused) second curvature
// in single precision, the axial stress (TSA), the fatigue stress of a hot-spot and the copy
// that is counted, 32 bytes; the rest is the rounding of each series to whole huge pages where
// they are taken (4 MB in 4 MiB), and the cycles counted.
constexpr double kCylinderFreshBytes = 48.0;

// Whether the fresh memory of an analysis of n steps is within the bound a step, with a
// message when it is not (unless quiet).
bool fresh_memory_within(const Timing& t, int n, double bound, bool quiet = false) {
  const double per_step = static_cast<double>(t.fresh_bytes) / n;
  if (per_step <= bound) return true;
  if (!quiet)
    std::printf("CHECK FAILED: B3 harmonic of %d steps touched %.1f bytes of fresh memory a step "
              "(at most %.0f)\n", n, per_step, bound);
  return false;
}

// The harmonic or adversarial cylinder of n steps; false when a check fails. The analysis's
// figures in *timing when given.
bool cylinder(int n, bool adversarial, bool quiet, double spoil = 1.0, Timing* timing = nullptr) {
  GlobalResponse r;
  r.identifiers = {"time", "kz"};
  r.series = {time_axis(static_cast<size_t>(n), 0.5f), cylinder_curvature(n, adversarial)};
  write_global_response(kGeneric, r);
  if (!set_up(kCylinderModel, kCylinderLibrary, kCylinderData)) {
    std::printf("CHECK FAILED: B3: the model, library or fatigue data were refused\n");
    return false;
  }
  const Timing t = analyse();
  if (!t.ok) {
    std::printf("CHECK FAILED: B3: the analysis failed (see bench_short_term.log)\n");
    return false;
  }
  if (!quiet)
    report(adversarial ? "B3 cylinder, adversarial series" : "B3 cylinder, harmonic series", n, 8, t);
  if (timing) *timing = t;
  const std::vector<double> rates = damage_rates();
  // The literal count takes time quadratic in the adversarial series: it checks the shorter.
  const bool by_hand = !adversarial || n <= 100001;
  const std::vector<double> expected =
      by_hand ? cylinder_reference(r.series[1], adversarial) : std::vector<double>(8, 0.0);
  bool ok = rates.size() == 8;
  for (size_t h = 0; ok && h < 8; ++h) {
    // Hot-spots at 90 and 270 degrees see only rounding noise: no damage to compare.
    if (h == 2 || h == 6) continue;
    if (!by_hand) {
      ok = rates[h] > 0.0 && std::isfinite(rates[h]);
      if (!ok) std::printf("CHECK FAILED: B3 adversarial, %d steps, hot-spot %zu: damage rate %g\n", n, h + 1, rates[h]);
      continue;
    }
    if (!near_rel(rates[h], spoil * expected[h], 1.0e-4)) {
      if (spoil == 1.0)
        std::printf("CHECK FAILED: B3 %s, %d steps, hot-spot %zu: damage rate %.7g, by hand %.7g\n",
                    adversarial ? "adversarial" : "harmonic", n, h + 1, rates[h], expected[h]);
      ok = false;
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const bool self_check = argc > 1 && std::string(argv[1]) == "--self-check";
  const std::string model = file_text(fs::path(QUELTA_SOURCE_DIR) / "examples" / "flexible_pipe" /
                                      "flexible_pipe.csd");
  const std::string library = file_text(fs::path(QUELTA_SOURCE_DIR) / "examples" /
                                        "flexible_pipe" / "riser_sn_curves.lib");
  bool ok = true;
  if (argc == 3 && std::string(argv[1]) == "--cylinder") {
    const int n = std::atoi(argv[2]);
    Timing t;
    ok = n > 20 && (n - 1) % 20 == 0 && cylinder(n, false, true, 1.0, &t);
    remove_files();
    if (!ok) {
      std::printf("CHECK FAILED: B3 harmonic of %s steps (a multiple of 20 and one more)\n", argv[2]);
      return 1;
    }
#if defined(BENCH_PAGE_SIZE_CHOICE)
    const int huge = recio::large_blocks_take_huge_pages() ? 1 : 0;
    const recio::FreshPageCost cost = recio::large_block_page_cost();
#else
    const int huge = -1;
    const struct { double small, huge; } cost{0.0, 0.0};
#endif
    std::printf("%.2f %.3f %.3f %ld %.1f %d %.2f %.2f\n", 1e9 * t.cpu_seconds / 8 / n,
                t.user_seconds, t.system_seconds, t.faults, static_cast<double>(t.fresh_bytes) / n,
                huge, 1e6 * cost.small, 1e6 * cost.huge);
    // The bound holds for this program's analysis; a benchmark built on other sources only
    // reports what it touched.
    return huge < 0 || n < 1000001 || fresh_memory_within(t, n, kCylinderFreshBytes) ? 0 : 1;
  }
  if (self_check) {
    ok = riser(model, library.c_str(), 2001, true) && ok;
    ok = cylinder(10001, false, true) && ok;
    ok = cylinder(10001, true, true) && ok;
    if (ok && cylinder(10001, true, true, 1.0 + 1.0e-3)) {
      std::printf("CHECK FAILED: a reference 1e-3 off was accepted\n");
      ok = false;
    }
    // The check of the fresh memory a step refuses a bound below what the analysis touched.
    Timing t;
    t.fresh_bytes = 10001 * 41;
    if (ok && fresh_memory_within(t, 10001, 40.0, true)) {
      std::printf("CHECK FAILED: 41 bytes of fresh memory a step passed a bound of 40\n");
      ok = false;
    }
    remove_files();
    std::printf(ok ? "short-term fatigue benchmark self-check passed\n"
                   : "short-term fatigue benchmark self-check FAILED\n");
    return ok ? 0 : 1;
  }

  std::printf("Short-term helix fatigue analysis of one condition (HELIX_FATIGUE), every result checked:\n");
  std::printf(" B1/B2: the riser's tensile armour, 3 cases x 16 positions x 8 hot-spots, 100 classes\n");
  ok = riser(model, library.c_str(), 108000, false) && ok;
  std::printf(" B3: a cylinder layer, 8 hot-spots, interpolated response\n");
  for (int n : {10001, 100001, 1000001, 4000001}) ok = cylinder(n, false, false) && ok;
  for (int n : {100001, 1000001}) ok = cylinder(n, true, false) && ok;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf(" peak resident memory of the benchmark: %.0f MB\n",
              static_cast<double>(usage.ru_maxrss) / 1024.0);
#if defined(BENCH_PAGE_SIZE_CHOICE)
  const recio::FreshPageCost& cost = recio::large_block_page_cost();
  std::printf(" large blocks in %s (measured at the first: %.2f us a 4 KiB page, %.2f us per 4 KiB "
              "of a huge page)\n",
              recio::large_blocks_take_huge_pages() ? "huge pages" : "4 KiB pages", 1e6 * cost.small,
              1e6 * cost.huge);
#endif
  remove_files();
  if (!ok) {
    std::printf("short-term fatigue benchmark: CHECK FAILED\n");
    return 1;
  }
  return 0;
}
