// Damage with a mean-stress correction (Miner's rule by hand), filtering against the
// components of a two-tone series, the statistics print against gfortran, and the weighted sum
// of two series.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../../support/gfortran_program.hpp"
#include "../../support/scratch_folder.hpp"
#include "../fatigue_test_fixture.hpp"
#include "fatigue/kernels/stress_series_tools.hpp"

namespace {

using Lines = std::vector<std::string>;

const float kCurve[] = {1.0e12f, 3.0f, 0.0f};  // N = 1.0E12 S^-3, every range counts

float mean_stress_damage(int method, float reference, const std::vector<float>& ranges,
                         const std::vector<float>& means) {
  float d = -1.0f;
  MEAN_STRESS_DAMAGE_SUM(SnCurve{0, 1, kCurve}, method, reference, static_cast<int>(ranges.size()),
                         ranges.data(), means.data(), d);
  return d;
}

TEST(MeanStressDamage, EachMethodCorrectsTheRangeByItsFactor) {
  // Reference 400: a mean of 100 gives 1 - 1/4 (Goodman, Soderberg) and 1 - 1/16 (Gerber).
  const std::vector<float> r = {100.0f, 100.0f}, m = {100.0f, -100.0f};
  struct Case {
    int method;
    double f_plus, f_minus;  // factors of the two cycles
  };
  for (const Case& c : {Case{1, 0.75, 1.25}, Case{3, 0.75, 1.25}, Case{2, 15.0 / 16, 15.0 / 16},
                        Case{0, 1, 1}, Case{7, 1, 1}}) {
    SCOPED_TRACE(c.method);
    const double expected =
        (std::pow(100 / c.f_plus, 3) + std::pow(100 / c.f_minus, 3)) / 1e12;
    EXPECT_NEAR(mean_stress_damage(c.method, 400.0f, r, m), expected, 1e-6 * expected);
  }
  // A mean at the reference: factor 0, the range divided by 1.0E-6 (1000^3 / 1.0E12).
  EXPECT_NEAR(mean_stress_damage(1, 400.0f, {1.0e-3f}, {400.0f}), 1.0e-3, 1e-8);
  // A mean of 0 leaves the range as it is; no cycle gives no damage.
  EXPECT_NEAR(mean_stress_damage(2, 400.0f, {10.0f}, {0.0f}), 1e-9, 1e-15);
  EXPECT_EQ(mean_stress_damage(1, 400.0f, {}, {}), 0.0f);
}

TEST(FilterStressSeries, KeepsTheComponentsOfItsBand) {
  // A slow wave (period 128 steps) plus a fast one (period 8) on a mean of 5, 1024 steps of
  // 0.5 s: both fall on whole frequency bins.
  const int n = 1024;
  const float dt = 0.5f;
  std::vector<float> slow(n), fast(n), x(n);
  for (int i = 0; i < n; ++i) {
    slow[i] = 3.0f * static_cast<float>(std::sin(2 * M_PI * i / 128.0));
    fast[i] = static_cast<float>(std::cos(2 * M_PI * i / 8.0));
    x[i] = 5.0f + slow[i] + fast[i];
  }
  struct Case {
    int type;
    float period, band1, band2;
    float mean;
    bool keeps_slow, keeps_fast;
  };
  // Periods in seconds: slow 64 s, fast 4 s.
  for (const Case& c : {Case{1, 16.0f, 0, 0, 5.0f, true, false}, Case{2, 16.0f, 0, 0, 0.0f, false, true},
                        Case{3, 0, 2.0f, 16.0f, 0.0f, false, true}, Case{3, 0, 32.0f, 128.0f, 0.0f, true, false}}) {
    SCOPED_TRACE(c.type);
    std::vector<float> y = x;
    FILTER_STRESS_SERIES(y.data(), n, dt, c.period, c.band1, c.band2, c.type);
    for (int i = 0; i < n; ++i) {
      const float expected = c.mean + (c.keeps_slow ? slow[i] : 0.0f) + (c.keeps_fast ? fast[i] : 0.0f);
      ASSERT_NEAR(y[i], expected, 2e-4f) << i;
    }
  }
  // No filter type, or too short a series: unchanged.
  std::vector<float> y = x;
  FILTER_STRESS_SERIES(y.data(), n, dt, 16.0f, 0, 0, 0);
  EXPECT_EQ(y, x);
  FILTER_STRESS_SERIES(y.data(), 2, dt, 16.0f, 0, 0, 1);
  EXPECT_EQ(y, x);
}

TEST(CombineStressSeries, WeightedSum) {
  const double a[] = {1.0, 2.0}, b[] = {10.0, -10.0};
  double out[2] = {7, 7};
  COMBINE_STRESS_SERIES(2, a, b, 0.5, 3.0, 2.0, out);  // weight of b first
  EXPECT_EQ(out[0], 16.0);
  EXPECT_EQ(out[1], -13.0);
  COMBINE_STRESS_SERIES(2, a, b, 1.0, 0.0, 0.0, out);
  EXPECT_EQ(out[0], 0.0);
  out[0] = 7;
  COMBINE_STRESS_SERIES(0, a, b, 1.0, 1.0, 1.0, out);
  EXPECT_EQ(out[0], 7.0);
}

class SeriesStatistics : public FatigueTest {};

TEST_F(SeriesStatistics, TheSixLinesAsGfortranWritesThem) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran not found";
  // 1, 3, 1, 3, 1, 3: mean 2, standard deviation sqrt(6/5), three up-crossings of the mean,
  // period 6 x 0.5 / 3 = 1. The ramp 1, 2, 3 passes its mean through a point on it: no
  // up-crossing, count and period 0.
  const float x[] = {1, 3, 1, 3, 1, 3};
  const float ramp[] = {1, 2, 3};
  PRINT_SERIES_STATISTICS(x, 6, 0.5f, kPrint);
  PRINT_SERIES_STATISTICS(ramp, 3, 0.5f, kPrint);
  const std::string source = R"f(program stats
  implicit none
  call six(2.0, sqrt(1.2), 1.0, 3.0, 3, 1.0)
  call six(2.0, 1.0, 1.0, 3.0, 0, 0.0)
contains
  subroutine six(mean, sd, xmin, xmax, n, period)
    real :: mean, sd, xmin, xmax, period
    integer :: n
    write(*, '(5X,A,G12.6,/,5X,A,G12.6,/,5X,A,G12.6,/,5X,A,G12.6,/,5X,A,I6,/,5X,A,G12.6)') &
      'Mean value............................: ', mean, &
      'Standard deviation....................: ', sd, &
      'Min value.............................: ', xmin, &
      'Max value.............................: ', xmax, &
      'Number of mean level up-crossings.....: ', n, &
      'Average mean level up-crossing period.: ', period
  end subroutine
end program
)f";
  ScratchFolder folder("stats_gfortran");
  const GfortranRun run = run_gfortran(folder.path(), "stats", source);
  ASSERT_TRUE(run.ok) << run.failure;
  EXPECT_EQ(printed_text(), run.output);
}

// A count of up-crossings of seven digits (a series of two million points) is printed in
// full; the other lines keep their fields.
TEST_F(SeriesStatistics, AnUpCrossingCountWiderThanItsFieldIsPrintedInFull) {
  std::vector<float> x(2000002);
  for (size_t i = 0; i < x.size(); ++i) x[i] = i % 2 == 0 ? -1.0f : 1.0f;
  PRINT_SERIES_STATISTICS(x.data(), static_cast<int>(x.size()), 1.0f, kPrint);
  const std::vector<std::string> lines = printed();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[4], "     Number of mean level up-crossings.....: 1000001");
  EXPECT_EQ(lines[5], "     Average mean level up-crossing period.:  2.00000    ");
}

}  // namespace
