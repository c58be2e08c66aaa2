/*
 * The loops change the caller's arrays in place, except VECTOR_AXPY_TO_R, which writes its result
 * to z, and the two reductions at the end, which only read their input.
 */
#include "numerics/distributions/vector_algebra_r.hpp"

#include <cmath>

#include "numerics/stats/descriptive_stats.hpp"

void VECTOR_SCALE_R(float* x, int n, float a) {
  for (int i = 0; i < n; ++i) x[i] = x[i] * a;
}

void VECTOR_ABS_R(float* x, int n) {
  for (int i = 0; i < n; ++i) x[i] = std::fabs(x[i]);
}

void VECTOR_AXPY_R(int n, float* y, const float* x, float a) {
  for (int i = 0; i < n; ++i) y[i] = y[i] + x[i] * a;
}

void VECTOR_AXPY_TO_R(int n, const float* y, const float* x, float a, float* z) {
  for (int i = 0; i < n; ++i) z[i] = x[i] * a + y[i];
}

void VECTOR_ADD_R(int n, float* y, const float* x) {
  for (int i = 0; i < n; ++i) y[i] = y[i] + x[i];
}

void VECTOR_SUBTRACT_R(int n, float* y, const float* x) {
  for (int i = 0; i < n; ++i) y[i] = y[i] - x[i];
}

void VECTOR_ADD_CONSTANT_R(int n, float* x, float c) {
  for (int i = 0; i < n; ++i) x[i] = x[i] + c;
}

void VECTOR_LINEAR_MAP_R(float* x, int n, float a, float b) {
  for (int i = 0; i < n; ++i) x[i] = x[i] * a + b;
}

float DOT_PRODUCT_R(const float* x, const float* y, int n) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    // The product is rounded to REAL before it is widened, so only the accumulation gains from
    // DOUBLE: factors of 1e20 give infinity here, although a DOUBLE could hold 1e40.
    const float product = x[i] * y[i];
    sum += static_cast<double>(product);
  }
  return static_cast<float>(sum);
}

float VECTOR_MEAN_R(const float* x, int n) { return MEAN_R(x, n); }
