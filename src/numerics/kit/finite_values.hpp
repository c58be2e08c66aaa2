#pragma once
// Whether an array holds only finite numbers: the check made before values are written to a
// file or taken as a solution.
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <type_traits>

// True when every one of v(1..n) is finite (no NaN, no infinity); true for n below 1. Reads
// v(1..n) only. Values are checked eight at a time by their exponent bits (all set: not a
// finite number), without a branch a value, so that the compiler checks them side by side.
template <std::floating_point T>
bool all_finite(const T* v, int n) {
  int i = 0;
  if constexpr (sizeof(T) == sizeof(uint32_t) || sizeof(T) == sizeof(uint64_t)) {
    using Bits = std::conditional_t<sizeof(T) == sizeof(uint32_t), uint32_t, uint64_t>;
    constexpr Bits kExponent = static_cast<Bits>(sizeof(T) == sizeof(uint32_t) ? 0x7f800000ull : 0x7ff0000000000000ull);
    constexpr int kBlock = 8;
    for (; i + kBlock <= n; i += kBlock) {
      Bits not_finite = 0;
      for (int j = 0; j < kBlock; ++j) not_finite |= (std::bit_cast<Bits>(v[i + j]) & kExponent) == kExponent;
      if (not_finite != 0) return false;
    }
  }
  for (; i < n; ++i)
    if (!std::isfinite(v[i])) return false;
  return true;
}
