// The long-term fatigue analysis over conditions whose short-term results stand in damage
// files (".sfd") and stress-range distribution files (".dis"), written here with the
// short-term writers; every condition is read back (mode 0). Scenarios:
// - B4, many results: 100 cases x 16 helix positions x 16 hot-spots (25600 results), 4
//   conditions, 100 fixed classes;
// - B5, many conditions: 3 x 16 x 8 (384 results), 200 conditions, 100 classes, once with
//   fixed classes (SDACC1B) and once with automatic classes (SDACC2B);
// - B6, uncertainty: 10 x 16 x 8 (1280 results), 20 conditions of three hours, 50 fixed
//   classes, the short-term deviations and the long-term resampling of every case's
//   distribution with 100 and with 1000 samples.
// Each run prints the time of the analysis (and of the distribution accumulation alone), per
// result and per condition, the peak memory and the sizes of the long-term files.
//
// Checks, each against values worked out here: the long-term damage of every result (block
// " FATIGUE DAMAGE") is the probability-weighted sum of the conditions' damage rates times
// the accumulation time, within 1e-5; the accumulated counts of a sample of distributions
// are the weighted sums of the conditions' counts (fixed classes) or of their densities over
// the common grid (automatic classes, every condition's distribution uniform over its own
// range), within 1e-5; with the uncertainty, every case's short-term coefficient of variation
// (the deviations are a tenth of the rates) and its resampled mean damage, within 5 % of the
// damage of the distribution's ranges spread evenly over their classes. A failed check prints
// "CHECK FAILED" and exits 1. The files are removed at the end.
//
// --self-check runs every scenario on small sizes, then spoils one damage rate of one
// condition's file and shows that the run refuses the result (make test runs it).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "data/reset_run_state.hpp"
#include "fatigue/files/dis_file.hpp"
#include "fatigue/long_term/distribution_accumulation.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "fatigue_step_reads.hpp"
#include "fatigue/files/result_identifiers.hpp"
#include "fatigue/files/sfd_file.hpp"
#include "framework/settings/interface_units.hpp"
#include "numerics/records/exdaf_open.hpp"
#include "numerics/records/record_transfer.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kListing = 16;
constexpr int kInterface = 61;
constexpr double kYear = 31536000.0;
constexpr double kSnA = 1.0e12;  // N = 1e12 S^-3
constexpr float kSf = 1.25f;
const char* const kInterfaceFile = "bench_fatigue_interface.txt";

struct Scenario {
  const char* name;
  int ncase, npos, nhot, ncond, nclas;
  int class_mode;  // 1 fixed, 2 automatic
  int lt_samples;  // 0: no long-term uncertainty
  float duration;  // of every condition's series
};

std::string condition_name(int i) { return "bench_sea_" + std::to_string(i); }

// A deterministic spread of the conditions and results (no two alike).
double shape(int i, int j) { return 1.0 + 0.5 * std::sin(1.3 * i + 0.7 * j); }

// The upper limit of condition i's classes: 40 for fixed classes, 10 to 40 for automatic ones.
float upper_limit(const Scenario& s, int i) {
  return s.class_mode == 1 ? 40.0f : 10.0f * static_cast<float>(1 + i % 4);
}
float weight(const Scenario& s, int i) {
  return static_cast<float>((1.0 + (i % 3)) / (2.0 * s.ncond));  // 1, 2, 3 parts; sum about 1
}

// Counts per second of class k of result j in condition i, about one cycle in 10 s in all:
// decreasing with the range for fixed classes, even over the range for automatic ones.
double class_count(const Scenario& s, int i, int j, int k) {
  const double level = 0.05 * shape(i, j) / s.nclas;
  return s.class_mode == 1 ? level * 4.0 * (s.nclas - k) / s.nclas : level;
}

// Sets the fatigue data and conditions of the scenario, writes every condition's files and
// returns the long-term damage of every result, worked out here.
std::vector<double> prepare(const Scenario& s) {
  reset_run_state();
  FatigueInputData& f = FATIGUE_INPUT_DATA;
  f.LAYER = 3;
  f.iht = 1;
  f.ISNCURVE = 1;
  f.STRESS_METHOD = 1;
  f.NCASE = s.ncase;
  f.NPOS = s.npos;
  f.NHOT = s.nhot;
  f.SCF = kSf;
  f.TCF = 1.0f;
  f.CYCLE_DISTRIBUTION = 1;
  f.CLASS_LIMIT_MODE = s.class_mode;
  f.NCLASS = s.nclas;
  SnCurveData& sn = SN_CURVE_DATA;
  sn.SN_CURVE_COUNT = 1;
  sn.SN_SEGMENT_COUNT[0] = 1;
  sn.SN_SEGMENT_TABLE[0][0] = static_cast<float>(kSnA);
  sn.SN_SEGMENT_TABLE[0][1] = 3.0f;
  FatigueConditionData& cd = FATIGUE_CONDITION_DATA;
  cd.SHORT_TERM_UNCERTAINTY_SWITCH = s.lt_samples > 0 ? 1 : 0;
  cd.IUALT = s.lt_samples > 0 ? 1 : 0;
  cd.LT_SAMPLE_COUNT = s.lt_samples;
  cd.LT_RANDOM_SEED = 1234;

  const int nres = s.ncase * s.npos * s.nhot;
  std::vector<std::string> ids;
  std::string id;
  for (int c = 1; c <= s.ncase; ++c)
    for (int p = 1; p <= s.npos; ++p)
      for (int h = 1; h <= s.nhot; ++h) {
        FATIGUE_RESULT_IDENTIFIER(f.LAYER, f.iht, c, p, h, id);
        ids.push_back(id);
      }
  std::vector<double> expected(static_cast<size_t>(nres), 0.0);
  std::vector<float> limits(static_cast<size_t>(s.nclas) + 1), counts(static_cast<size_t>(s.nclas));
  for (int i = 1; i <= s.ncond; ++i) {
    const std::string name = condition_name(i);
    cd.CONDITION_NAME.push_back(recio::fixed(name, kConditionNameLength));
    cd.CONDITION_WEIGHT.push_back(weight(s, i));
    cd.CONDITION_MODE.push_back(0);
    cd.CONDITION_H.push_back(0.0f);
    cd.CONDITION_T.push_back(0.0f);
    ++cd.NCOND;
    const float top = upper_limit(s, i);
    for (int k = 0; k <= s.nclas; ++k)
      limits[static_cast<size_t>(k)] = top * static_cast<float>(k) / static_cast<float>(s.nclas);
    CREATE_SFD_FILE(95, name + ".sfd");
    WRITE_SFD_LEADING_VALUE(95, s.duration, SfdLayout::ShortTerm);
    CREATE_DIS_FILE(96, name + "_cycles.dis", s.nclas, nres);
    for (int j = 0; j < nres; ++j) {
      double rate = 0.0;
      for (int k = 0; k < s.nclas; ++k) {
        counts[static_cast<size_t>(k)] = static_cast<float>(class_count(s, i, j, k));
        const double range =
            kSf * 0.5 * (limits[static_cast<size_t>(k)] + limits[static_cast<size_t>(k) + 1]);
        rate += counts[static_cast<size_t>(k)] * range * range * range / kSnA;
      }
      const float values[4] = {static_cast<float>(rate), kSf * top, static_cast<float>(rate),
                               static_cast<float>(0.1 * rate)};
      WRITE_SFD_RESULT(95, ids[static_cast<size_t>(j)], values, s.lt_samples > 0 ? 4 : 2,
                       SfdLayout::ShortTerm);
      WRITE_DISTRIBUTION(96, j + 1, s.nclas, limits.data(), counts.data());
      expected[static_cast<size_t>(j)] +=
          weight(s, i) * static_cast<double>(static_cast<float>(rate)) * kYear;
    }
    recio::close_unit(95);
    recio::close_unit(96);
  }
  return expected;
}

void remove_files(const Scenario& s) {
  for (int i = 1; i <= s.ncond; ++i) {
    fs::remove(condition_name(i) + ".sfd");
    fs::remove(condition_name(i) + "_cycles.dis");
  }
  for (const char* f : {"bench_fatigue.log", kInterfaceFile, "fatigue_analysis_results.lis",
                        "accumulated_fatigue_damage.sfd", "accumulated_distributions.dis",
                        "fatigue_histograms.plo", "bench_fatigue.screen"})
    fs::remove(f);
}

// Doubles the first damage rate of condition 1's damage file.
void spoil() {
  std::ifstream in(condition_name(1) + ".sfd");
  std::ostringstream out;
  std::string line;
  for (int n = 0; std::getline(in, line); ++n) {
    if (n == 2) {
      std::istringstream v(line);
      double rate, largest;
      v >> rate >> largest;
      char text[64];
      std::snprintf(text, sizeof text, "%.8e %.8e", 2.0 * rate, largest);
      line = text;
    }
    out << line << "\n";
  }
  in.close();
  std::ofstream(condition_name(1) + ".sfd") << out.str();
}

bool near_rel(double a, double b, double tol) {
  return std::fabs(a - b) <= tol * std::max(std::fabs(a), std::fabs(b));
}

// The long-term damage of every result from the block " FATIGUE DAMAGE".
std::vector<double> interface_damage() {
  std::ifstream in(kInterfaceFile);
  std::string line;
  while (std::getline(in, line) && line != " ** icase  ipos   ihot    fdam") {
  }
  std::vector<double> damage;
  while (std::getline(in, line) && !line.starts_with(" L") && !line.starts_with(" Q")) {
    std::istringstream row(line);
    int c, p, h;
    double d;
    if (!(row >> c >> p >> h >> d)) break;
    damage.push_back(d);
  }
  return damage;
}

// Accumulated distribution k against the conditions' counts or densities.
bool check_distribution(const Scenario& s, int j) {
  int irecl, status;
  OPEN_EXDAF2("accumulated_distributions.dis", 110, irecl, -1, status);
  std::vector<float> limits(static_cast<size_t>(s.nclas) + 1), counts(static_cast<size_t>(s.nclas));
  READ_DISTRIBUTION(110, j + 1, s.nclas, limits.data(), counts.data(), -1, status);
  recio::close_unit(110);
  if (status != 0 || irecl != s.nclas + 1) return false;
  for (int k = 0; k < s.nclas; ++k) {
    double expected = 0.0;
    if (s.class_mode == 1) {
      for (int i = 1; i <= s.ncond; ++i)
        expected += weight(s, i) * static_cast<double>(static_cast<float>(class_count(s, i, j, k)));
    } else {
      // The common grid spans 0 to 40; a condition adds its density at the class mid-point.
      const double width = 40.0 / s.nclas, mid = (k + 0.5) * width;
      for (int i = 1; i <= s.ncond; ++i)
        if (mid <= upper_limit(s, i))
          expected += weight(s, i) * class_count(s, i, j, k) * s.nclas / upper_limit(s, i) * width;
    }
    if (!near_rel(counts[static_cast<size_t>(k)], expected, 1e-5)) {
      std::printf("CHECK FAILED: %s distribution %d class %d: %.7g, expected %.7g\n", s.name, j + 1,
                  k + 1, counts[static_cast<size_t>(k)], expected);
      return false;
    }
  }
  return true;
}

// The uncertainty rows of the results listing: per case, at its critical point (the result of
// the largest damage), the short-term coefficient of variation from deviations of 0.1 of the
// rates, sqrt(sum (0.1 w r)^2) / sum (w r), and the resampled mean about the damage of the
// distribution's ranges spread evenly over their classes (the mean of S^3 over a class from
// a to b is (b^4 - a^4) / (4 (b - a))).
bool check_uncertainty(const Scenario& s, const std::vector<double>& expected) {
  std::ifstream in("fatigue_analysis_results.lis");
  std::string line;
  while (std::getline(in, line) &&
         line != "                St.dev.      Boots str.     Boots str.  ") {
  }
  std::getline(in, line);
  const int per_case = s.npos * s.nhot;
  for (int c = 1; c <= s.ncase; ++c) {
    if (!std::getline(in, line)) return false;
    std::istringstream row(line);
    double d = 0, cov = 0, mean = 0;
    row >> d >> cov >> mean;
    const auto first = expected.begin() + (c - 1) * per_case;
    const int j = static_cast<int>(std::max_element(first, first + per_case) - expected.begin());
    double sum = 0.0, squares = 0.0, spread = 0.0;
    for (int i = 1; i <= s.ncond; ++i) {
      double rate = 0.0;
      for (int k = 0; k < s.nclas; ++k) {
        const double n = static_cast<float>(class_count(s, i, j, k));
        const double a = kSf * 40.0 * k / s.nclas, b = kSf * 40.0 * (k + 1) / s.nclas;
        rate += n * std::pow(0.5 * (a + b), 3) / kSnA;
        spread +=
            weight(s, i) * n * kYear * (b * b * b * b - a * a * a * a) / (4.0 * (b - a)) / kSnA;
      }
      sum += weight(s, i) * rate;
      squares += std::pow(0.1 * weight(s, i) * rate, 2);
    }
    if (!near_rel(d, expected[static_cast<size_t>(j)], 1e-3) ||
        !near_rel(cov, std::sqrt(squares) / sum, 2e-3) || !near_rel(mean, spread, 0.05)) {
      std::printf(
          "CHECK FAILED: %s case %d: damage %.7g (expected %.7g), CoV %.4g (expected %.4g), "
          "mean %.7g (expected about %.7g)\n",
          s.name, c, d, expected[static_cast<size_t>(j)], cov, std::sqrt(squares) / sum, mean,
          spread);
      return false;
    }
  }
  return true;
}

double megabytes(const char* file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  return ec ? 0.0 : static_cast<double>(size) / 1.0e6;
}

// One run of a scenario whose files are written: 0 when every check holds.
int run(const Scenario& s, const std::vector<double>& expected, bool quiet) {
  recio::open_unit(kListing, "bench_fatigue.log", {.status = recio::FileStatus::Replace});
  recio::open_unit(kInterface, kInterfaceFile, {.status = recio::FileStatus::Replace});
  recio::open_unit(6, "bench_fatigue.screen", {.status = recio::FileStatus::Replace});
  RESULT_INTERFACE_UNIT = kInterface;
  // The analysis reads the conditions' files back itself.
  const FatigueConditionsRead read = conditions_files_left_to_the_analysis();
  const auto start = Clock::now();
  int status = 0;
  FATIGUE_ANALYSIS(&read, kListing, 6, status);
  const auto done = Clock::now();
  recio::close_all_units();
  recio::reset_units();
  if (status != 0) {
    std::printf("CHECK FAILED: %s: the analysis returned status %d (see bench_fatigue.log)\n",
                s.name, status);
    return 1;
  }
  const std::vector<double> damage = interface_damage();
  if (damage.size() != expected.size()) {
    std::printf("CHECK FAILED: %s: %zu results, expected %zu\n", s.name, damage.size(),
                expected.size());
    return 1;
  }
  double worst = 0.0;
  for (size_t j = 0; j < damage.size(); ++j) {
    const double error = std::fabs(damage[j] - expected[j]) / expected[j];
    worst = std::max(worst, error);
    if (error > 1e-5) {
      if (!quiet)
        std::printf("CHECK FAILED: %s result %zu: damage %.9g, expected %.9g\n", s.name, j + 1,
                    damage[j], expected[j]);
      return 1;
    }
  }
  const int nres = static_cast<int>(expected.size());
  for (int j = 0; j < nres; j += std::max(1, nres / 7))
    if (!check_distribution(s, j)) return 1;
  if (!check_distribution(s, nres - 1)) return 1;
  if (s.lt_samples > 0 && !check_uncertainty(s, expected)) return 1;

  // The accumulation of the distributions alone, once more.
  std::vector<std::string> names;
  for (int i = 1; i <= s.ncond; ++i) names.push_back(condition_name(i) + "_cycles");
  const auto acc_start = Clock::now();
  if (s.class_mode == 1) {
    SDACC1B(s.ncond, FATIGUE_CONDITION_DATA.CONDITION_WEIGHT.data(), names.data(),
            "accumulated_distributions.dis", nres, status, -1);
  } else {
    SDACC2B(s.ncond, FATIGUE_CONDITION_DATA.CONDITION_WEIGHT.data(), names.data(),
            "accumulated_distributions.dis", s.nclas, nres, status, -1);
  }
  const double accumulation = std::chrono::duration<double>(Clock::now() - acc_start).count();
  const double seconds = std::chrono::duration<double>(done - start).count();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  if (!quiet && s.lt_samples > 0) {
    // The cycles of one resampled history: the accumulated counts of a case's critical result
    // over the time of all conditions (about the same for every case).
    double cycles = 0.0;
    for (int i = 1; i <= s.ncond; ++i)
      for (int k = 0; k < s.nclas; ++k) cycles += weight(s, i) * class_count(s, i, nres - 1, k);
    cycles *= s.ncond * static_cast<double>(s.duration);
    std::printf("%s resampling: %.3f s per case, %.0f cycles a history, %.0f ns per drawn cycle\n",
                s.name, seconds / s.ncase, cycles,
                1e9 * seconds / (s.ncase * s.lt_samples * cycles));
  }
  if (!quiet) {
    std::printf(
        "%s: %d results x %d conditions, %d classes (%s)%s: analysis %.3f s (%.2f us per "
        "result and condition), distribution accumulation %.3f s (%s); largest relative "
        "error %.1e; peak memory %.0f MB; results listing %.2f MB, accumulated .sfd %.2f MB, "
        "accumulated .dis %.2f MB, listing %.2f MB\n",
        s.name, nres, s.ncond, s.nclas, s.class_mode == 1 ? "fixed" : "automatic",
        s.lt_samples > 0 ? (" with " + std::to_string(s.lt_samples) + " resamples").c_str() : "",
        seconds, 1e6 * seconds / (static_cast<double>(nres) * s.ncond), accumulation,
        s.class_mode == 1 ? "SDACC1B" : "SDACC2B", worst,
        static_cast<double>(usage.ru_maxrss) / 1024.0, megabytes("fatigue_analysis_results.lis"),
        megabytes("accumulated_fatigue_damage.sfd"), megabytes("accumulated_distributions.dis"),
        megabytes("bench_fatigue.log"));
  }
  return 0;
}

int run_scenario(const Scenario& s) {
  const std::vector<double> expected = prepare(s);
  const int failed = run(s, expected, false);
  remove_files(s);
  return failed;
}

const Scenario kFull[] = {
    {"B4", 100, 16, 16, 4, 100, 1, 0, 10800.0f},
    {"B5 fixed", 3, 16, 8, 200, 100, 1, 0, 10800.0f},
    {"B5 automatic", 3, 16, 8, 200, 100, 2, 0, 10800.0f},
    {"B6", 10, 16, 8, 20, 50, 1, 100, 10800.0f},
    {"B6", 10, 16, 8, 20, 50, 1, 1000, 10800.0f},
};
const Scenario kSmall[] = {
    {"B4 small", 5, 4, 4, 3, 20, 1, 0, 10800.0f},
    {"B5 small fixed", 2, 2, 2, 12, 20, 1, 0, 10800.0f},
    {"B5 small automatic", 2, 2, 2, 12, 20, 2, 0, 10800.0f},
    {"B6 small", 2, 2, 2, 4, 20, 1, 50, 10800.0f},
};

int self_check() {
  int failed = 0;
  for (const Scenario& s : kSmall) failed |= run_scenario(s);
  if (failed == 0) {
    const Scenario& s = kSmall[0];
    const std::vector<double> expected = prepare(s);
    spoil();
    if (run(s, expected, true) == 0) {
      std::printf("CHECK FAILED: a spoiled damage file passed\n");
      failed = 1;
    }
    remove_files(s);
  }
  if (failed == 0) std::printf("long-term fatigue self-check passed\n");
  return failed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--self-check") return self_check();
  int failed = 0;
  for (const Scenario& s : kFull) failed |= run_scenario(s);
  return failed;
}
