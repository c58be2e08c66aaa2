#include "numerics/spectral/four2.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "framework/settings/unit_numbers.hpp"
#include "numerics/kit/pi_constants.hpp"
#include "platform/stop_request.hpp"
#include "platform/units.hpp"

namespace {

using Index = std::ptrdiff_t;

// One step of the twiddle recurrence w <- w + w*(wpr, wpi), wpr = -2 sin^2(theta/2),
// wpi = sin(theta), in single precision.
struct Twiddle {
  float wr = 1.0f, wi = 0.0f, wpr, wpi;
  explicit Twiddle(float theta) {
    const float s = std::sin(0.5f * theta);
    wpr = -2.0f * s * s;
    wpi = std::sin(theta);
  }
  void step() {
    const float wt = wr;
    wr = wr * wpr - wi * wpi + wr;
    wi = wi * wpr + wt * wpi + wi;
  }
};

// Runs rows(r, first, last) over the groups [first, last) of every row r < nrows, each row
// ngroups groups of group_work butterflies, in order, with a stop check before every block of
// about recio::kStopCheckBlock butterflies: whole rows between two checks where a row has
// fewer, the groups of a row in blocks where it has more. The loops over a row's groups are
// the caller's, without a check.
template <class Rows>
void rows_checking_stops(Index nrows, Index ngroups, Index group_work, Rows&& rows) {
  const Index row_work = ngroups * group_work;
  if (row_work <= recio::kStopCheckBlock) {
    recio::for_each_block_checking_stops(Index{0}, nrows, recio::kStopCheckBlock / row_work,
                                         [&](Index first, Index last) {
                                           for (Index r = first; r < last; ++r) rows(r, Index{0}, ngroups);
                                         });
    return;
  }
  for (Index r = 0; r < nrows; ++r)
    recio::for_each_block_checking_stops(Index{0}, ngroups, recio::kStopCheckBlock / group_work,
                                         [&](Index first, Index last) { rows(r, first, last); });
}

// The radix-2 butterflies of span 2 in row i3, groups [first, last).
[[gnu::always_inline]] inline void radix2_groups(float* data, Index nprev, Index ncurr, Index i3, Index first,
                                                 Index last) {
  for (Index i = 2 * first; i < 2 * last; i += 2) {
    float* a = data + 2 * (nprev * (i + ncurr * i3));
    float* b = a + 2 * nprev;
    for (Index i1 = 0; i1 < nprev; ++i1, a += 2, b += 2) {
      const float tr = b[0];
      const float ti = b[1];
      b[0] = a[0] - tr;
      b[1] = a[1] - ti;
      a[0] += tr;
      a[1] += ti;
    }
  }
}

// The powers w, w^2 and w^3 of a twiddle factor.
struct TwiddlePowers {
  float v1r, v1i, v2r, v2i, v3r, v3i;
};

// The radix-4 butterflies of span 4m with twiddle factor w = v^m0 (see butterflies) in row
// i3, groups [first, last).
[[gnu::always_inline]] inline void radix4_groups(float* data, Index nprev, Index ncurr, Index m, float si,
                                                 const TwiddlePowers& w, Index m0, Index i3, Index first,
                                                 Index last) {
  const float v1r = w.v1r, v1i = w.v1i, v2r = w.v2r, v2i = w.v2i, v3r = w.v3r, v3i = w.v3i;
  const Index span = 4 * m;
  for (Index i = m0 + first * span; i < m0 + last * span; i += span) {
    float* p0 = data + 2 * (nprev * (i + ncurr * i3));
    float* p1 = p0 + 2 * nprev * m;
    float* p2 = p1 + 2 * nprev * m;
    float* p3 = p2 + 2 * nprev * m;
    for (Index i1 = 0; i1 < nprev; ++i1, p0 += 2, p1 += 2, p2 += 2, p3 += 2) {
      const float b1r = v2r * p1[0] - v2i * p1[1], b1i = v2r * p1[1] + v2i * p1[0];
      const float b2r = v1r * p2[0] - v1i * p2[1], b2i = v1r * p2[1] + v1i * p2[0];
      const float b3r = v3r * p3[0] - v3i * p3[1], b3i = v3r * p3[1] + v3i * p3[0];
      const float s0r = p0[0] + b1r, s0i = p0[1] + b1i;
      const float d0r = p0[0] - b1r, d0i = p0[1] - b1i;
      const float s2r = b2r + b3r, s2i = b2i + b3i;
      // i*isign*(b2 - b3)
      const float d2r = -si * (b2i - b3i), d2i = si * (b2r - b3r);
      p0[0] = s0r + s2r;
      p0[1] = s0i + s2i;
      p2[0] = s0r - s2r;
      p2[1] = s0i - s2i;
      p1[0] = d0r + d2r;
      p1[1] = d0i + d2i;
      p3[0] = d0r - d2r;
      p3[1] = d0i - d2i;
    }
  }
}

// The butterfly passes over bit-reversed rows (decimation in time): one radix-2 pass of span
// 2 when ncurr is not a power of four, then radix-4 passes of spans 4m. Within a radix-4
// pass, with v = w^m0 for the angle isign*2*pi/(4m) and b1 = v^2 x1, b2 = v x2, b3 = v^3 x3:
//   y0 = (x0 + b1) + (b2 + b3),  y2 = (x0 + b1) - (b2 + b3),
//   y1 = (x0 - b1) + i*isign*(b2 - b3),  y3 = (x0 - b1) - i*isign*(b2 - b3).
// A pass checks for a stop once a block of butterflies however they divide: between blocks of
// twiddle factors where one factor has fewer butterflies than a block, within a factor's rows
// otherwise; the loops of the butterflies themselves hold no check.
void butterflies(float* data, Index nprev, Index ncurr, Index nrem, int isign) {
  Index m = 1;
  // Bit count parity: an odd power of two needs the radix-2 pass (its twiddle factor is 1).
  Index levels = 0;
  for (Index k = ncurr; k > 1; k /= 2) ++levels;
  if (levels % 2 == 1) {
    rows_checking_stops(nrem, ncurr / 2, nprev, [&](Index i3, Index first, Index last) {
      radix2_groups(data, nprev, ncurr, i3, first, last);
    });
    m = 2;
  }
  const float si = static_cast<float>(isign);
  for (; m < ncurr; m *= 4) {
    const Index groups = ncurr / (4 * m);
    Twiddle v(si * kTwoPiReal / static_cast<float>(4 * m));
    // The powers of the factor of m0, then the recurrence steps on to the next.
    const auto next_factor = [&v] {
      TwiddlePowers w;
      w.v1r = v.wr;
      w.v1i = v.wi;
      w.v2r = w.v1r * w.v1r - w.v1i * w.v1i;
      w.v2i = 2.0f * w.v1r * w.v1i;
      w.v3r = w.v2r * w.v1r - w.v2i * w.v1i;
      w.v3i = w.v2r * w.v1i + w.v2i * w.v1r;
      v.step();
      return w;
    };
    const Index factor_work = nrem * groups * nprev;
    if (factor_work <= recio::kStopCheckBlock) {
      // Several twiddle factors between two checks.
      recio::for_each_block_checking_stops(
          Index{0}, m, recio::kStopCheckBlock / factor_work, [&](Index first, Index last) {
            for (Index m0 = first; m0 < last; ++m0) {
              const TwiddlePowers w = next_factor();
              for (Index i3 = 0; i3 < nrem; ++i3) radix4_groups(data, nprev, ncurr, m, si, w, m0, i3, 0, groups);
            }
          });
    } else {
      for (Index m0 = 0; m0 < m; ++m0) {
        const TwiddlePowers w = next_factor();
        rows_checking_stops(nrem, groups, nprev, [&](Index i3, Index first, Index last) {
          radix4_groups(data, nprev, ncurr, m, si, w, m0, i3, first, last);
        });
      }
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
  Twiddle w(static_cast<float>(isign) * kTwoPiReal / static_cast<float>(2 * m));
  w.step();
  recio::for_each_checking_stops(Index{1}, m / 2 + 1, [&](Index k) {
    const float wr = w.wr;
    const float wi = w.wi;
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
    w.step();
  });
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
    Index j = 0;  // the bit-reversed index of i
    recio::for_each_block_checking_stops(Index{0}, nc, recio::kStopCheckBlock, [&](Index first, Index last) {
      Index jr = j;
      for (Index i = first; i < last; ++i) {
        if (i < jr) {
          for (Index i1 = 0; i1 < np; ++i1) {
            std::swap(block[2 * (i * np + i1)], block[2 * (jr * np + i1)]);
            std::swap(block[2 * (i * np + i1) + 1], block[2 * (jr * np + i1) + 1]);
          }
        }
        Index bit = nc / 2;
        while (bit >= 1 && (jr & bit) != 0) {
          jr ^= bit;
          bit /= 2;
        }
        jr |= bit;
      }
      j = jr;
    });
    // Four divisions a step, which the compiler makes one vector division of (each value
    // divided as alone); a block holds a multiple of four values but at the row's end.
    recio::for_each_block_checking_stops(Index{0}, 2 * np * nc, recio::kStopCheckBlock, [&](Index first, Index last) {
      Index k = first;
      for (; k + 4 <= last; k += 4) {
        block[k] /= divisor;
        block[k + 1] /= divisor;
        block[k + 2] /= divisor;
        block[k + 3] /= divisor;
      }
      for (; k < last; ++k) block[k] /= divisor;
    });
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
