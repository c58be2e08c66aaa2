#pragma once
// Element-by-element REAL vector operations for i = 1..n; nothing for n < 1.

void VECTOR_SCALE_R(float* x, int n, float a);                       // x = x a
void VECTOR_ABS_R(float* x, int n);                                  // x = |x| (also of -0)
void VECTOR_AXPY_R(int n, float* y, const float* x, float a);        // y = y + x a
void VECTOR_AXPY_TO_R(int n, const float* y, const float* x, float a, float* z);  // z = x a + y
void VECTOR_ADD_R(int n, float* y, const float* x);                  // y = y + x
void VECTOR_SUBTRACT_R(int n, float* y, const float* x);             // y = y - x
void VECTOR_ADD_CONSTANT_R(int n, float* x, float c);                // x = x + c
void VECTOR_LINEAR_MAP_R(float* x, int n, float a, float b);         // x = x a + b

// Sum of x(i) y(i): REAL products, DOUBLE sum, rounded to REAL; 0 for n < 1.
float DOT_PRODUCT_R(const float* x, const float* y, int n);
// Mean of x with a REAL sum; 0 for n < 1.
float VECTOR_MEAN_R(const float* x, int n);
