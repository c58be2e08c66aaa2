/*
 * Checks the matrix, vector and regression routines on inputs small enough to work by hand.
 * Matrices are flat arrays stored column by column, so element (i, j) of a matrix with m rows sits
 * at index i + j*m. Results that float holds exactly are compared with EXPECT_EQ, while rounded
 * ones get a tolerance. Several tests reuse an output array or update a vector in place, so the
 * order of their calls matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "numerics/distributions/linear_regression_r.hpp"
#include "numerics/distributions/matrix_algebra_r.hpp"
#include "numerics/distributions/vector_algebra_r.hpp"

namespace {

TEST(MatrixAlgebraR, EmptyCountsLeaveOutputsAlone) {
  float a[4] = {1, 2, 3, 4}, b[4] = {1, 1, 1, 1}, c[4] = {9, 9, 9, 9};
  MATRIX_ADD_R(0, 2, a, b, c);
  MATRIX_ADD_R(2, 0, a, b, c);
  // The last three arguments are the rows of A, the shared dimension and the columns of B. With no
  // rows there is no element of C to write, so the nines must survive.
  MATRIX_PRODUCT_R(a, b, c, 0, 2, 2);
  for (float v : c) EXPECT_EQ(v, 9.0f);
  EXPECT_EQ(QUADRATIC_FORM_R(a, b, 0), 0.0f);
  EXPECT_EQ(BILINEAR_FORM_R(a, b, b, 0), 0.0f);
  EXPECT_EQ(DOT_PRODUCT_R(a, b, 0), 0.0f);
  EXPECT_EQ(VECTOR_MEAN_R(a, 0), 0.0f);
  // m < 1 in the product clears C.
  MATRIX_PRODUCT_R(a, b, c, 2, 0, 2);
  // A shared dimension of 0 still leaves a 2x2 result, and each element is an empty sum, hence 0
  // and not the old 9.
  for (float v : c) EXPECT_EQ(v, 0.0f);
}

TEST(MatrixAlgebraR, SumProductDiagonalAndOffDiagonalSums) {
  // A = [1 3; 2 4] (columns), B = [5 7; 6 8]
  const float a[4] = {1, 2, 3, 4}, b[4] = {5, 6, 7, 8};
  float c[4];
  MATRIX_ADD_R(2, 2, a, b, c);
  EXPECT_EQ(c[0], 6.0f);
  EXPECT_EQ(c[3], 12.0f);
  MATRIX_PRODUCT_R(a, b, c, 2, 2, 2);
  // [1 3; 2 4][5 7; 6 8] = [23 31; 34 46]
  EXPECT_EQ(c[0], 23.0f);
  EXPECT_EQ(c[1], 34.0f);
  EXPECT_EQ(c[2], 31.0f);
  EXPECT_EQ(c[3], 46.0f);
  // Non-square product: (1x2)(2x3)
  const float row[2] = {1, 2}, m23[6] = {1, 2, 3, 4, 5, 6};
  float r3[3];
  MATRIX_PRODUCT_R(row, m23, r3, 1, 2, 3);
  // Row times first column: 1*1 + 2*2 = 5. Unequal dimensions expose a mixed-up stride that a
  // square case could hide.
  EXPECT_EQ(r3[0], 5.0f);
  EXPECT_EQ(r3[1], 11.0f);
  EXPECT_EQ(r3[2], 17.0f);

  float d[2];
  MATRIX_DIAGONAL_R(a, 2, d);
  EXPECT_EQ(d[0], 1.0f);
  EXPECT_EQ(d[1], 4.0f);

  const float m3[9] = {1, -2, 3, -4, 5, -6, 7, -8, 9};  // rows: [1 -4 7; -2 5 -8; 3 -6 9]
  float r[3], s[3];
  // Mixed signs prove that absolute values are summed: row 0 gives |-4| + |7| = 11, where a signed
  // sum would give 3. Column 0 gives 2 + 3 = 5.
  OFFDIAGONAL_ABS_SUMS_R(m3, 3, r, s);
  EXPECT_EQ(r[0], 11.0f);
  EXPECT_EQ(r[1], 10.0f);
  EXPECT_EQ(r[2], 9.0f);
  EXPECT_EQ(s[0], 5.0f);
  EXPECT_EQ(s[1], 10.0f);
  EXPECT_EQ(s[2], 15.0f);
  const float one[1] = {7};
  // Order 1 has no off-diagonal element. R and S still hold 11 and 5 from the call before, so the
  // zeros show that they are really written.
  OFFDIAGONAL_ABS_SUMS_R(one, 1, r, s);
  EXPECT_EQ(r[0], 0.0f);
  EXPECT_EQ(s[0], 0.0f);
}

TEST(MatrixAlgebraR, QuadraticAndBilinearForms) {
  const float id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const float x[3] = {1, 2, 3}, y[3] = {-1, 0.5f, 2};
  EXPECT_EQ(QUADRATIC_FORM_R(id, x, 3), 14.0f);
  const float a[9] = {2, 1, 0, 1, 3, 1, 0, 1, 4};
  EXPECT_EQ(BILINEAR_FORM_R(a, x, x, 3), QUADRATIC_FORM_R(a, x, 3));
  // A y = (-1.5, 2.5, 8.5); x . A y = -1.5 + 5 + 25.5
  EXPECT_FLOAT_EQ(BILINEAR_FORM_R(a, x, y, 3), 29.0f);
  // The sums are carried in double: 1e8 + 1 - 1e8 survives.
  const float big[4] = {1, 0, 0, 1};
  const float v1[2] = {1e4f, 1.0f}, v2[2] = {1e4f, 1.0f};
  EXPECT_EQ(BILINEAR_FORM_R(big, v1, v2, 2), 100000001.0f);
  const float p[3] = {1e8f, 1.0f, -1e8f}, q[3] = {1, 1, 1};
  // Near 1e8 neighbouring floats are 8 apart, so a float accumulator would lose the 1 and return
  // 0.
  EXPECT_EQ(DOT_PRODUCT_R(p, q, 3), 1.0f);
}

TEST(VectorAlgebraR, ElementOperations) {
  float x[3] = {1, -2, -0.0f};
  VECTOR_ABS_R(x, 3);
  EXPECT_EQ(x[1], 2.0f);
  // -0.0f compares equal to 0.0f, so only the sign bit shows whether the minus was removed.
  EXPECT_FALSE(std::signbit(x[2]));
  VECTOR_SCALE_R(x, 3, 2.0f);
  EXPECT_EQ(x[0], 2.0f);
  float y[3] = {1, 1, 1};
  const float u[3] = {1, 2, 3};
  VECTOR_AXPY_R(3, y, u, 2.0f);
  EXPECT_EQ(y[2], 7.0f);
  float z[3];
  VECTOR_AXPY_TO_R(3, y, u, -1.0f, z);
  // 7 - 3 = 4 goes to Z. Y must stay (3, 5, 7), since the next check relies on 3 + 1 = 4.
  EXPECT_EQ(z[2], 4.0f);
  VECTOR_ADD_R(3, y, u);
  EXPECT_EQ(y[0], 4.0f);
  VECTOR_SUBTRACT_R(3, y, u);
  EXPECT_EQ(y[0], 3.0f);
  VECTOR_ADD_CONSTANT_R(3, y, 0.5f);
  EXPECT_EQ(y[1], 5.5f);
  VECTOR_LINEAR_MAP_R(y, 3, 2.0f, -1.0f);
  // The factor is applied before the shift: 2*5.5 - 1 = 10, whereas shifting first would give 9.
  EXPECT_EQ(y[1], 10.0f);
  EXPECT_EQ(VECTOR_MEAN_R(u, 3), 2.0f);
  float untouched[1] = {5};
  VECTOR_SCALE_R(untouched, 0, 3.0f);
  VECTOR_ADD_CONSTANT_R(0, untouched, 3.0f);
  EXPECT_EQ(untouched[0], 5.0f);
}

TEST(LinearRegressionR, ExactLineAndNoisyLine) {
  const float x[4] = {0, 1, 2, 3}, y[4] = {1, 3, 5, 7};
  float slope, intercept, s2, r;
  LINEAR_REGRESSION_R(4, x, y, slope, intercept, s2, r);
  EXPECT_FLOAT_EQ(slope, 2.0f);
  EXPECT_FLOAT_EQ(intercept, 1.0f);
  EXPECT_NEAR(s2, 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(r, 1.0f);
  const float yd[4] = {7, 5, 3, 1};
  LINEAR_REGRESSION_R(4, x, yd, slope, intercept, s2, r);
  EXPECT_FLOAT_EQ(r, -1.0f);
  // y = 1, 2, 2, 4: slope 0.9, intercept 0.9, residuals 0.1, 0.2, -0.7, 0.4 -> s2 = 0.7/2
  const float yn[4] = {1, 2, 2, 4};
  // Sxy/Sxx = 4.5/5 gives the slope and 2.25 - 0.9*1.5 the intercept. The squared residuals sum to
  // 0.7 and are divided by n - 2 = 2.
  LINEAR_REGRESSION_R(4, x, yn, slope, intercept, s2, r);
  EXPECT_FLOAT_EQ(slope, 0.9f);
  EXPECT_FLOAT_EQ(intercept, 0.9f);
  EXPECT_NEAR(s2, 0.35f, 1e-5f);
}

}  // namespace
