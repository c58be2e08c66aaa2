#pragma once
// The global response files of the composite-pipe extreme example, from the fixed-seed
// generator: conditions "hs4_tp9" and "hs6_tp11", 1201 steps of 0.5 s, with the curvatures
// (1/m) and effective tension (kN) at the riser's top and touch-down point. The example's
// files are these; regenerate them with
//   QUELTA_WRITE_EXAMPLE_RESPONSES=1 build/tests/test_e2e_composite_pipe
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/global_response_files.hpp"

struct TcpExampleCondition {
  const char* name;
  uint32_t seed;
  double scale;  // of the dynamic part
};
inline const TcpExampleCondition kTcpExampleConditions[] = {{"hs4_tp9", 4009, 1.0}, {"hs6_tp11", 6011, 1.6}};

inline GlobalResponse tcp_example_response(const TcpExampleCondition& c) {
  constexpr size_t n = 1201;
  constexpr double dt = 0.5;
  GlobalResponse r;
  r.identifiers = {"time", "ky_top", "kz_top", "te_top", "ky_tdp", "kz_tdp", "te_tdp"};
  r.series = {time_axis(n, static_cast<float>(dt)),
              irregular_series(c.seed + 1, n, dt, 0.0, 0.006 * c.scale),
              irregular_series(c.seed + 2, n, dt, 0.0, 0.003 * c.scale),
              irregular_series(c.seed + 3, n, dt, 150.0, 40.0 * c.scale),
              irregular_series(c.seed + 4, n, dt, 0.0, 0.012 * c.scale, 10.0, 20.0),
              irregular_series(c.seed + 5, n, dt, 0.0, 0.004 * c.scale, 10.0, 20.0),
              irregular_series(c.seed + 6, n, dt, 20.0, 8.0 * c.scale, 10.0, 20.0)};
  return r;
}

// Writes every condition of the example into the folder.
inline void write_tcp_example_conditions(const std::filesystem::path& folder) {
  for (const TcpExampleCondition& c : kTcpExampleConditions)
    write_global_response(folder / c.name, tcp_example_response(c));
}
