#pragma once
// The 4 by 4 matrices of the layer formulas, stored by columns (16 doubles).

// at = a^T; at must not share storage with a.
inline void transpose4(const double* a, double* at) {
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) at[i * 4 + j] = a[j * 4 + i];
}
