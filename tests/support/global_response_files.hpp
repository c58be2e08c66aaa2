#pragma once
// Global response files for tests: a time-series store of a ".key" list of identifiers (the
// time axis first, then "END") and a ".ts" record file (record 1: the number of steps, which
// is the record length in words, and the number of records; record k + 1: the series of
// identifier k, 4-byte little-endian reals), written byte by byte without the program's own
// record layer; and series with reproducible random content (a fixed seed).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

struct GlobalResponse {
  std::vector<std::string> identifiers;    // the first names the time axis
  std::vector<std::vector<float>> series;  // one per identifier, all of one length (>= 2)
};

// Writes "<generic>.key" and "<generic>.ts".
inline void write_global_response(const std::filesystem::path& generic, const GlobalResponse& r) {
  const size_t nstep = r.series.front().size();
  std::ofstream key(generic.string() + ".key", std::ios::binary);
  for (const std::string& id : r.identifiers) key << id << "\n";
  key << "END\n";
  std::ofstream ts(generic.string() + ".ts", std::ios::binary);
  std::vector<int32_t> head(nstep, 0);
  head[0] = static_cast<int32_t>(nstep);
  head[1] = static_cast<int32_t>(r.series.size() + 1);
  ts.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(4 * nstep));
  for (const std::vector<float>& s : r.series)
    ts.write(reinterpret_cast<const char*>(s.data()), static_cast<std::streamsize>(4 * nstep));
}

// n equal steps of dt from 0.
inline std::vector<float> time_axis(size_t n, float dt) {
  std::vector<float> t(n);
  for (size_t k = 0; k < n; ++k) t[k] = static_cast<float>(k) * dt;
  return t;
}

// 81 steps of 0.5 s in which the curvature turns about the axis with the constant size
// curvature_size (series "ky" and "kz") while the tension "te" rises from 0.5 by 0.01 a step
// to 0.9 at step 41 and falls again: with the tension in units of 1000 and the quarter-circle
// capacity curve the largest utilisation is sqrt(0.81 + (curvature_size / 0.2)^2) at step 41.
inline GlobalResponse turning_response(double curvature_size) {
  GlobalResponse r;
  r.identifiers = {"time", "ky", "kz", "te"};
  const size_t n = 81;
  r.series.assign(4, std::vector<float>(n));
  r.series[0] = time_axis(n, 0.5f);
  for (size_t k = 0; k < n; ++k) {
    r.series[1][k] = static_cast<float>(curvature_size * std::cos(0.3 * static_cast<double>(k)));
    r.series[2][k] = static_cast<float>(curvature_size * std::sin(0.3 * static_cast<double>(k)));
    r.series[3][k] = static_cast<float>(k <= 40 ? 0.5 + 0.01 * static_cast<double>(k)
                                                : 0.9 - 0.01 * (static_cast<double>(k) - 40.0));
  }
  return r;
}

// Uniform numbers in (0, 1) from a generator with a fixed seed, the same on every platform
// (the standard library's distributions are not).
class SeededUniform {
 public:
  explicit SeededUniform(uint32_t seed) : engine_(seed) {}
  double operator()() { return (static_cast<double>(engine_()) + 0.5) / 4294967296.0; }

 private:
  std::mt19937 engine_;
};

// Draws of the three-parameter Weibull distribution (location a, scale b, shape c) by its
// inverse distribution function.
inline double weibull_draw(SeededUniform& u, double a, double b, double c) {
  return a + b * std::pow(-std::log(1.0 - u()), 1.0 / c);
}

// A series of npeak excursions: each a single point drawn from the Weibull distribution
// (location a, scale b, shape c) between two points of the base value. When the base lies
// well below the location (below 2a minus the mean of the draws), every drawn point lies
// above the series mean, so the peaks of the series between its mean crossings are exactly
// the draws.
inline std::vector<float> weibull_peak_series(uint32_t seed, size_t npeak, double base, double a,
                                              double b, double c) {
  SeededUniform u(seed);
  std::vector<float> x;
  x.reserve(2 * npeak + 1);
  x.push_back(static_cast<float>(base));
  for (size_t i = 0; i < npeak; ++i) {
    x.push_back(static_cast<float>(weibull_draw(u, a, b, c)));
    x.push_back(static_cast<float>(base));
  }
  return x;
}

// An irregular stationary series of n steps of dt: the mean plus the sum of `harmonics`
// cosines whose periods are spread evenly from period_low to period_high, with phases drawn
// from a generator with a fixed seed, scaled so that the standard deviation of the sum is
// amplitude / 2. Computed in double, stored as single precision.
inline std::vector<float> irregular_series(uint32_t seed, size_t n, double dt, double mean,
                                           double amplitude, double period_low = 8.0,
                                           double period_high = 16.0, int harmonics = 20) {
  SeededUniform u(seed);
  constexpr double two_pi = 6.283185307179586;
  std::vector<double> omega(static_cast<size_t>(harmonics)), phase(omega.size());
  for (int h = 0; h < harmonics; ++h) {
    const double period = period_low + (period_high - period_low) * h / std::max(harmonics - 1, 1);
    omega[static_cast<size_t>(h)] = two_pi / period;
    phase[static_cast<size_t>(h)] = two_pi * u();
  }
  // Each harmonic of height c has variance c^2 / 2: c = amplitude / sqrt(2 harmonics).
  const double c = amplitude / std::sqrt(2.0 * harmonics);
  std::vector<float> x(n);
  for (size_t k = 0; k < n; ++k) {
    double s = mean;
    for (size_t h = 0; h < omega.size(); ++h) s += c * std::cos(omega[h] * dt * static_cast<double>(k) + phase[h]);
    x[k] = static_cast<float>(s);
  }
  return x;
}
