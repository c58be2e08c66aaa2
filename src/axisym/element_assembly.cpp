/*
 * Adds one element's matrix or vector onto whatever the system arrays already hold, at the 1-based
 * dofs of its list.
 */
#include "axisym/element_assembly.hpp"

#include "platform/array1.hpp"

void ADD_ELEMENT_MATRIX(const int* idx, int n, int ldc, const double* ke, double* s) {
  if (n < 1) return;
  recio::Mat1View<const double> k(ke, n, n);
  recio::Mat1View<double> sm(s, ldc);
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) sm(idx[i - 1], idx[j - 1]) += k(i, j);
}

void ADD_ELEMENT_VECTOR(const int* idx, int n, int /*ldc*/, const double* qe, double* v) {
  // Dof 5 lands in v[4].
  for (int i = 0; i < n; ++i) v[idx[i] - 1] += qe[i];
}
