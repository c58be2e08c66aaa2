// Small array kit: product, reciprocals, copies, gathers, accessors and fills.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "numerics/kit/array_ops.hpp"

namespace {

TEST(MatrixProduct, AgainstAHandProduct) {
  // A(2, 3) = [1 2 3; 4 5 6], B(3, 2) = [7 8; 9 10; 11 12]: AB = [58 64; 139 154].
  const double a[] = {1, 4, 2, 5, 3, 6};
  const double b[] = {7, 9, 11, 8, 10, 12};
  double c[4] = {};
  // The arrays are stored by columns and the sizes are the rows of A, the shared dimension and the
  // columns of B. The first entry is 1*7 + 2*9 + 3*11 = 58 and the second, one row down, is 4*7 +
  // 5*9 + 6*11 = 139.
  MATRIX_PRODUCT_D(a, b, c, 2, 3, 2);
  EXPECT_EQ(std::vector<double>(c, c + 4), (std::vector<double>{58, 139, 64, 154}));
}

TEST(MatrixProduct, EmptyInnerDimensionGivesZerosAndEmptyOuterWritesNothing) {
  double c[6] = {1, 2, 3, 4, 5, 6};
  // A sum over no terms is 0, so the old contents of c must be overwritten even though the null
  // inputs are never read. With no rows or no columns in the result there is nothing to write, and
  // d keeps its sevens.
  MATRIX_PRODUCT_D(nullptr, nullptr, c, 2, 0, 3);
  EXPECT_EQ(std::vector<double>(c, c + 6), std::vector<double>(6, 0.0));
  double d[2] = {7, 7};
  MATRIX_PRODUCT_D(nullptr, nullptr, d, 0, 3, 2);
  MATRIX_PRODUCT_D(nullptr, nullptr, d, 2, 3, 0);
  EXPECT_EQ(d[0], 7);
  EXPECT_EQ(d[1], 7);
}

TEST(SafeReciprocal, ThresholdIsTheFloatNearestToOneEMinus32) {
  struct Case {
    float x;
    float expected;
  };
  // The threshold is given by its bits so that the check does not depend on how a decimal literal
  // is rounded; the comparison below ties the two together.
  const float floor_value = std::bit_cast<float>(std::uint32_t{0x0A4FB11F});
  const Case cases[] = {
      {4.0f, 0.25f},
      {1.0e-32f, 1.0e32f},
      {0.0f, 1.0e32f},
      {-2.0f, 1.0e32f},
      {floor_value, 1.0e32f},
      {std::nextafter(floor_value, 1.0f), 1.0f / std::nextafter(floor_value, 1.0f)},
  };
  EXPECT_EQ(1.0e-32f, floor_value);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    // Only values above the threshold get a true reciprocal. The threshold itself, zero and
    // negative numbers, even -2, give 1e32, and the next float above the threshold is the first to
    // be inverted.
    EXPECT_EQ(SAFE_RECIPROCAL(c.x), c.expected);
  }
  float a[] = {4, 0, -2, 0.5f};
  SAFE_RECIPROCAL_ARRAY(a, 4);
  EXPECT_EQ(std::vector<float>(a, a + 4), (std::vector<float>{0.25f, 1.0e32f, 1.0e32f, 2.0f}));
}

TEST(Conversions, WidenAndRoundToNearest) {
  const double d[] = {0.1, -1e40, 1.0 / 3.0};
  float f[3] = {};
  DOUBLE_TO_REAL(d, f, 3);
  EXPECT_EQ(f[0], 0.1f);
  EXPECT_EQ(f[2], 1.0f / 3.0f);
  double back[3] = {};
  REAL_TO_DOUBLE(f, back, 3);
  // Widening is exact, so the result is the float's value, which differs from the double 0.1 that
  // was rounded on the way in.
  EXPECT_EQ(back[0], static_cast<double>(0.1f));
}

TEST(Copies, ItemForItemAndNothingForEmpty) {
  const float a[] = {1.5f, -2, 3};
  float b[3] = {};
  COPY_ARRAY_R(a, b, 3);
  EXPECT_EQ(std::vector<float>(b, b + 3), std::vector<float>(a, a + 3));
  const int ia[] = {4, 5};
  int ib[2] = {};
  COPY_ARRAY_I(ia, ib, 2);
  EXPECT_EQ(ib[1], 5);
  const double da[] = {0.25, 8};
  double db[2] = {}, db2[2] = {};
  COPY_ARRAY_D(da, db, 2);
  COPY_ARRAY_D2(da, db2, 2);
  EXPECT_EQ(db[0], 0.25);
  EXPECT_EQ(db2[1], 8);
  // A count of zero must return before either null pointer is used.
  COPY_ARRAY_D(nullptr, nullptr, 0);
}

TEST(Gather, ThroughAnIndexList) {
  const float a[] = {10, 20, 30};
  const int idx[] = {3, 1, 2};
  float b[3] = {};
  // The index list counts from 1, so index 3 fetches a[2] = 30 into the first place.
  GATHER_R(a, b, 3, idx);
  EXPECT_EQ(std::vector<float>(b, b + 3), (std::vector<float>{30, 10, 20}));
  const double ad[] = {10, 20, 30};
  double bd[3] = {};
  GATHER_D(ad, bd, 3, idx);
  EXPECT_EQ(std::vector<double>(bd, bd + 3), (std::vector<double>{30, 10, 20}));
}

TEST(Elements, ColumnMajorAddressing) {
  std::vector<float> a(24);
  for (int e = 0; e < 24; ++e) a[e] = static_cast<float>(e + 1);  // entry numbers, 1-based
  // Each entry holds its own 1-based position, so the expected value is the address: 2 + (3 - 1) *
  // 2 + (2 - 1) * 2 * 3 = 12. The third dimension is not passed because the address does not need
  // it.
  EXPECT_EQ(ELEM_R3(a.data(), 2, 3, 2, 3, 2), 12.0f);
  EXPECT_EQ(ELEM_R3(a.data(), 2, 3, 1, 1, 1), 1.0f);
  EXPECT_EQ(ELEM_R2(a.data(), 4, 3, 2), 7.0f);
  EXPECT_EQ(ELEM_R1(a.data(), 5), 5.0f);
  const int ia[] = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(ELEM_I2(ia, 3, 1, 2), 4);
  EXPECT_EQ(ELEM_I1(ia, 6), 6);
  const double da[] = {1, 2, 3, 4};
  EXPECT_EQ(ELEM_D2(da, 2, 2, 2), 4.0);
  EXPECT_EQ(ELEM_D1(da, 3), 3.0);

  SET_ELEM_R1(a.data(), -1.0f, 3);
  EXPECT_EQ(a[2], -1.0f);
  int ib[6] = {};
  SET_ELEM_I1(ib, 9, 2);
  EXPECT_EQ(ib[1], 9);
  // The value stands between the leading dimension and the indices. Row 2 of column 2 with three
  // rows is entry 2 + 3 = 5, that is ib[4].
  SET_ELEM_2(ib, 3, 8, 2, 2);
  EXPECT_EQ(ib[4], 8);
  SET_ELEM_2(a.data(), 4, 0.5f, 1, 2);
  EXPECT_EQ(a[4], 0.5f);
}

TEST(Fills, ZerosValuesAndIndices) {
  double d[3] = {1, 2, 3};
  ZERO_ARRAY_D(d, 2);
  EXPECT_EQ(std::vector<double>(d, d + 3), (std::vector<double>{0, 0, 3}));
  ZERO_ARRAY_D2(d, 3);
  EXPECT_EQ(d[2], 0);
  float f[2] = {};
  FILL_ARRAY_R(f, 2, 1.5f);
  EXPECT_EQ(f[1], 1.5f);
  int i[3] = {-1, -1, -1};
  // The count comes before the value: one item is set to 4, and the second stays at -1.
  FILL_ARRAY_I(i, 1, 4);
  EXPECT_EQ(i[0], 4);
  EXPECT_EQ(i[1], -1);
  // The list starts at 1, which is the numbering the gather routines expect.
  INDEX_ARRAY(3, i);
  EXPECT_EQ(std::vector<int>(i, i + 3), (std::vector<int>{1, 2, 3}));
  int untouched = -5;
  INDEX_ARRAY(0, &untouched);
  EXPECT_EQ(untouched, -5);
}

}  // namespace
