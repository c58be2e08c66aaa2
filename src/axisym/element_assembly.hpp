#pragma once
// Scatter of an element into the system arrays by its list of system dofs (1-based).

// S(idx(i), idx(j)) += ke(i, j) for i, j = 1..n; ke is n by n by columns, S has leading
// dimension ldc. A dof listed twice gets both contributions. Nothing when n < 1.
void ADD_ELEMENT_MATRIX(const int* idx, int n, int ldc, const double* ke, double* s);

// v(idx(i)) += qe(i) for i = 1..n. ldc, the leading dimension of the system matrix, is
// taken with the other arguments of the scatter and not used.
void ADD_ELEMENT_VECTOR(const int* idx, int n, int ldc, const double* qe, double* v);
