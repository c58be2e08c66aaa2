/*
 * Plain loops over column-major arrays owned by the caller, with no allocation and no status. The
 * quadratic form is the bilinear form with the same vector on both sides.
 */
#include "numerics/distributions/matrix_algebra_r.hpp"

#include <cmath>

#include "platform/array1.hpp"

// Each element depends only on its own position, so c may be the same array as a or b.
void MATRIX_ADD_R(int n, int m, const float* a, const float* b, float* c) {
  if (n < 1 || m < 1) return;
  const recio::Mat1View<const float> A(a, n), B(b, n);
  const recio::Mat1View<float> C(c, n);
  for (int j = 1; j <= m; ++j)
    for (int i = 1; i <= n; ++i) C(i, j) = A(i, j) + B(i, j);
}

// Row i of C is cleared and then accumulated while A and B are still being read, so c must not
// overlap either input.
void MATRIX_PRODUCT_R(const float* a, const float* b, float* c, int l, int m, int n) {
  if (l < 1) return;
  const recio::Mat1View<const float> A(a, l);
  // An empty B still needs a valid leading dimension for its view; with m < 1 the inner loop never
  // reads it.
  const recio::Mat1View<const float> B(b, m > 0 ? m : 1);
  const recio::Mat1View<float> C(c, l);
  for (int i = 1; i <= l; ++i) {
    for (int j = 1; j <= n; ++j) C(i, j) = 0.0f;
    for (int j = 1; j <= n; ++j)
      for (int k = 1; k <= m; ++k) C(i, j) = C(i, j) + A(i, k) * B(k, j);
  }
}

void OFFDIAGONAL_ABS_SUMS_R(const float* a, int n, float* r, float* s) {
  if (n < 1) return;
  const recio::Mat1View<const float> A(a, n);
  const recio::Vec1View<float> R(r, n), S(s, n);
  for (int i = 1; i <= n; ++i) {
    float row = 0.0f;
    float col = 0.0f;
    // One index j walks along row i and down column i together: rows (1, -2) and (3, 4) give r =
    // 2, 3 and s = 3, 2.
    for (int j = 1; j <= n; ++j) {
      if (j == i) continue;
      row = row + std::fabs(A(i, j));
      col = col + std::fabs(A(j, i));
    }
    R(i) = row;
    S(i) = col;
  }
}

void MATRIX_DIAGONAL_R(const float* a, int n, float* d) {
  const recio::Mat1View<const float> A(a, n > 0 ? n : 1);
  const recio::Vec1View<float> D(d, n);
  for (int i = 1; i <= n; ++i) D(i) = A(i, i);
}

float BILINEAR_FORM_R(const float* a, const float* x, const float* y, int n) {
  if (n < 1) return 0.0f;
  const recio::Mat1View<const float> A(a, n);
  const recio::Vec1View<const float> X(x, n), Y(y, n);
  double outer = 0.0;
  for (int i = 1; i <= n; ++i) {
    double inner = 0.0;
    for (int j = 1; j <= n; ++j) {
      // Storing the product in a float rounds it before it is widened; multiplying in double would
      // change the last digits of the result.
      const float product = A(i, j) * Y(j);
      inner += static_cast<double>(product);
    }
    outer += static_cast<double>(X(i)) * inner;
  }
  return static_cast<float>(outer);
}

float QUADRATIC_FORM_R(const float* a, const float* x, int n) { return BILINEAR_FORM_R(a, x, x, n); }
