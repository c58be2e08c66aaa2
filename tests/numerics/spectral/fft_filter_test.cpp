// Rectangular frequency filters against the same filter computed by a direct discrete
// Fourier transform in double precision, and the cut-offs that leave the series unfiltered.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <random>
#include <vector>

#include "numerics/spectral/fft_filter.hpp"

namespace {

std::vector<float> random_series(int n, unsigned seed) {
  std::mt19937 gen(seed);
  std::normal_distribution<float> g(3.0f, 1.0f);  // a mean well away from zero
  std::vector<float> v(static_cast<size_t>(n));
  for (float& x : v) x = g(gen);
  return v;
}

// The series zero-padded to np, only the bins (1-based, bin b = frequency index b - 1) that
// keep(b) accepts transformed back; the first n values.
std::vector<double> direct_filter(const std::vector<double>& x, int np, const std::function<bool(int)>& keep) {
  const int n = static_cast<int>(x.size());
  std::vector<double> y(static_cast<size_t>(n), 0.0);
  for (int k = 0; k < np; ++k) {
    const int bin = (k <= np / 2 ? k : np - k) + 1;
    if (!keep(bin)) continue;
    std::complex<double> xk = 0;
    for (int j = 0; j < n; ++j) xk += x[static_cast<size_t>(j)] * std::polar(1.0, -2.0 * M_PI * k * j / np);
    for (int j = 0; j < n; ++j) y[static_cast<size_t>(j)] += (xk * std::polar(1.0, 2.0 * M_PI * k * j / np)).real() / np;
  }
  return y;
}

struct FilterCase {
  int itype;
  float f1, f2;
  std::function<bool(int)> keep;
};

TEST(FftFilter, AgreesWithTheDirectTransformOnRandomData) {
  // N = 1000, DT = 0.1: NP = 1024, DF = 1/102.4, NH = 513; F = 0.5 gives the bin 52.
  const int n = 1000;
  const std::vector<float> x = random_series(n, 11);
  float sum = 0.0f;
  for (float v : x) sum += v;
  const float mean = sum / n;
  std::vector<double> centred(x.begin(), x.end());
  for (double& v : centred) v -= mean;
  const FilterCase cases[] = {
      {1, 0.0f, 0.5f, [](int b) { return b <= 51; }},
      {2, 0.5f, 0.0f, [](int b) { return b >= 53; }},
      {3, 0.2f, 1.5f, [](int b) { return b >= 22 && b <= 154; }},  // KL = 21, KH = 155
      {3, 0.0f, 9.0f, [](int b) { return b >= 2 && b <= 512; }},  // KH clamped to NH = 513, zeroed
  };
  for (const FilterCase& c : cases) {
    std::vector<float> y(n);
    FFT_FILTER(x.data(), n, 0.1f, c.f1, c.f2, c.itype, y.data());
    const std::vector<double> expected = direct_filter(centred, 1024, c.keep);
    const double restored = c.itype == 1 ? mean : 0.0;
    for (int i = 0; i < n; ++i) {
      ASSERT_NEAR(y[static_cast<size_t>(i)], expected[static_cast<size_t>(i)] + restored, 3e-5)
          << "type " << c.itype << " at " << i;
    }
  }
}

TEST(FftFilter, ExtendsToTheNextPowerOfTwoOnly) {
  for (int n : {1024, 1025}) {
    const std::vector<float> x = random_series(n, static_cast<unsigned>(n));
    float sum = 0.0f;
    for (float v : x) sum += v;
    const float mean = sum / static_cast<float>(n);
    std::vector<double> centred(x.begin(), x.end());
    for (double& v : centred) v -= mean;
    const int np = n == 1024 ? 1024 : 2048;
    const float dt = 1.0f;
    const float f2 = 40.0f / static_cast<float>(np);  // KH = 41
    std::vector<float> y(static_cast<size_t>(n));
    FFT_FILTER(x.data(), n, dt, 0.0f, f2, 1, y.data());
    const std::vector<double> expected = direct_filter(centred, np, [](int b) { return b <= 40; });
    for (int i = 0; i < n; ++i) ASSERT_NEAR(y[static_cast<size_t>(i)], expected[static_cast<size_t>(i)] + mean, 3e-5) << n << " " << i;
  }
}

TEST(FftFilter, CutOffsOutsideTheSpectrumLeaveTheSeriesUnfiltered) {
  const int n = 1000;
  const std::vector<float> x = random_series(n, 5);
  float sum = 0.0f;
  for (float v : x) sum += v;
  const float mean = sum / n;
  struct Case {
    int itype;
    float f1, f2;
    bool keeps_mean;
  } cases[] = {
      {1, 0.0f, 0.0f, true},    // KH = 1
      {1, 0.0f, 5.0f, true},    // KH = NH: at the Nyquist frequency
      {1, 0.0f, 50.0f, true},
      {1, 0.0f, 1.0e30f, true},  // far beyond any bin count
      {2, 1.0e30f, 0.0f, false},
      {2, 0.0f, 0.0f, false},   // KL = 1
      {2, 5.0f, 0.0f, false},
      {3, 2.0f, 1.0f, false},   // F1 > F2
      {4, 0.1f, 0.5f, false},   // no such type
      {0, 0.1f, 0.5f, false},
  };
  for (const Case& c : cases) {
    std::vector<float> y(n);
    FFT_FILTER(x.data(), n, 0.1f, c.f1, c.f2, c.itype, y.data());
    for (int i = 0; i < n; ++i) {
      const float w = x[static_cast<size_t>(i)] - mean;
      EXPECT_EQ(y[static_cast<size_t>(i)], c.keeps_mean ? w + mean : w) << c.itype << " " << i;
    }
  }
}

TEST(FftFilter, AnEmptySeriesIsLeftAlone) {
  float y = 7.0f;
  FFT_FILTER(nullptr, 0, 0.1f, 0.0f, 0.5f, 1, &y);
  EXPECT_EQ(y, 7.0f);
}

TEST(FftFilter, ConstantSeries) {
  const std::vector<float> x(300, 2.5f);
  std::vector<float> y(300);
  FFT_FILTER(x.data(), 300, 0.1f, 0.0f, 0.5f, 1, y.data());
  for (float v : y) EXPECT_EQ(v, 2.5f);
  FFT_FILTER(x.data(), 300, 0.1f, 0.5f, 0.0f, 2, y.data());
  for (float v : y) EXPECT_EQ(v, 0.0f);
}

TEST(FftFilterVariants, InPlaceAndTwoBlocks) {
  const int n = 300;  // NP = 256 for the two blocks
  const std::vector<float> x = random_series(n, 17);
  const float dt = 0.05f;
  const float f2 = 2.0f;  // DF = 1/12.8: KH = NINT(25.6) + 1 = 27
  // In place on a power of two: no mean removed, bins 1..26 kept.
  std::vector<float> first(x.begin(), x.begin() + 256);
  first.resize(258, 0.0f);
  FFT_FILTER_IN_PLACE(first.data(), 256, dt, 0.0f, f2, 1);
  const std::vector<double> head(x.begin(), x.begin() + 256);
  const std::vector<double> expected_first = direct_filter(head, 256, [](int b) { return b <= 26; });
  for (int i = 0; i < 256; ++i) ASSERT_NEAR(first[static_cast<size_t>(i)], expected_first[static_cast<size_t>(i)], 3e-5) << i;

  std::vector<float> last(x.end() - 256, x.end());
  last.resize(258, 0.0f);
  FFT_FILTER_IN_PLACE(last.data(), 256, dt, 0.0f, f2, 1);
  std::vector<float> y(n, -1.0f), w(n + 2, -1.0f);
  FFT_FILTER_TWO_BLOCKS(x.data(), n, dt, 0.0f, f2, 1, y.data(), w.data());
  for (int i = 0; i < 256; ++i) EXPECT_EQ(y[static_cast<size_t>(i)], first[static_cast<size_t>(i)]) << i;
  for (int i = 256; i < n; ++i) EXPECT_EQ(y[static_cast<size_t>(i)], last[static_cast<size_t>(i - (n - 256))]) << i;

  // Nothing to filter: in place leaves the values exactly as they were.
  std::vector<float> same(x.begin(), x.begin() + 256);
  same.resize(258, 0.0f);
  FFT_FILTER_IN_PLACE(same.data(), 256, dt, 0.0f, 0.0f, 1);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(same[static_cast<size_t>(i)], x[static_cast<size_t>(i)]);
}

}  // namespace
