// Fast Fourier transform against a direct discrete Fourier transform in double precision,
// the round trips, and the refusals that leave the data unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <string>
#include <vector>

#include "numerics/spectral/four2.hpp"
#include "numerics/spectral/pow2_exponent.hpp"

namespace {

using Cx = std::complex<double>;

// Direct transform along every dimension, each scaled by 1/sqrt(length); dims[0] fastest.
std::vector<Cx> direct_dft(const std::vector<Cx>& x, const std::vector<int>& dims, int isign) {
  // Transforms one dimension after another, the result of one being the input of the next. This
  // gives the full multi-dimensional sum because the exponential factors into one term per
  // dimension.
  std::vector<Cx> y = x;
  // Distance between neighbours along the current dimension, which is the product of the lengths
  // already done. For {8, 4} the first pass has stride 1 and blocks of 8, the second stride 8 and
  // a single block of 32.
  long stride = 1;
  for (int n : dims) {
    // A separate output is needed because every frequency k reads all n inputs of its line, which
    // must still hold their old values.
    std::vector<Cx> out(y.size());
    const long block = stride * n;
    for (long base = 0; base < static_cast<long>(y.size()); base += block) {
      for (long s = 0; s < stride; ++s) {
        for (int k = 0; k < n; ++k) {
          Cx sum = 0;
          for (int j = 0; j < n; ++j) {
            const double angle = isign * 2.0 * M_PI * double(j) * double(k) / n;
            sum += y[static_cast<size_t>(base + s + stride * j)] * Cx(std::cos(angle), std::sin(angle));
          }
          // Scaling by the square root in both directions makes a forward and a backward transform
          // return the input with no further factor.
          out[static_cast<size_t>(base + s + stride * k)] = sum / std::sqrt(double(n));
        }
      }
    }
    y = out;
    stride = block;
  }
  return y;
}

// The same size and seed give the same values again, which lets a test rebuild its input for both
// signs of the transform.
std::vector<float> random_values(size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<float> v(n);
  for (float& x : v) x = u(gen);
  return v;
}

// Tolerance for single-precision transforms of values of order 1.
double tolerance(long n) { return 2e-6 * std::log2(double(n) + 1.0) * 4.0; }

// The shapes run from the trivial length 1 to three dimensions of unequal length, where a mix-up
// of strides or of the order of dimensions would show. Both signs start from the same input.
TEST(Four2, ComplexTransformsAgreeWithTheDirectTransform) {
  const std::vector<std::vector<int>> shapes = {{1}, {2}, {8}, {64}, {512}, {8, 4}, {2, 16, 4}};
  for (const auto& dims : shapes) {
    long total = 1;
    for (int n : dims) total *= n;
    for (int isign : {1, -1}) {
      std::vector<float> data = random_values(2 * static_cast<size_t>(total), 7 + static_cast<unsigned>(total));
      std::vector<Cx> x(static_cast<size_t>(total));
      // A complex point takes two neighbouring floats, real part first, so the array holds 2 *
      // total values.
      for (long i = 0; i < total; ++i) x[static_cast<size_t>(i)] = Cx(data[2 * i], data[2 * i + 1]);
      const std::vector<Cx> expected = direct_dft(x, dims, isign);
      FOUR2(data.data(), dims.data(), static_cast<int>(dims.size()), isign, 1);
      for (long i = 0; i < total; ++i) {
        EXPECT_NEAR(data[2 * i], expected[static_cast<size_t>(i)].real(), tolerance(total)) << total << " " << i;
        EXPECT_NEAR(data[2 * i + 1], expected[static_cast<size_t>(i)].imag(), tolerance(total)) << total << " " << i;
      }
    }
  }
}

// The real input is packed, n1 values to a row with no gap, while the result has n1 / 2 + 1
// complex values to a row. Input and output rows therefore start at different offsets in the same
// array.
TEST(Four2, RealTransformsGiveTheHalfSpectrumAndComeBack) {
  const std::vector<std::vector<int>> shapes = {{1}, {2}, {4}, {16}, {1024}, {8, 4}, {16, 2, 2}};
  for (const auto& dims : shapes) {
    const int n1 = dims[0];
    long rows = 1;
    for (size_t d = 1; d < dims.size(); ++d) rows *= dims[d];
    const long total = n1 * rows;
    for (int isign : {1, -1}) {
      const std::vector<float> input = random_values(static_cast<size_t>(total), 99 + static_cast<unsigned>(total));
      // Sized for the spectrum, which is larger than the input: {8, 4} has 32 real values but
      // needs 5 * 2 * 4 = 40 floats.
      std::vector<float> data(static_cast<size_t>((n1 / 2 + 1) * 2 * rows), 0.0f);
      std::copy(input.begin(), input.end(), data.begin());
      std::vector<Cx> x(input.begin(), input.end());
      const std::vector<Cx> expected = direct_dft(x, dims, isign);
      FOUR2(data.data(), dims.data(), static_cast<int>(dims.size()), isign, 0);
      const int nh = n1 / 2 + 1;
      for (long r = 0; r < rows; ++r) {
        for (int k = 0; k < nh; ++k) {
          // The reference holds all n1 frequencies of a row, hence the step r * n1 here against r
          // * nh in the result. The upper half is not stored because for real input it follows
          // from the lower half by conjugation.
          const Cx e = expected[static_cast<size_t>(r * n1 + k)];
          const size_t at = static_cast<size_t>(2 * (r * nh + k));
          EXPECT_NEAR(data[at], e.real(), tolerance(total)) << n1 << " row " << r << " k " << k;
          EXPECT_NEAR(data[at + 1], e.imag(), tolerance(total)) << n1 << " row " << r << " k " << k;
        }
        // The first and last stored frequencies of a real series have no imaginary part, and an
        // exact 0 is asked for, not just a small value. Length 1 is left to the tolerance check
        // above.
        if (n1 > 1 && dims.size() == 1) {  // later dimensions mix the rows
          EXPECT_EQ(data[static_cast<size_t>(2 * r * nh + 1)], 0.0f);           // frequency 0
          EXPECT_EQ(data[static_cast<size_t>(2 * (r * nh + nh - 1) + 1)], 0.0f);  // highest
        }
      }
      if (dims.size() > 1) continue;  // imaginary parts of later dimensions need not vanish
      // Form -1 takes the half spectrum back to real values, with the opposite sign to undo the
      // first transform. The n1 results are packed at the front of the array again.
      FOUR2(data.data(), dims.data(), 1, -isign, -1);
      for (long i = 0; i < total; ++i) {
        EXPECT_NEAR(data[static_cast<size_t>(i)], input[static_cast<size_t>(i)], tolerance(total)) << n1 << " " << i;
      }
    }
  }
}

// Transforms whose passes hold more butterflies than a block between two stop checks, so that
// a pass runs a twiddle factor's rows, or a row's groups, in blocks: against the direct
// transform at sampled frequencies (each sum over all points in double).
TEST(Four2, LongTransformsAgreeWithTheDirectTransformAtSampledFrequencies) {
  // The lengths put the work in different places: one long dimension of 2^20 points, a long second
  // dimension behind a short first, and a long first before a short second. A shorter length might
  // no longer reach the passes that are split into blocks.
  const std::vector<std::vector<int>> shapes = {{1 << 20}, {2, 1 << 18}, {1 << 17, 4}};
  for (const auto& dims : shapes) {
    const long total = static_cast<long>(dims[0]) * (dims.size() > 1 ? dims[1] : 1);
    std::vector<float> data = random_values(2 * static_cast<size_t>(total), 11);
    const std::vector<float> input = data;
    FOUR2(data.data(), dims.data(), static_cast<int>(dims.size()), 1, 1);
    const int n1 = dims[0], n2 = dims.size() > 1 ? dims[1] : 1;
    // One frequency costs a sum over all points, so a full comparison would take about 10^12 terms
    // for 2^20 points. The samples cover both ends, the middle and some uneven positions.
    for (const long sample : {0L, 1L, 7L, total / 3, total / 2 + 5, total - 1}) {
      // Splits the position in the result into its two frequencies, the first dimension running
      // fastest. For {2, 2^18}, sample 7 is k1 = 1 and k2 = 3.
      const long k1 = sample % n1, k2 = sample / n1;
      Cx sum = 0;
      for (long j2 = 0; j2 < n2; ++j2)
        for (long j1 = 0; j1 < n1; ++j1) {
          const long j = j1 + n1 * j2;
          // Whole turns are removed in integers before the division. The product j1 * k1 comes
          // close to 2^40, and an angle of that size would lose accuracy in the cosine and sine.
          const double angle = 2.0 * M_PI * (double(j1 * k1 % n1) / n1 + double(j2 * k2 % n2) / n2);
          sum += Cx(input[2 * j], input[2 * j + 1]) * Cx(std::cos(angle), std::sin(angle));
        }
      sum /= std::sqrt(double(total));
      EXPECT_NEAR(data[2 * sample], sum.real(), tolerance(total)) << dims[0] << " " << sample;
      EXPECT_NEAR(data[2 * sample + 1], sum.imag(), tolerance(total)) << dims[0] << " " << sample;
    }
  }
}

TEST(Four2, MultiDimensionalRealRoundTrip) {
  // 128 real values in 8 rows of 16. The spectrum needs 9 complex values, or 18 floats, for each
  // row, which gives the 18 * 8 below.
  const int dims[] = {16, 4, 2};
  const std::vector<float> input = random_values(128, 5);
  std::vector<float> data(18 * 8, 0.0f);
  std::copy(input.begin(), input.end(), data.begin());
  FOUR2(data.data(), dims, 3, 1, 0);
  FOUR2(data.data(), dims, 3, -1, -1);
  for (size_t i = 0; i < input.size(); ++i) EXPECT_NEAR(data[i], input[i], 1e-5) << i;
}

TEST(Four2, EightOnesGiveRootEightAtFrequencyZero) {
  std::vector<float> data(10, 1.0f);
  // The two places beyond the eight inputs belong to the result. The -7 shows that they are
  // overwritten and do not enter the sum, which is 8 / sqrt(8) at frequency 0 and zero elsewhere.
  data[8] = data[9] = -7.0f;
  const int n = 8;
  FOUR2(data.data(), &n, 1, 1, 0);
  EXPECT_NEAR(data[0], std::sqrt(8.0f), 2e-6);
  for (int i = 1; i < 10; ++i) EXPECT_NEAR(data[i], 0.0f, 1e-6) << i;
}

// A refusal has to come before the first change to the data, so the comparison is exact. In {4, 6}
// the first length is valid, and the message must name dimension 2.
TEST(Four2, RefusalsWriteTheirLineAndLeaveTheDataAlone) {
  struct Case {
    std::vector<int> dims;
    int isign, iform;
    std::string line;
  } cases[] = {
      {{0}, 1, 1, "0ERROR IN FOUR2.  N( 1) =          0 IS NOT A POWER OF TWO."},
      {{-4}, 1, 0, "0ERROR IN FOUR2.  N( 1) =         -4 IS NOT A POWER OF TWO."},
      {{3}, -1, 1, "0ERROR IN FOUR2.  N( 1) =          3 IS NOT A POWER OF TWO."},
      {{12}, 1, 0, "0ERROR IN FOUR2.  N( 1) =         12 IS NOT A POWER OF TWO."},
      {{4, 6}, 1, 1, "0ERROR IN FOUR2.  N( 2) =          6 IS NOT A POWER OF TWO."},
      {{8}, 2, 1, "0ERROR IN FOUR2.  EITHER NDIM =         1 OR ISIGN =         2 OR IFORM =         1 HAS AN ILLEGAL VALUE."},
      {{8}, 1, 2, "0ERROR IN FOUR2.  EITHER NDIM =         1 OR ISIGN =         1 OR IFORM =         2 HAS AN ILLEGAL VALUE."},
      {{8}, 0, -1, "0ERROR IN FOUR2.  EITHER NDIM =         1 OR ISIGN =         0 OR IFORM =        -1 HAS AN ILLEGAL VALUE."},
  };
  for (const Case& c : cases) {
    // 64 floats are enough for the largest shape in the table, {4, 6} with 24 complex points.
    const std::vector<float> before = random_values(64, 3);
    std::vector<float> data = before;
    testing::internal::CaptureStdout();
    FOUR2(data.data(), c.dims.data(), static_cast<int>(c.dims.size()), c.isign, c.iform);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line + "\n");
    EXPECT_EQ(data, before);
  }
  std::vector<float> data = random_values(8, 3);
  const std::vector<float> before = data;
  // The length itself is valid here, which leaves NDIM = 0 as the one reason to refuse.
  const int n = 8;
  testing::internal::CaptureStdout();
  FOUR2(data.data(), &n, 0, 1, 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "0ERROR IN FOUR2.  EITHER NDIM =         0 OR ISIGN =         1 OR IFORM =         1 HAS AN ILLEGAL VALUE.\n");
  EXPECT_EQ(data, before);
}

TEST(Four2, BitReversalScalesEveryPointOnce) {
  // 8 complex points 0..7 (real parts): bit-reversed order 0 4 2 6 1 5 3 7, divided by 2.
  std::vector<float> data(16, 0.0f);
  for (int i = 0; i < 8; ++i) data[2 * i] = float(i);
  // Indices 0, 2, 5 and 7 are their own mirror images and stay in place, but must be halved as
  // well. The others change places in pairs, such as 1 and 4, and must not be halved twice.
  FOUR2_BIT_REVERSE(data.data(), 1, 8, 1, 4);
  const float expected[] = {0, 2, 1, 3, 0.5f, 2.5f, 1.5f, 3.5f};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(data[2 * i], expected[i]) << i;
}

// k is the largest exponent with 2^k <= n and kp the smallest with 2^kp >= n, so they agree at
// powers of two: 1000 gives 9 and 10, 1024 gives 10 twice. Lengths below 1 give 0. For 2147483647
// kp is 31, although 2^31 itself does not fit in an int.
TEST(Pow2Exponent, AroundALength) {
  struct Case {
    int n, k, kp;
  } cases[] = {{-3, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 1, 1}, {3, 1, 2}, {1000, 9, 10}, {1024, 10, 10},
               {1025, 10, 11}, {1 << 30, 30, 30}, {2147483647, 30, 31}};
  for (const Case& c : cases) {
    int k = -1, kp = -1;
    POW2_EXPONENT(c.n, k, kp);
    EXPECT_EQ(k, c.k) << c.n;
    EXPECT_EQ(kp, c.kp) << c.n;
  }
}

}  // namespace
