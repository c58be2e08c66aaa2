#pragma once
// Small REAL matrix kernels. Matrices are column-major with the leading dimension equal to
// their number of rows; a count below 1 is an empty operation.

// C(n,m) = A + B; nothing when n < 1 or m < 1.
void MATRIX_ADD_R(int n, int m, const float* a, const float* b, float* c);
// C(l,n) = A(l,m) B(m,n), REAL sums; C = 0 when m < 1; nothing when l < 1.
void MATRIX_PRODUCT_R(const float* a, const float* b, float* c, int l, int m, int n);
// r(i) = sum over j != i of |A(i,j)| (rows), s(j) = sum over i != j of |A(i,j)| (columns).
void OFFDIAGONAL_ABS_SUMS_R(const float* a, int n, float* r, float* s);
// d(i) = A(i,i).
void MATRIX_DIAGONAL_R(const float* a, int n, float* d);
// x' A x with REAL products, DOUBLE sums and one rounding at the end; 0 for n < 1.
float QUADRATIC_FORM_R(const float* a, const float* x, int n);
// x' A y, computed like QUADRATIC_FORM_R.
float BILINEAR_FORM_R(const float* a, const float* x, const float* y, int n);
