// Deterministic double-precision uniform numbers for RANDOM_BETWEEN_D.
#include "numerics/stats/drand.hpp"

#include <cstdint>

namespace {
uint64_t drand_state = 0;
}

double DRAND(int flag) {
  if (flag != 0) drand_state = 0;
  drand_state += 0x9E3779B97F4A7C15ULL;
  uint64_t z = drand_state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z = z ^ (z >> 31);
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

void reset_drand_state() { drand_state = 0; }
