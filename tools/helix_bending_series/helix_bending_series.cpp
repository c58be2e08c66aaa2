// Writes a time-series file of the helix element bending time-series analysis to standard
// output: per step a data line of the time, the effective tension and the curvatures about
// the 2- and the 3-axis of a riser in irregular waves. Each is a mean plus a sum of sines at
// five wave periods (6 to 16 s) with phases and weights drawn from a generator with a fixed
// seed, so the same arguments give the same file everywhere.
//
// Usage: helix_bending_series <steps> <seed> [time step (s) [mean tension (N)
//        [largest change of tension (N) [largest curvature (1/m)]]]]
// Defaults: 0.5 s, 1.0E6 N, 1.5E5 N, 0.03 1/m. The curvature about the 3-axis is 0.4 times
// that about the 2-axis.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "framework/sys/sanitizer_reports.hpp"
#include "global_response_files.hpp"

namespace {

struct Wave {
  double omega = 0.0;                                      // rad/s
  double tension_phase = 0.0, phase2 = 0.0, phase3 = 0.0;  // rad
  double weight = 0.0;
};

// The decimals that write every time i dt of the series as it is: three, or more where the
// time step has more; -1 when no number of decimals up to nine does.
int time_decimals(double dt) {
  double scaled = dt * 1000.0;
  for (int d = 3; d <= 9; ++d, scaled *= 10.0)
    if (std::fabs(scaled - std::round(scaled)) <= 1.0e-6) return d;
  return -1;
}

bool number(const char* text, double& value) {
  char* end = nullptr;
  value = std::strtod(text, &end);
  return end != text && *end == '\0' && std::isfinite(value);
}

}  // namespace

int main(int argc, char** argv) {
  // The Debug build's sanitizer reports go to a file beside the run, with an exit status of
  // their own.
  sys::keep_sanitizer_reports("helix_bending_series");
  double steps = 0.0, seed = 0.0;
  double settings[4] = {0.5, 1.0e6, 1.5e5, 0.03};
  bool ok = argc >= 3 && argc <= 7 && number(argv[1], steps) && number(argv[2], seed) &&
            steps >= 1.0 && steps <= 1.0e9 && seed >= 0.0 && seed <= 4294967295.0;
  for (int a = 3; ok && a < argc; ++a) ok = number(argv[a], settings[a - 3]);
  if (!ok || !(settings[0] > 0.0)) {
    std::fprintf(stderr,
                 "usage: helix_bending_series <steps> <seed> [time step (s) [mean tension (N) "
                 "[largest change of tension (N) [largest curvature (1/m)]]]]\n");
    return 2;
  }
  const double dt = settings[0], tension = settings[1], tension_range = settings[2],
               curvature = settings[3];
  constexpr double kTwoPi = 6.283185307179586;
  SeededUniform u(static_cast<uint32_t>(seed));
  std::vector<Wave> waves;
  double total = 0.0;
  for (const double period : {6.0, 8.0, 10.0, 12.5, 16.0}) {
    Wave w;
    w.omega = kTwoPi / period;
    w.tension_phase = kTwoPi * u();
    w.phase2 = kTwoPi * u();
    w.phase3 = kTwoPi * u();
    w.weight = 0.5 + 0.5 * u();
    total += w.weight;
    waves.push_back(w);
  }
  const long n = static_cast<long>(steps);
  const int decimals = time_decimals(dt);
  std::printf("** time (s), effective tension (N), curvature about the 2-axis and about the 3-axis (1/m)\n");
  std::printf("** seed %lu, %ld steps of %g s\n", static_cast<unsigned long>(seed), n, dt);
  for (long i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) * dt;
    double st = 0.0, s2 = 0.0, s3 = 0.0;
    for (const Wave& w : waves) {
      st += w.weight * std::sin(w.omega * t + w.tension_phase);
      s2 += w.weight * std::sin(w.omega * t + w.phase2);
      s3 += w.weight * std::sin(w.omega * t + w.phase3);
    }
    if (decimals >= 0)
      std::printf("%10.*f", decimals, t);
    else
      std::printf("%24.17g", t);
    std::printf(" %14.6e %14.6e %14.6e\n", tension + tension_range * st / total,
                curvature * s2 / total, 0.4 * curvature * s3 / total);
  }
  std::printf("END\n");
  return 0;
}
