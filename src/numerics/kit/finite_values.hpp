#pragma once
// Whether an array holds only finite numbers: the check made before values are written to a
// file or taken as a solution.
#include <cmath>
#include <concepts>

// True when every one of v(1..n) is finite (no NaN, no infinity); true for n below 1. Reads
// v(1..n) only, up to the first value that is not finite.
template <std::floating_point T>
bool all_finite(const T* v, int n) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(v[i])) return false;
  return true;
}
