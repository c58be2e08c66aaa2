// Array extremes: the first index wins ties, empty arrays are never read.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numerics/kit/extremes.hpp"

namespace {

// Checks the minimum, maximum and index routines on small hand-written arrays, in float and in
// double. The routines return results through their trailing arguments, and positions count from
// 1. The first test walks a table of these records: each array goes to the float routines and a
// widened copy to the double ones, against the same expectations. The later tests use literal
// arrays for absolute values, matrix rows, records of unequal length, xyz triples and closed
// ranges, and preset the outputs where an empty or invalid input is at stake.
struct MinMaxCase {
  std::vector<float> x;
  float xmin;
  int imin;
  float xmax;
  int imax;
};

TEST(MinMaxIndex, TableOfCasesForBothTwins) {
  // In the first row the value 1 sits at positions 2 and 3 and the value 5 at positions 4 and 5,
  // so the expected indices are 2 and 4, the earlier of each pair.
  const MinMaxCase cases[] = {
      {{3, 1, 1, 5, 5}, 1, 2, 5, 4},
      {{4}, 4, 1, 4, 1},
      {{2, 2, 2}, 2, 1, 2, 1},
      {{-1, -3, 7, -3, 7}, -3, 2, 7, 3},
      {{5, 4, 3, 2, 1}, 1, 5, 5, 1},
  };
  for (const MinMaxCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.x));
    const int n = static_cast<int>(c.x.size());
    float lo = 0, hi = 0;
    int ilo = 0, ihi = 0;
    MINMAX_INDEX_R(c.x.data(), n, lo, ilo, hi, ihi);
    EXPECT_EQ(lo, c.xmin);
    EXPECT_EQ(ilo, c.imin);
    EXPECT_EQ(hi, c.xmax);
    EXPECT_EQ(ihi, c.imax);
    // Widening float to double is exact, so the float expectations can be compared with the double
    // results without a tolerance.
    std::vector<double> xd(c.x.begin(), c.x.end());
    double dlo = 0, dhi = 0;
    MINMAX_INDEX_D(xd.data(), n, dlo, ilo, dhi, ihi);
    EXPECT_EQ(dlo, c.xmin);
    EXPECT_EQ(ilo, c.imin);
    EXPECT_EQ(dhi, c.xmax);
    EXPECT_EQ(ihi, c.imax);
    MINMAX_R(c.x.data(), n, lo, hi);
    EXPECT_EQ(lo, c.xmin);
    EXPECT_EQ(hi, c.xmax);
    MINMAX_D(xd.data(), n, dlo, dhi);
    EXPECT_EQ(dhi, c.xmax);
    MAXIMUM_R(c.x.data(), n, hi);
    EXPECT_EQ(hi, c.xmax);
    MAXIMUM_D(xd.data(), n, dhi);
    EXPECT_EQ(dhi, c.xmax);
  }
}

TEST(MinMaxIndex, EmptyArrayIsNotReadAndGivesZeros) {
  // The outputs start at 9 so that a zero found afterwards must have been written by the call.
  float lo = 9, hi = 9, amax = 9;
  int ilo = 9, ihi = 9;
  MINMAX_INDEX_R(nullptr, 0, lo, ilo, hi, ihi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 0);
  EXPECT_EQ(ilo, 0);
  EXPECT_EQ(ihi, 0);
  double dlo = 9, dhi = 9;
  // A negative count is treated like a count of zero.
  MINMAX_ABS_INDEX_D(nullptr, -1, dlo, ilo, dhi, ihi);
  EXPECT_EQ(dlo, 0);
  EXPECT_EQ(ihi, 0);
  MAXABS_INDEX_R(nullptr, 0, amax, ihi);
  EXPECT_EQ(amax, 0);
  EXPECT_EQ(ihi, 0);
  MAXIMUM_D(nullptr, 0, dhi);
  EXPECT_EQ(dhi, 0);
}

TEST(MaxAbs, AbsoluteValuesFirstIndex) {
  const float x[] = {-7, 3, 7};
  float amax = 0;
  int imax = 0;
  // The magnitudes are 7, 3 and 7, so the tie goes to position 1 although the signs differ.
  MAXABS_INDEX_R(x, 3, amax, imax);
  EXPECT_EQ(amax, 7);
  EXPECT_EQ(imax, 1);
  MAXABS_R(x, 3, amax);
  EXPECT_EQ(amax, 7);
  const float y[] = {-2, 0.5f, -0.5f, 2};
  float amin = 0;
  int imin = 0;
  MINMAX_ABS_INDEX_R(y, 4, amin, imin, amax, imax);
  EXPECT_EQ(amin, 0.5f);
  EXPECT_EQ(imin, 2);
  EXPECT_EQ(amax, 2);
  EXPECT_EQ(imax, 1);
  const double yd[] = {-2, 0.5, -0.5, 2};
  double dmin = 0, dmax = 0;
  MINMAX_ABS_INDEX_D(yd, 4, dmin, imin, dmax, imax);
  EXPECT_EQ(dmin, 0.5);
  EXPECT_EQ(imin, 2);
  EXPECT_EQ(dmax, 2);
  EXPECT_EQ(imax, 1);
}

TEST(MinMaxRow, RowOfAColumnMajorMatrix) {
  // A(2, 3) = [1 5 -2; 4 0 9] stored by columns.
  const float a[] = {1, 4, 5, 0, -2, 9};
  float lo = 0, hi = 0;
  // Row 1 of the two-row matrix is a[0], a[2], a[4], that is 1, 5, -2: the stride is the leading
  // dimension.
  MINMAX_ROW_R(a, 2, 3, 1, lo, hi);
  EXPECT_EQ(lo, -2);
  EXPECT_EQ(hi, 5);
  MINMAX_ROW_R(a, 2, 3, 2, lo, hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 9);
  const double ad[] = {1, 4, 5, 0, -2, 9};
  double dlo = 0, dhi = 0;
  // With two columns the walk along row 2 reads 4 and 0 and stops before the 9, which is why the
  // maximum is 4.
  MINMAX_ROW_D(ad, 2, 2, 2, dlo, dhi);
  EXPECT_EQ(dlo, 0);
  EXPECT_EQ(dhi, 4);
  struct Bad {
    int ld, n, row;
  };
  // In turn: a row past the leading dimension, no columns, row 0 in a count that starts at 1, and
  // a leading dimension of 0. They all give zeros.
  for (const Bad& b : {Bad{2, 3, 3}, Bad{2, 0, 1}, Bad{2, 3, 0}, Bad{0, 3, 1}}) {
    lo = hi = 7;
    MINMAX_ROW_R(a, b.ld, b.n, b.row, lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 0);
  }
}

TEST(MinMaxRecords, RecordsOfDifferentLengths) {
  // Columns (1, 5, 2) and (9, x, x) with counts (3, 1): the second contributes 9 only.
  const float a[] = {1, 5, 2, 9, -100, 100};
  const int counts[] = {3, 1};
  float lo = 0, hi = 0;
  MINMAX_RECORDS_R(a, 3, 2, counts, lo, hi);
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 9);
  const double ad[] = {1, 5, 2, 9, -100, 100};
  const int counts2[] = {1, 3};
  double dlo = 0, dhi = 0;
  MINMAX_RECORDS_D(ad, 3, 2, counts2, dlo, dhi);
  EXPECT_EQ(dlo, -100);
  EXPECT_EQ(dhi, 100);
  // With no records the results keep their old values, unlike the plain routines, which write
  // zeros for an empty array.
  lo = -3, hi = 3;
  MINMAX_RECORDS_R(a, 3, 0, counts, lo, hi);
  EXPECT_EQ(lo, -3);
  EXPECT_EQ(hi, 3);
}

TEST(MinMaxXyz, EachCoordinateAndDoubleResultsRounded) {
  const float p[] = {1, 2, 3, -1, 5, 0, 4, -2, 8};
  float r[6] = {9, 9, 9, 9, 9, 9};
  MINMAX_XYZ_R(p, 3, r[0], r[1], r[2], r[3], r[4], r[5]);
  // The results come as minimum then maximum for x, y and z in turn; here x takes the values 1,
  // -1, 4 and gives -1 and 4.
  EXPECT_EQ(std::vector<float>(r, r + 6), (std::vector<float>{-1, 4, -2, 5, 0, 8}));
  const double pd[] = {0.1, 0.2, 0.3, 0.7, -0.2, 1e-3};
  MINMAX_XYZ_D(pd, 2, r[0], r[1], r[2], r[3], r[4], r[5]);
  EXPECT_EQ(r[0], 0.1f);
  EXPECT_EQ(r[1], 0.7f);
  EXPECT_EQ(r[2], -0.2f);
  EXPECT_EQ(r[3], 0.2f);
  EXPECT_EQ(r[4], 1e-3f);
  EXPECT_EQ(r[5], 0.3f);
  float untouched[6] = {9, 9, 9, 9, 9, 9};
  MINMAX_XYZ_R(p, 0, untouched[0], untouched[1], untouched[2], untouched[3], untouched[4],
               untouched[5]);
  EXPECT_EQ(untouched[0], 9);
}

TEST(IndicesInRange, ClosedRange) {
  const float x[] = {0.5f, 1, 1.5f, 2, 2.5f};
  int idx[5] = {};
  int count = -1;
  INDICES_IN_RANGE_R(x, 5, 1, 2, idx, count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(std::vector<int>(idx, idx + 3), (std::vector<int>{2, 3, 4}));
  // A lower bound above the upper one matches nothing and gives a count of 0.
  INDICES_IN_RANGE_R(x, 5, 2, 1, idx, count);
  EXPECT_EQ(count, 0);
  INDICES_IN_RANGE_R(x, 0, 0, 9, idx, count);
  EXPECT_EQ(count, 0);
}

}  // namespace
