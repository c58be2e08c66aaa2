/*
 * Tests how a sample is condensed into distinct values or class maxima with counts, and how these
 * become plotting positions and a grouped density. The counts link the steps: they are summed for
 * the positions and shared out over class widths for the density. EMPIRICAL_DISTRIBUTION_R chooses
 * between the two reductions and fills in the positions in one call. Outputs often start at -1 or
 * another marker so that written and untouched elements can be told apart.
 */
#include "numerics/distributions/empirical_distribution.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(EmpiricalDistribution, DistinctValuesAndPlottingPositions) {
  const std::vector<float> x = {2, 1, 1};
  std::vector<float> xv(3, -1.0f), f(3);
  std::vector<int> cnt(3, -1);
  int m = 0;
  DISTINCT_VALUES_R(x.data(), 3, xv.data(), cnt.data(), m);
  EXPECT_EQ(m, 2);
  // Only the first m elements carry values; the rest of the array is set to 0.
  EXPECT_EQ(xv, (std::vector<float>{1, 2, 0}));
  EXPECT_EQ(cnt, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(x, (std::vector<float>{2, 1, 1}));  // the sample is not changed
  // With flag 0 the running sum of counts is divided by n + 1, giving 1/4 and 3/4. With flag 1 the
  // divisor is n, so the last position reaches 3/3 = 1.
  PLOTTING_POSITIONS_R(3, 0, cnt.data(), m, f.data());
  EXPECT_FLOAT_EQ(f[0], 0.25f);
  EXPECT_FLOAT_EQ(f[1], 0.75f);
  PLOTTING_POSITIONS_R(3, 1, cnt.data(), m, f.data());
  EXPECT_FLOAT_EQ(f[1], 1.0f);
}

TEST(EmpiricalDistribution, ClassMaxima) {
  const std::vector<float> x = {0, 1, 2, 3, 10};
  std::vector<float> xv(5, -1.0f);
  std::vector<int> cnt(5, -1);
  float xmin = 0, xmax = 0;
  int m = 0;
  // The range 0 to 10 in five classes gives a width of 2. The value 2 lies on a bound and counts
  // in the lower class, so that class holds 0, 1, 2. Empty classes are dropped, leaving three,
  // each represented by its largest value.
  CLASS_MAXIMA_R(x.data(), 5, 5, xv.data(), xmin, xmax, cnt.data(), m);
  EXPECT_EQ(m, 3);
  EXPECT_EQ(xv, (std::vector<float>{2, 3, 10, 0, 0}));
  EXPECT_EQ(cnt, (std::vector<int>{3, 1, 1, 0, 0}));
  EXPECT_EQ(xmin, 0.0f);
  EXPECT_EQ(xmax, 10.0f);
}

TEST(EmpiricalDistribution, EqualValuesAndNoClassesAreGuarded) {
  const std::vector<float> x = {4, 4, 4, 4};
  std::vector<float> xv(2, -1.0f);
  std::vector<int> cnt(2, -1);
  float xmin = 0, xmax = 0;
  int m = -1;
  // Equal values give a range of zero and so no usable class width; they all go into one class.
  CLASS_MAXIMA_R(x.data(), 4, 2, xv.data(), xmin, xmax, cnt.data(), m);
  EXPECT_EQ(m, 1);
  EXPECT_EQ(xv, (std::vector<float>{4, 0}));
  EXPECT_EQ(cnt, (std::vector<int>{4, 0}));
  CLASS_MAXIMA_R(x.data(), 4, 0, xv.data(), xmin, xmax, cnt.data(), m);
  EXPECT_EQ(m, 0);
  // An empty sample still clears the counts left by earlier calls.
  CLASS_MAXIMA_R(x.data(), 0, 2, xv.data(), xmin, xmax, cnt.data(), m);
  EXPECT_EQ(m, 0);
  EXPECT_EQ(cnt, (std::vector<int>{0, 0}));
}

TEST(EmpiricalDistribution, ChoosesClassesOrDistinctValues) {
  const std::vector<float> x = {0, 1, 2, 3, 10};
  std::vector<float> xv(5), f(5);
  std::vector<int> cnt(5);
  float xmin = 0, xmax = 0;
  int m = 0;
  EMPIRICAL_DISTRIBUTION_R(x.data(), 5, 5, 0, xv.data(), xmin, xmax, f.data(), cnt.data(), m);
  EXPECT_EQ(m, 5);  // nclas >= n: distinct values
  // Five distinct values count once each, so the last position is 5/(5 + 1).
  EXPECT_FLOAT_EQ(f[4], 5.0f / 6.0f);
  EMPIRICAL_DISTRIBUTION_R(x.data(), 5, 4, 1, xv.data(), xmin, xmax, f.data(), cnt.data(), m);
  EXPECT_EQ(m, 3);  // width 2.5: classes (0, 1, 2), (3), (10)
  EXPECT_EQ(cnt[0], 3);
  EXPECT_FLOAT_EQ(f[m - 1], 1.0f);
  EXPECT_EQ(xmin, 0.0f);
  EXPECT_EQ(xmax, 10.0f);
}

TEST(EmpiricalDistribution, GroupedDensity) {
  const std::vector<float> xv = {1, 2, 3, 4};
  const std::vector<int> cnt = {1, 1, 1, 1};
  std::vector<float> dens(3, -1.0f), xb(4, -1.0f);
  int nout = -1;
  // A density is the share of the counts in a class divided by its width: 2/4 over a width of 2
  // gives 0.25. The bounds number one more than the classes, so the fourth element of xb stays at
  // -1.
  GROUPED_DENSITY_R(4, xv.data(), 0.0f, 0, cnt.data(), 4, 2, nout, dens.data(), xb.data());
  EXPECT_EQ(nout, 2);
  EXPECT_EQ(xb, (std::vector<float>{0, 2, 4, -1}));
  EXPECT_FLOAT_EQ(dens[0], 0.25f);
  EXPECT_FLOAT_EQ(dens[1], 0.25f);
  // XLOW at or above xv(1): the first point counts into the first class, which starts there.
  GROUPED_DENSITY_R(4, xv.data(), 1.0f, 0, cnt.data(), 4, 2, nout, dens.data(), xb.data());
  EXPECT_EQ(nout, 2);
  EXPECT_EQ(xb[0], 1.0f);
  EXPECT_EQ(xb[1], 3.0f);
  // Three of the four points fall between 1 and 3, and one between 3 and 4. The widths differ, yet
  // the areas 0.75 and 0.25 still add up to 1.
  EXPECT_FLOAT_EQ(dens[0], (3.0f / 4.0f) / 2.0f);
  EXPECT_FLOAT_EQ(dens[1], (1.0f / 4.0f) / 1.0f);
  // No class can be formed: only the first bound, nout untouched.
  nout = -7;
  // The marker -7 shows that nout is not written, so a caller must set it beforehand.
  GROUPED_DENSITY_R(4, xv.data(), 0.0f, 0, cnt.data(), 4, 0, nout, dens.data(), xb.data());
  EXPECT_EQ(nout, -7);
  GROUPED_DENSITY_R(4, xv.data(), 0.5f, 0, cnt.data(), 0, 2, nout, dens.data(), xb.data());
  EXPECT_EQ(nout, -7);
  EXPECT_EQ(xb[0], 0.5f);
}

}  // namespace
