#pragma once
// The global response series of the fatigue conditions of the benchmarks that run the
// gallery's riser fatigue (examples/flexible_pipe/riser_fatigue.inp) over many conditions: the
// fatigue data's six load case series of condition j, each its mean plus four cosines of
// periods between 6 and 10 s and random phases, of standard deviation half an amplitude that
// varies from condition to condition (a seed per condition), `steps` steps of 0.5 s.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "global_response_files.hpp"

// The generic name of condition j: "c<j>".
inline std::string condition_name(int j) { return "c" + std::to_string(j); }

// Writes "c<j>.key" and "c<j>.ts" into the folder.
inline void write_condition(const std::filesystem::path& folder, int j, int steps) {
  struct Load {
    const char* identifier;
    double mean, amplitude;
  };
  constexpr Load kLoads[] = {{"ky_bsr_root", 0.0, 0.0008},   {"kz_bsr_root", 0.0, 0.00032},
                             {"te_bsr_root", 1.0e6, 8000.0}, {"ky_hangoff", 0.0, 0.00032},
                             {"kz_hangoff", 0.0, 0.00012},   {"te_hangoff", 1.05e6, 8000.0}};
  constexpr double kTwoPi = 6.283185307179586;
  SeededUniform u(static_cast<uint32_t>(7919 * j + 17));
  const double scale = 0.5 + u();
  GlobalResponse r;
  r.identifiers = {"time"};
  r.series = {time_axis(static_cast<size_t>(steps), 0.5f)};
  for (const Load& load : kLoads) {
    double frequency[4], phase[4];
    for (int i = 0; i < 4; ++i) {
      frequency[i] = kTwoPi / (6.0 + 4.0 * u());
      phase[i] = kTwoPi * u();
    }
    const double a = 0.5 * load.amplitude * scale / std::sqrt(2.0);
    std::vector<float> x(static_cast<size_t>(steps));
    for (size_t k = 0; k < x.size(); ++k) {
      const double t = 0.5 * static_cast<double>(k);
      double sum = 0.0;
      for (int i = 0; i < 4; ++i) sum += std::cos(frequency[i] * t + phase[i]);
      x[k] = static_cast<float>(load.mean + a * sum);
    }
    r.identifiers.push_back(load.identifier);
    r.series.push_back(std::move(x));
  }
  write_global_response(folder / condition_name(j), r);
}
