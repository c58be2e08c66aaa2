// Draws built on the generators: values between bounds, integers, resampling.
#include <cmath>
#include <cstdint>

#include "numerics/stats/drand.hpp"
#include "numerics/stats/random_numbers.hpp"
#include "platform/array1.hpp"

float RANDOM_BETWEEN_R(float a, float b, int init, int& idum) {
  float u;
  if (init <= 0) {
    // -idum in 32-bit arithmetic (the most negative seed stays itself).
    int copy = static_cast<int32_t>(0u - static_cast<uint32_t>(idum));
    u = RAN2(copy);
  } else {
    u = RAN2(idum);
  }
  return a + u * (b - a);
}

int RANDOM_INTEGER(int ia, int ib, int init, int& idum) {
  const float x =
      RANDOM_BETWEEN_R(static_cast<float>(ia) - 0.5f, static_cast<float>(ib) + 0.5f, init, idum);
  return static_cast<int>(std::lround(x));  // nearest integer, halves away from zero
}

void RANDOM_RESAMPLE_R(const float* ap, int n, int& idum, float* bp) {
  recio::Vec1View<const float> a(ap, n);
  recio::Vec1View<float> b(bp, n);
  for (int i = 1; i <= n; ++i) {
    int k = RANDOM_INTEGER(1, n, i - 1, idum);
    // A seed outside the generator's range can fill its table with negative values, which
    // give draws below 0 and so the index 0 or -1: keep the index inside the array.
    if (k < 1) k = 1;
    if (k > n) k = n;
    b(i) = a(k);
  }
}

double RANDOM_BETWEEN_D(double a, double b, int flag) { return a + DRAND(flag) * (b - a); }
