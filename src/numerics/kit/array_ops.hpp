#pragma once
// Small array kit: the double matrix product, reciprocals that never divide by zero, copies,
// gathers, element accessors and fills. Arrays are 1-based and stored by columns.

#include <type_traits>

// C(l, n) = A(l, m) B(m, n), leading dimensions l, m and l. m < 1 gives the zero matrix.
// C must not share storage with A or B.
void MATRIX_PRODUCT_D(const double* a, const double* b, double* c, int l, int m, int n);

// 1/x when x is above the float nearest to 1.0E-32, otherwise 1.0E32 (also for zero and for
// every negative x).
float SAFE_RECIPROCAL(float x);
// The same rule applied in place to a(1..n).
void SAFE_RECIPROCAL_ARRAY(float* a, int n);

void REAL_TO_DOUBLE(const float* a, double* b, int n);
void DOUBLE_TO_REAL(const double* a, float* b, int n);

// b(1..n) = a(1..n), item for item; source and destination must not overlap.
void COPY_ARRAY_R(const float* a, float* b, int n);
void COPY_ARRAY_I(const int* a, int* b, int n);
void COPY_ARRAY_D(const double* a, double* b, int n);
void COPY_ARRAY_D2(const double* a, double* b, int n);

// b(i) = a(idx(i)), i = 1..n.
void GATHER_R(const float* a, float* b, int n, const int* idx);
void GATHER_D(const double* a, double* b, int n, const int* idx);

// A(i), A(i, j) of A(ld, *), and A(i, j, k) of A(ld1, ld2, *).
int ELEM_I1(const int* a, int i);
float ELEM_R1(const float* a, int i);
double ELEM_D1(const double* a, int i);
int ELEM_I2(const int* a, int ld, int i, int j);
float ELEM_R2(const float* a, int ld, int i, int j);
double ELEM_D2(const double* a, int ld, int i, int j);
float ELEM_R3(const float* a, int ld1, int ld2, int i, int j, int k);

// A(i) = v; A(i, j) = v for a 4-byte item of A(ld, *) (INTEGER or REAL).
void SET_ELEM_I1(int* a, int v, int i);
void SET_ELEM_R1(float* a, float v, int i);
template <class T>
  requires(sizeof(T) == 4 && std::is_arithmetic_v<T>)
void SET_ELEM_2(T* a, int ld, std::type_identity_t<T> v, int i, int j) {
  a[static_cast<long long>(j - 1) * ld + (i - 1)] = v;
}

void ZERO_ARRAY_D(double* a, int n);
void ZERO_ARRAY_D2(double* a, int n);
void FILL_ARRAY_R(float* a, int n, float v);
void FILL_ARRAY_I(int* a, int n, int v);

// idx(i) = i, i = 1..n.
void INDEX_ARRAY(int n, int* idx);
