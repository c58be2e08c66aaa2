/*
 * Filters a real series by transforming it, zeroing frequency bins and transforming back, all in
 * place in filter_block. The entry points differ in how they fit n values to the transform length:
 * one pads a mean-free copy with zeros, one takes the caller's array as it is, and one filters two
 * overlapping blocks and joins them.
 */
#include "numerics/spectral/fft_filter.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "numerics/spectral/four2.hpp"
#include "numerics/spectral/pow2_exponent.hpp"
#include "platform/stop_request.hpp"

namespace {

// NINT in single precision, halves away from zero; values beyond any bin count saturate.
int nearest_bin_offset(float q) {
  constexpr float kLimit = 1.0e9f;
  // The negated test also catches NaN, whose conversion to int would be undefined.
  if (!(q < kLimit)) return static_cast<int>(kLimit);
  if (q <= -kLimit) return -static_cast<int>(kLimit);
  return static_cast<int>(std::lround(q));
}

// Decides and applies the filter to w(1..np) (room for np + 2): the real forward transform,
// the cut bins set to zero, the real inverse transform. Returns whether it filtered.
bool filter_block(float* w, int np, float dt, float f1, float f2, int itype) {
  // Bin spacing: np = 1024 and dt = 0.5 give df = 1/512, so f2 = 0.25 falls 128 bins up and kh =
  // 129 of nh = 513.
  const float df = 1.0f / (static_cast<float>(np) * dt);
  const int nh = np / 2 + 1;
  int kh = nearest_bin_offset(f2 / df) + 1;
  int kl = nearest_bin_offset(f1 / df) + 1;
  bool filter = false;
  // Types 1 and 2 need their cut strictly between the first and last bin; type 3 clamps its cuts
  // to the range and needs kl <= kh. Otherwise w is left unchanged.
  switch (itype) {
    case 1: filter = kh >= 2 && kh < nh; break;
    case 2: filter = kl >= 2 && kl < nh; break;
    case 3:
      kh = std::min(kh, nh);
      kl = std::max(kl, 1);
      filter = kl <= kh;
      break;
    default: break;
  }
  if (!filter) return false;
  FOUR2(w, &np, 1, 1, 0);
  // Bin k, from 1, occupies w[2k-2] and w[2k-1], so kl = 3 clears w[0..5]. Both fills include the
  // cut bin itself, and the upper one runs to w[np+1], hence the two extra elements.
  if (itype == 2 || itype == 3) std::fill(w, w + 2 * kl, 0.0f);
  if ((itype == 1 || itype == 3) && kh <= nh) std::fill(w + 2 * kh - 2, w + 2 * nh, 0.0f);
  FOUR2(w, &np, 1, -1, -1);
  return true;
}

int power_of_two(int k) { return 1 << k; }

}  // namespace

void FFT_FILTER(const float* x, int n, float dt, float f1, float f2, int itype, float* y) {
  if (n < 1) return;
  int k = 0;
  int kp = 0;
  POW2_EXPONENT(n, k, kp);
  const int np = power_of_two(k) >= n ? power_of_two(k) : power_of_two(kp);
  float sum = 0.0f;
  recio::for_each_checking_stops(0, n, [&](int i) { sum += x[i]; });
  const float mean = sum / static_cast<float>(n);
  std::vector<float> w;
  recio::assign_checking_stops(w, static_cast<size_t>(np) + 2, 0.0f);
  recio::for_each_checking_stops(0, n, [&](int i) { w[static_cast<size_t>(i)] = x[i] - mean; });
  filter_block(w.data(), np, dt, f1, f2, itype);
  // Only type 1 keeps the zero-frequency bin, so only there is the mean added back.
  const float restored = itype == 1 ? mean : 0.0f;
  recio::for_each_checking_stops(0, n, [&](int i) { y[i] = w[static_cast<size_t>(i)] + restored; });
}

// x needs room for n + 2 values, because the transform length is n itself.
void FFT_FILTER_IN_PLACE(float* x, int n, float dt, float f1, float f2, int itype) {
  filter_block(x, n, dt, f1, f2, itype);
}

void FFT_FILTER_TWO_BLOCKS(const float* x, int n, float dt, float f1, float f2, int itype,
                           float* y, float* w) {
  if (n < 1) return;
  int k = 0;
  int kp = 0;
  POW2_EXPONENT(n, k, kp);
  const int np = power_of_two(k);
  std::copy(x, x + np, y);
  filter_block(y, np, dt, f1, f2, itype);
  // The second block covers the last np values. With n = 1500 and np = 1024 it starts at index
  // 476, and only its results from 1024 on go to y.
  if (n > np) {
    std::copy(x + (n - np), x + n, w + (n - np));
    filter_block(w + (n - np), np, dt, f1, f2, itype);
    std::copy(w + np, w + n, y + np);
  }
}
