#pragma once
// x**n for an INTEGER exponent in REAL, by binary powering (the usual compiled form of an
// integer power): exact products in the same order, 1 for n = 0, 1/x**|n| for n < 0.
inline float integer_power_r(float x, int n) {
  unsigned int k = n < 0 ? 0u - static_cast<unsigned int>(n) : static_cast<unsigned int>(n);
  float y = (k % 2u) != 0u ? x : 1.0f;
  while ((k >>= 1u) != 0u) {
    x = x * x;
    if ((k % 2u) != 0u) y = y * x;
  }
  return n < 0 ? 1.0f / y : y;
}
