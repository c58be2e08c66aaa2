// The loops over a series or a count from input answer a stop request once a block of
// iterations at the least, whatever the speed of the machine: with a stop requested before
// every check, a loop of I iterations in all calls the stop routine I / kStopCheckBlock times
// or more. Each row runs one routine on a series a few blocks long and gives the iterations
// of its loops over it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "bending/modal_damping/modal_energy.hpp"
#include "bending/modal_damping/modal_grid.hpp"
#include "fatigue/kernels/cycle_counting.hpp"
#include "fatigue/kernels/short_term_statistics.hpp"
#include "model/helix_curvature_angles.hpp"
#include "model/helix_step_angles.hpp"
#include "numerics/distributions/class_extremes_interp.hpp"
#include "numerics/distributions/excursion_maxima.hpp"
#include "numerics/distributions/weipex.hpp"
#include "numerics/kit/extremes.hpp"
#include "numerics/spectral/fft_filter.hpp"
#include "numerics/stats/descriptive_stats.hpp"
#include "numerics/stats/level_crossings.hpp"
#include "numerics/stats/moments.hpp"
#include "numerics/stats/rainflow.hpp"
#include "numerics/stats/turning_points.hpp"
#include "platform/layout.hpp"
#include "platform/stop_request.hpp"

#include "../support/stop_check_counter.hpp"

namespace {

constexpr int64_t kBlock = recio::kStopCheckBlock;
// Four blocks and one step: a loop over the series makes five checks, and four are asked.
constexpr int kN = static_cast<int>(4 * kBlock + 1);
// A transform of 2^21 values: its butterfly passes run 2^18 butterflies each.
constexpr int kFftN = 1 << 21;

// A series that crosses its mean often: oscillations of two periods.
template <class T>
std::vector<T> series(int n) {
  std::vector<T> x(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
    x[static_cast<size_t>(i)] = static_cast<T>(std::sin(0.37 * i) + 0.3 * std::sin(0.05 * i) + 0.1);
  return x;
}

struct LongLoop {
  const char* what;
  int64_t iterations;  // of the routine's loops over its series, in all
  std::function<void()> run;
};

TEST(LongLoopStopChecks, EveryLongLoopChecksOnceABlockOfIterations) {
  const std::vector<float> x = series<float>(kN);
  const std::vector<float> y = series<float>(kN + 7);  // another series of the same length
  const std::vector<double> k1 = series<double>(kN), k2 = series<double>(kN + 3);
  const std::vector<float> fft_x = series<float>(kFftN);
  std::vector<float> a(2 * static_cast<size_t>(kN) + 2), b(2 * static_cast<size_t>(kN) + 2);
  std::vector<float> c(static_cast<size_t>(kN)), d(static_cast<size_t>(kN));
  std::vector<float> fft_y(kFftN);
  std::vector<double> da(static_cast<size_t>(kN)), db(static_cast<size_t>(kN));
  std::vector<int> ia(static_cast<size_t>(kN));
  int count = 0;
  float f1 = 0.0f, f2 = 0.0f, f3 = 0.0f, f4 = 0.0f;
  int i1 = 0, i2 = 0;
  // The grid of a mode: levels 0 .. 1 and their values, kN points on it.
  const std::vector<float> level_coord = {0.0f, 0.25f, 0.5f, 1.0f};
  const std::vector<float> level_value = {0.0f, 1.0f, -0.5f, 0.2f};
  const ModeLevels mode{level_coord.data(), level_value.data(), level_value.data(),
                        level_value.data(), 4};
  std::vector<float> grid(static_cast<size_t>(kN));
  for (int i = 0; i < kN; ++i) grid[static_cast<size_t>(i)] = static_cast<float>(i) / (kN - 1);
  // Class limits over the range of the series.
  std::vector<float> limits(11);
  for (int k = 0; k <= 10; ++k) limits[static_cast<size_t>(k)] = -1.5f + 0.3f * static_cast<float>(k);
  const auto counting = [&](int method) {
    return [&, method] {
      std::vector<float> w = x;
      int n = kN, ncyc = 0;
      float duration = 0.0f;
      COUNT_CYCLES_METHOD(w.data(), n, 0.1f, method, 1, 0, 0.0f, ncyc, a.data(), duration);
    };
  };
  const auto filter = [&](int type) {
    return [&, type] { FFT_FILTER(fft_x.data(), kFftN, 0.1f, 0.2f, 1.0f, type, fft_y.data()); };
  };
  // A transform of the 2^21 values: bit reversal of 2^20 complex points, their scaling
  // (2^21 values), ten butterfly passes of 2^18 and the real fix-up of 2^19 steps.
  constexpr int64_t kTransform = (int64_t{1} << 20) + (1 << 21) + 10 * (1 << 18) + (1 << 19);

  const std::vector<LongLoop> loops = {
      // The filter: the mean, the copy in, the copy out and two transforms.
      {"FFT_FILTER low-pass", 3 * kFftN + 2 * kTransform, filter(1)},
      {"FFT_FILTER high-pass", 3 * kFftN + 2 * kTransform, filter(2)},
      {"FFT_FILTER band-pass", 3 * kFftN + 2 * kTransform, filter(3)},
      {"CURVATURE_TO_POLAR", kN,
       [&] { CURVATURE_TO_POLAR(kN, k1.data(), k2.data(), da.data(), db.data()); }},
      {"CURVATURE_DIRECTIONS", kN,
       [&] {
         CurvatureDirections dir;
         CURVATURE_DIRECTIONS(kN, k1.data(), k2.data(), dir);
       }},
      {"free-format record of a series", kN,
       [&] { recio::free_format_text(std::span<const float>(x)); }},
      {"MODAL_GRID", kN,
       [&] { MODAL_GRID(level_coord.data(), level_value.data(), 4, true, kN, c.data(), d.data()); }},
      {"MODE_ON_GRID, levels interpolated", 2 * kN,  // and the largest shape
       [&] { MODE_ON_GRID(mode, 3, true, grid.data(), kN, a.data(), b.data(), c.data(), d.data()); }},
      {"MODE_ON_GRID, spline", 3 * kN,
       [&] { MODE_ON_GRID(mode, 1, true, grid.data(), kN, a.data(), b.data(), c.data(), d.data()); }},
      {"GRID_SLIP_CURVATURES", kN,
       [&] { GRID_SLIP_CURVATURES(level_coord.data(), level_value.data(), 4, grid.data(), kN, c.data()); }},
      {"MODAL_ENERGY_SUMS, two amplitudes", 2 * kN,
       [&] {
         const float amplitude[2] = {0.5f, 1.0f};
         float ratio[2], energy[6];
         MODAL_ENERGY_SUMS(x.data(), y.data(), grid.data(), 2.0f, 1.0f, grid.data(), kN, 2,
                           amplitude, ratio, energy);
       }},
      {"CLASS_EXTREMES_INTERP", kN,
       [&] { CLASS_EXTREMES_INTERP(x.data(), y.data(), kN, 10, limits.data(), c.data(), d.data(), ia.data()); }},
      {"MEAN_R", kN, [&] { MEAN_R(x.data(), kN); }},
      {"VARIANCE_R", 2 * kN, [&] { VARIANCE_R(x.data(), kN); }},
      {"COVARIANCE_R", 3 * kN, [&] { COVARIANCE_R(x.data(), y.data(), kN); }},
      {"CENTRAL_MOMENTS4_R", 2 * kN, [&] { CENTRAL_MOMENTS4_R(x.data(), kN, f1, f2, f3, f4); }},
      {"MEAN_STDDEV_R", 2 * kN, [&] { MEAN_STDDEV_R(x.data(), kN, f1, f2); }},
      {"STDDEV_ABOVE_R", 2 * kN, [&] { STDDEV_ABOVE_R(x.data(), kN, 0.01f, f1, f2); }},
      {"MOMENTS_ABOUT_MEAN_R", 2 * kN, [&] { MOMENTS_ABOUT_MEAN_R(x.data(), kN, 4, a.data()); }},
      {"MOMENTS_ABOUT_ZERO_R", kN, [&] { MOMENTS_ABOUT_ZERO_R(x.data(), kN, 4, a.data()); }},
      {"MINMAX_INDEX_R", kN, [&] { MINMAX_INDEX_R(x.data(), kN, f1, i1, f2, i2); }},
      {"MAXIMUM_R", kN, [&] { MAXIMUM_R(x.data(), kN, f1); }},
      {"DEADBAND_FILTER", 2 * kN,
       [&] {
         std::vector<float> w = x;
         int n = kN;
         DEADBAND_FILTER(w.data(), n);
       }},
      {"COUNT_UPCROSSINGS", kN, [&] { COUNT_UPCROSSINGS(x.data(), kN, 0.1f); }},
      {"UPCROSSING_WINDOW", kN, [&] { UPCROSSING_WINDOW(x.data(), kN, 0.1f, i1, i2, count); }},
      {"UPCROSSING_RANGES", kN, [&] { UPCROSSING_RANGES(x.data(), kN, 0.1f, count, a.data()); }},
      {"COUNT_LOCAL_MAXIMA", kN, [&] { COUNT_LOCAL_MAXIMA(x.data(), kN); }},
      {"MAXIMA_BETWEEN_CROSSINGS_R", kN,
       [&] { MAXIMA_BETWEEN_CROSSINGS_R(x.data(), kN, 0.1f, count, a.data()); }},
      {"TURNING_POINTS", kN, [&] { TURNING_POINTS(x.data(), kN, a.data(), count); }},
      {"TURNING_POINTS_ABOUT_MEAN", 2 * kN, [&] { TURNING_POINTS_ABOUT_MEAN(x.data(), kN, a.data(), count); }},
      {"TURNING_POINTS_RAW", kN, [&] { TURNING_POINTS_RAW(x.data(), kN, a.data(), count); }},
      {"RAINFLOW_STACK_PASS", kN, [&] { RAINFLOW_STACK_PASS(x.data(), kN, a.data(), count); }},
      {"RAINFLOW_PERIODIC", 2 * kN, [&] { RAINFLOW_PERIODIC(x.data(), kN, a.data(), count); }},
      {"RAINFLOW_MOVING_START", kN, [&] { RAINFLOW_MOVING_START(x.data(), kN, a.data(), count); }},
      {"RAINFLOW_FOUR_POINT_OF_SERIES", kN,
       [&] { RAINFLOW_FOUR_POINT_OF_SERIES(x.data(), kN, 0.1f, a.data(), b.data(), count); }},
      // Extremes, moments, maxima between mean crossings.
      {"WEIPEX", 4 * kN,
       [&] {
         float serr = 0.0f, ps[4], gs[4], wp[3];
         int ierr = 0;
         WEIPEX(kN, x.data(), a.data(), 2, 0.57f, 0.1f, 10800.0f, f1, serr, count, ps, gs, wp, 0,
                0.0f, 0, ierr);
       }},
      {"STRESS_SERIES_SUMMARY", 2 * kN, [&] { STRESS_SERIES_SUMMARY(x.data(), kN, 0.1f); }},
      // The deviation, the dead band, then the count.
      {"COUNT_CYCLES_METHOD 1, periodic", 4 * kN, counting(1)},
      {"COUNT_CYCLES_METHOD 2, moving start", 4 * kN, counting(2)},
      {"COUNT_CYCLES_METHOD 3, four-point", 4 * kN, counting(3)},
      {"COUNT_CYCLES_METHOD 10, up-crossings", 4 * kN, counting(10)},
  };
  for (const LongLoop& loop : loops) {
    SCOPED_TRACE(loop.what);
    const StopCheckCounter counter;
    loop.run();
    EXPECT_GE(counter.checks(), loop.iterations / kBlock);
  }
}

}  // namespace
