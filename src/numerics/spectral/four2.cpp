#include "numerics/spectral/four2.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "include/fixed_units.hpp"
#include "platform/units.hpp"

namespace {

using Index = std::ptrdiff_t;

// Radix-2 decimation-in-time passes over bit-reversed rows; twiddle factors by the
// recurrence w <- w + w*(-2 sin^2(theta/2), sin(theta)) in single precision.
void butterflies(float* data, Index nprev, Index ncurr, Index nrem, int isign) {
  for (Index mmax = 1; mmax < ncurr; mmax *= 2) {
    const Index istep = 2 * mmax;
    const float theta = static_cast<float>(isign) * 6.2831855f / static_cast<float>(istep);
    const float s = std::sin(0.5f * theta);
    const float wpr = -2.0f * s * s;
    const float wpi = std::sin(theta);
    float wr = 1.0f;
    float wi = 0.0f;
    for (Index m = 0; m < mmax; ++m) {
      for (Index i3 = 0; i3 < nrem; ++i3) {
        for (Index i = m; i < ncurr; i += istep) {
          float* a = data + 2 * (nprev * (i + ncurr * i3));
          float* b = a + 2 * nprev * mmax;
          for (Index i1 = 0; i1 < nprev; ++i1, a += 2, b += 2) {
            const float tr = wr * b[0] - wi * b[1];
            const float ti = wr * b[1] + wi * b[0];
            b[0] = a[0] - tr;
            b[1] = a[1] - ti;
            a[0] += tr;
            a[1] += ti;
          }
        }
      }
      const float wt = wr;
      wr = wr * wpr - wi * wpi + wr;
      wi = wi * wpr + wt * wpi + wi;
    }
  }
}

void transform_dimension(float* data, Index nprev, Index n, Index nrem, int isign, int nscale) {
  FOUR2_BIT_REVERSE(data, static_cast<int>(nprev), static_cast<int>(n), static_cast<int>(nrem),
                    nscale);
  butterflies(data, nprev, n, nrem, isign);
}

// Between the complex transform of the m packed pairs of a real row of length 2m and its
// half spectrum of m + 1 values. Forward (iform 0): X(k) = h1 + h2, X(m-k) = conj(h1 - h2)
// with h1 = (Z(k) + conj Z(m-k))/2, h2 = -i w^k (Z(k) - conj Z(m-k))/2. Inverse (iform -1)
// packs back with the factor 1 - iform = 2 and h2 of the opposite sign.
void real_fixup(float* row, Index m, int isign, int iform) {
  const float c1 = 0.5f * static_cast<float>(1 - iform);
  const float c2 = iform == 0 ? -c1 : c1;
  if (iform == 0) {
    const float z0r = row[0];
    const float z0i = row[1];
    row[0] = z0r + z0i;
    row[1] = 0.0f;
    row[2 * m] = z0r - z0i;
    row[2 * m + 1] = 0.0f;
  } else {
    const float x0 = row[0];
    const float xm = row[2 * m];
    row[0] = c1 * (x0 + xm);
    row[1] = c1 * (x0 - xm);
  }
  const float theta = static_cast<float>(isign) * 6.2831855f / static_cast<float>(2 * m);
  const float s = std::sin(0.5f * theta);
  const float wpr = -2.0f * s * s;
  const float wpi = std::sin(theta);
  float wr = 1.0f + wpr;
  float wi = wpi;
  for (Index k = 1; 2 * k <= m; ++k) {
    float* a = row + 2 * k;
    float* b = row + 2 * (m - k);
    const float h1r = c1 * (a[0] + b[0]);
    const float h1i = c1 * (a[1] - b[1]);
    const float dr = a[0] - b[0];
    const float di = a[1] + b[1];
    // h2 = c2 * i * w^k * d
    const float h2r = -c2 * (wr * di + wi * dr);
    const float h2i = c2 * (wr * dr - wi * di);
    a[0] = h1r + h2r;
    a[1] = h1i + h2i;
    if (a != b) {
      b[0] = h1r - h2r;
      b[1] = h2i - h1i;
    }
    const float wt = wr;
    wr = wr * wpr - wi * wpi + wr;
    wi = wi * wpr + wt * wpi + wi;
  }
}

bool arguments_legal(int ndim, int isign, int iform) {
  const int64_t test = std::llabs(int64_t{ndim} - 1) - ndim + std::llabs(std::llabs(int64_t{isign}) - 1) +
                       std::llabs(int64_t{iform}) / 2 + 1;
  if (test <= 0) return true;
  recio::write(SCREEN_UNIT,
               R"f(('0ERROR IN FOUR2.  EITHER NDIM =',I10,' OR ISIGN =',I10,' OR IFORM =',I10,)f"
               R"f(' HAS AN ILLEGAL VALUE.'))f",
               ndim, isign, iform);
  return false;
}

bool lengths_legal(const int* n, int ndim) {
  for (int d = 0; d < ndim; ++d) {
    bool power_of_two = n[d] >= 1;
    if (power_of_two) {
      const int m = static_cast<int>(std::log(static_cast<float>(n[d])) / 0.6931472f + 0.5f);
      power_of_two = (int64_t{1} << m) == n[d];
    }
    if (!power_of_two) {
      recio::write(SCREEN_UNIT, R"f(('0ERROR IN FOUR2.  N(',I2,') = ',I10,' IS NOT A POWER OF TWO.'))f",
                   d + 1, n[d]);
      return false;
    }
  }
  return true;
}

void forward(float* data, const int* n, int ndim, int isign, int iform) {
  Index ntot = 1;
  for (int d = 0; d < ndim; ++d) ntot *= n[d];
  Index nprev = 1;
  int first_complex_dimension = 0;
  if (iform == 0) {
    const Index n1 = n[0];
    const Index m = n1 / 2;
    const Index rows = ntot / n1;
    if (m >= 1) transform_dimension(data, 1, m, rows, isign, n[0]);
    // Spread the rows to m + 1 complex values each, last row first.
    for (Index r = rows - 1; r >= 0; --r) {
      float* row = data + r * 2 * (m + 1);
      std::memmove(row, data + r * n1, static_cast<size_t>(n1) * sizeof(float));
      if (m >= 1) {
        real_fixup(row, m, isign, 0);
      } else {
        row[1] = 0.0f;  // a single value is its own transform
      }
    }
    nprev = m + 1;
    ntot = (m + 1) * rows;
    first_complex_dimension = 1;
  }
  for (int d = first_complex_dimension; d < ndim; ++d) {
    const Index nrem = ntot / (nprev * n[d]);
    transform_dimension(data, nprev, n[d], nrem, isign, n[d]);
    nprev *= n[d];
  }
}

void inverse_real(float* data, const int* n, int ndim, int isign) {
  const Index n1 = n[0];
  const Index m = n1 / 2;
  Index rows = 1;
  for (int d = 1; d < ndim; ++d) rows *= n[d];
  const Index ntot = (m + 1) * rows;
  for (int d = ndim - 1; d >= 1; --d) {
    Index nprev = m + 1;
    for (int e = 1; e < d; ++e) nprev *= n[e];
    transform_dimension(data, nprev, n[d], ntot / (nprev * n[d]), isign, n[d]);
  }
  // Pack each row back into m complex values and close the rows up, first row first.
  for (Index r = 0; r < rows; ++r) {
    float* row = data + r * 2 * (m + 1);
    if (m >= 1) real_fixup(row, m, isign, -1);
    std::memmove(data + r * n1, row, static_cast<size_t>(n1) * sizeof(float));
  }
  if (m >= 1) transform_dimension(data, 1, m, rows, isign, n[0]);
}

}  // namespace

void FOUR2_BIT_REVERSE(float* data, int nprev, int ncurr, int nrem, int nscale) {
  const float divisor = std::sqrt(static_cast<float>(nscale));
  const Index np = nprev;
  const Index nc = ncurr;
  for (Index i3 = 0; i3 < nrem; ++i3) {
    float* block = data + 2 * np * nc * i3;
    Index j = 0;
    for (Index i = 0; i < nc; ++i) {
      if (i < j) {
        for (Index i1 = 0; i1 < np; ++i1) {
          std::swap(block[2 * (i * np + i1)], block[2 * (j * np + i1)]);
          std::swap(block[2 * (i * np + i1) + 1], block[2 * (j * np + i1) + 1]);
        }
      }
      Index bit = nc / 2;
      while (bit >= 1 && (j & bit) != 0) {
        j ^= bit;
        bit /= 2;
      }
      j |= bit;
    }
    for (Index k = 0; k < 2 * np * nc; ++k) block[k] /= divisor;
  }
}

void FOUR2(float* data, const int* n, int ndim, int isign, int iform) {
  if (!arguments_legal(ndim, isign, iform)) return;
  if (!lengths_legal(n, ndim)) return;
  if (iform >= 0) {
    forward(data, n, ndim, isign, iform);
  } else {
    inverse_real(data, n, ndim, isign);
  }
}
