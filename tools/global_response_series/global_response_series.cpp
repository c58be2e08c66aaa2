// Writes the global response series of the gallery: the time-series stores "<name>.key" /
// "<name>.ts" that a description file describes, each with the time axis first. Every series
// comes from random phases of a seed of the description, so the same description gives the
// same files everywhere. The layout of the description is the usage text below (-h).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "framework/sys/sanitizer_reports.hpp"
#include "platform/sequential_file.hpp"
#include "global_response_files.hpp"

namespace {

struct SeaState {
  std::string name;
  uint32_t seed = 0;
  size_t steps = 0;
  double dt = 0.0;
  double mean_tension = 0.0;   // kN
  double tension_std = 0.0;    // kN
  double curvature_std = 0.0;  // 1/m
  double peak_period = 0.0;    // s
};

// A zero-mean response of unit standard deviation at n steps of dt: 64 harmonics between
// half and three times the peak frequency, each at a random frequency within its band.
std::vector<double> irregular_response(SeededUniform& u, size_t n, double dt, double peak_period) {
  constexpr int kHarmonics = 64;
  constexpr double kPi = 3.141592653589793;
  const double fp = 1.0 / peak_period;
  const double f0 = 0.5 * fp;
  const double df = 2.5 * fp / kHarmonics;
  std::vector<double> f(kHarmonics), a(kHarmonics), phase(kHarmonics);
  double variance = 0.0;
  for (int i = 0; i < kHarmonics; ++i) {
    f[i] = f0 + (i + u()) * df;
    const double s = std::pow(f[i], -5.0) * std::exp(-1.25 * std::pow(fp / f[i], 4.0));
    a[i] = std::sqrt(2.0 * s * df);
    phase[i] = 2.0 * kPi * u();
    variance += 0.5 * a[i] * a[i];
  }
  const double scale = 1.0 / std::sqrt(variance);
  std::vector<double> x(n, 0.0);
  for (size_t k = 0; k < n; ++k) {
    const double t = static_cast<double>(k) * dt;
    for (int i = 0; i < kHarmonics; ++i) x[k] += a[i] * std::cos(2.0 * kPi * f[i] * t + phase[i]);
    x[k] *= scale;
  }
  return x;
}

// Tension and in-plane curvature follow one response (correlation 0.8); the out-of-plane
// curvature is smaller and independent.
GlobalResponse sea_state_response(const SeaState& s) {
  SeededUniform u(s.seed);
  const std::vector<double> x1 = irregular_response(u, s.steps, s.dt, s.peak_period);
  const std::vector<double> x2 = irregular_response(u, s.steps, s.dt, s.peak_period);
  const std::vector<double> x3 = irregular_response(u, s.steps, s.dt, s.peak_period);
  GlobalResponse r;
  r.identifiers = {"time", "ky", "kz", "te"};
  r.series.assign(4, std::vector<float>(s.steps));
  r.series[0] = time_axis(s.steps, static_cast<float>(s.dt));
  for (size_t k = 0; k < s.steps; ++k) {
    r.series[1][k] = static_cast<float>(s.curvature_std * (0.8 * x1[k] + 0.6 * x2[k]));
    r.series[2][k] = static_cast<float>(0.4 * s.curvature_std * x3[k]);
    r.series[3][k] = static_cast<float>(s.mean_tension + s.tension_std * x1[k]);
  }
  return r;
}

// One series of a store given by a SERIES line.
struct SeriesLine {
  std::string name, identifier;
  uint32_t seed = 0;
  size_t steps = 0;
  double dt = 0.0, mean = 0.0, amplitude = 0.0, period_low = 0.0, period_high = 0.0;
};

// Adds the series to its store, which is begun with its time axis; false when the series's
// steps or step differ from the store's.
bool add_series(std::vector<std::pair<std::string, GlobalResponse>>& stores, const SeriesLine& l) {
  auto it = std::find_if(stores.begin(), stores.end(), [&](const auto& s) { return s.first == l.name; });
  if (it == stores.end()) {
    GlobalResponse r;
    r.identifiers = {"time"};
    r.series = {time_axis(l.steps, static_cast<float>(l.dt))};
    stores.emplace_back(l.name, r);
    it = stores.end() - 1;
  } else if (it->second.series.front() != time_axis(l.steps, static_cast<float>(l.dt))) {
    return false;
  }
  it->second.identifiers.push_back(l.identifier);
  it->second.series.push_back(
      irregular_series(l.seed, l.steps, l.dt, l.mean, l.amplitude, l.period_low, l.period_high));
  return true;
}

constexpr const char* kUsage =
    "Usage: global_response_series <description file> <output folder>\n"
    "       global_response_series -h\n"
    "\n"
    "Writes the time-series stores <name>.key and <name>.ts (the layout of the global\n"
    "response files) that the description file describes into the output folder (made when\n"
    "missing). The same description gives the same files on every machine.\n"
    "\n"
    "A line of the description is a sea state or a series; blank lines and lines that\n"
    "begin with ** are passed over. Values are separated by blanks.\n"
    "\n"
    "Sea state, one store with the series time (s), ky and kz (curvatures about the y-\n"
    "and the z-axis, 1/m) and te (effective tension):\n"
    "  name seed steps time_step mean_tension tension_std curvature_std peak_period\n"
    "    name           the store's name: the files name.key and name.ts\n"
    "    seed           a whole number that fixes the random phases\n"
    "    steps          the number of time steps (2 or more)\n"
    "    time_step      s (above 0)\n"
    "    mean_tension   mean of the effective tension te, in the unit you give it in\n"
    "    tension_std    standard deviation of te, in the same unit\n"
    "    curvature_std  standard deviation of the curvature ky, 1/m\n"
    "    peak_period    s (above 0): the peak of a Pierson-Moskowitz spectrum\n"
    "  The series are irregular responses about the peak period; ky follows te with a\n"
    "  correlation of 0.8, kz is independent of both, with a standard deviation of 0.4\n"
    "  curvature_std. The program takes tensions in N: a te in kN needs\n"
    "  TENSION CONVERSION FACTOR 1000.0 in the fatigue or extreme data.\n"
    "\n"
    "Series, one series of a store (a store's SERIES lines share its steps and time_step):\n"
    "  SERIES name identifier seed steps time_step mean amplitude period_low period_high\n"
    "    identifier     the series' name in the key file\n"
    "    mean           its mean, in its own unit\n"
    "    amplitude      twice its standard deviation\n"
    "    period_low, period_high   s (0 < period_low <= period_high): 20 cosines with\n"
    "                   periods spread evenly from the one to the other\n"
    "\n"
    "Exit status: 0 written; 1 a description that cannot be read, or a line that is no\n"
    "sea state or series (its number on standard error); 2 wrong arguments.\n";

}  // namespace

int main(int argc, char** argv) {
  // The Debug build's sanitizer reports go to a file beside the run, with an exit status of
  // their own.
  sys::keep_sanitizer_reports("global_response_series");
  if (argc == 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc != 3) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // The description read whole and split into its lines as the program splits its inputs (at
  // LF, CR LF or a lone CR), so that a file of any line ends describes the same series.
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "global_response_series: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::filesystem::path folder = argv[2];
  std::filesystem::create_directories(folder);
  std::vector<std::pair<std::string, GlobalResponse>> stores;  // of SERIES lines, in order
  int line_number = 0;
  for (std::string_view rest(text); !rest.empty();) {
    const std::string line(recio::take_record(rest));
    ++line_number;
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line.compare(first, 2, "**") == 0) continue;
    std::istringstream words(line);
    if (line.compare(first, 7, "SERIES ") == 0) {
      std::string keyword;
      SeriesLine l;
      if (!(words >> keyword >> l.name >> l.identifier >> l.seed >> l.steps >> l.dt >> l.mean >>
            l.amplitude >> l.period_low >> l.period_high) ||
          l.steps < 2 || !(l.dt > 0.0) || !(l.period_low > 0.0) || !(l.period_high >= l.period_low) ||
          !add_series(stores, l)) {
        std::fprintf(stderr, "global_response_series: line %d of %s is no series of its store\n",
                     line_number, argv[1]);
        return 1;
      }
      continue;
    }
    SeaState s;
    if (!(words >> s.name >> s.seed >> s.steps >> s.dt >> s.mean_tension >> s.tension_std >>
          s.curvature_std >> s.peak_period) ||
        s.steps < 2 || !(s.dt > 0.0) || !(s.peak_period > 0.0)) {
      std::fprintf(stderr, "global_response_series: line %d of %s is no sea state\n", line_number, argv[1]);
      return 1;
    }
    write_global_response(folder / s.name, sea_state_response(s));
  }
  for (const auto& [name, response] : stores) write_global_response(folder / name, response);
  return 0;
}
