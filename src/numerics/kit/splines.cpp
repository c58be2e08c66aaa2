/*
 * Solves for the second derivatives of an interpolating cubic spline at its knots, then evaluates
 * the spline or its slope from them. Setup is a tridiagonal solve: a forward sweep leaves factors
 * in y2 and right-hand sides in a scratch array, and back_substitute turns both into the final y2.
 * Evaluation needs that finished y2 with the same knots and values, and picks one piece before
 * applying the cubic formula.
 */
#include "numerics/kit/splines.hpp"

#include <vector>

#include "numerics/kit/interpolation.hpp"
#include "platform/array1.hpp"

namespace {

// An end slope above this marks a natural end.
constexpr float kNoSlope = 9.9e29f;

// Slope on the piece from (x1, y1) to (x2, y2), h = x2 - x1, a = (x2 - v) / h, b = 1 - a.
float piece_slope(float x1, float x2, float y1, float y2, float s1, float s2, float v) {
  const float h = x2 - x1;
  const float a = (x2 - v) / h;
  const float b = 1.0f - a;
  // At v = x1, a = 1 and b = 0, which leaves (y2 - y1) / h - h (2 s1 + s2) / 6.
  return (y2 - y1) / h + h * ((3.0f * b * b - 1.0f) * s2 - (3.0f * a * a - 1.0f) * s1) / 6.0f;
}

// Back substitution y2(k) = y2(k) y2(k+1) + u(k), k = n-1..1.
void back_substitute(recio::Vec1View<float> y2, const float* pu, int n) {
  recio::Vec1View<const float> u(pu, n);
  // Runs downward because y2(k + 1) must already be final, while y2(k) still holds its sweep
  // factor.
  for (int k = n - 1; k >= 1; --k) y2(k) = y2(k) * y2(k + 1) + u(k);
}

}  // namespace

void CUBIC_SPLINE_SETUP(const float* px, const float* py, int n, float slope1, float slopen,
                        float* py2) {
  if (n < 2) return;
  recio::Vec1View<const float> x(px, n);
  recio::Vec1View<const float> y(py, n);
  recio::Vec1View<float> y2(py2, n);
  std::vector<float> work(static_cast<size_t>(n));
  recio::Vec1View<float> u(work.data(), n);

  // Zero factor and right-hand side make back substitution return y2(1) = 0 whatever y2(2) is.
  if (slope1 > kNoSlope) {
    y2(1) = 0.0f;
    u(1) = 0.0f;
  } else {
    y2(1) = -0.5f;
    u(1) = (3.0f / (x(2) - x(1))) * ((y(2) - y(1)) / (x(2) - x(1)) - slope1);
  }
  for (int i = 2; i <= n - 1; ++i) {
    // With ascending knots sig lies between 0 and 1 and the factors in y2 stay above -1, so p
    // stays above 1 and the division is sound.
    const float sig = (x(i) - x(i - 1)) / (x(i + 1) - x(i - 1));
    const float p = sig * y2(i - 1) + 2.0f;
    y2(i) = (sig - 1.0f) / p;
    const float d = (y(i + 1) - y(i)) / (x(i + 1) - x(i)) - (y(i) - y(i - 1)) / (x(i) - x(i - 1));
    u(i) = (d * 6.0f / (x(i + 1) - x(i - 1)) - sig * u(i - 1)) / p;
  }
  float qn = 0.0f;
  float un = 0.0f;
  if (!(slopen > kNoSlope)) {
    qn = 0.5f;
    un = (3.0f / (x(n) - x(n - 1))) * (slopen - (y(n) - y(n - 1)) / (x(n) - x(n - 1)));
  }
  // For a natural end qn = un = 0 gives y2(n) = 0.
  y2(n) = (un - qn * u(n - 1)) / (qn * y2(n - 1) + 1.0f);
  back_substitute(y2, work.data(), n);
}

void CUBIC_SPLINE_SETUP_UNIFORM(float h, const float* py, int n, float* py2) {
  if (n < 2) return;
  recio::Vec1View<const float> y(py, n);
  recio::Vec1View<float> y2(py2, n);
  std::vector<float> work(static_cast<size_t>(n));
  recio::Vec1View<float> u(work.data(), n);
  y2(1) = 0.0f;
  u(1) = 0.0f;
  for (int i = 2; i <= n - 1; ++i) {
    // This is the general sweep with sig fixed at 0.5; the first pass gives p = 2 and y2(2) =
    // -0.25.
    const float p = 0.5f * y2(i - 1) + 2.0f;
    y2(i) = -0.5f / p;
    u(i) = (((y(i + 1) - y(i)) / h - (y(i) - y(i - 1)) / h) * 6.0f / (2.0f * h) - 0.5f * u(i - 1)) / p;
  }
  y2(n) = 0.0f;
  back_substitute(y2, work.data(), n);
}

void CUBIC_SPLINE_EVAL(const float* px, const float* py, const float* py2, int n, float v,
                       float& value) {
  if (n < 2) {
    value = 0.0f;
    return;
  }
  recio::Vec1View<const float> x(px, n);
  recio::Vec1View<const float> y(py, n);
  recio::Vec1View<const float> y2(py2, n);
  int lo = 1;
  int hi = n;
  if (n > 2) {
    // For knots 1, 2, 3, 4 and v = 2.5, lo moves to 2, then hi to 3. A v beyond the knots ends in
    // the first or last piece.
    while (hi - lo > 1) {
      const int k = (hi + lo) / 2;
      if (x(k) > v) {
        hi = k;
      } else {
        lo = k;
      }
    }
  }
  const float h = x(hi) - x(lo);
  const float a = (x(hi) - v) / h;
  const float b = (v - x(lo)) / h;
  // The cubic terms vanish at a = 1 or b = 1, so a knot gives back its own y.
  value = a * y(lo) + b * y(hi) +
          ((a * a * a - a) * y2(lo) + (b * b * b - b) * y2(hi)) * (h * h) / 6.0f;
}

void CUBIC_SPLINE_SLOPE(const float* px, const float* py, const float* py2, int n, float v,
                        float& slope) {
  slope = 0.0f;
  if (n < 2) return;
  recio::Vec1View<const float> x(px, n);
  recio::Vec1View<const float> y(py, n);
  recio::Vec1View<const float> y2(py2, n);
  if (v < x(1) || v > x(n)) return;
  int j = 0;
  LOCATE_R(px, n, v, j);
  int lo = j;
  if (j == 0) lo = 1;
  // Index n starts no piece, so the last one is used: n = 5 and j = 5 give knots 4 and 5.
  if (j == n) lo = n - 1;
  const int hi = lo + 1;
  slope = piece_slope(x(lo), x(hi), y(lo), y(hi), y2(lo), y2(hi), v);
}

// The pointers address the piece's lower knot; v is not checked, so outside values extrapolate.
float CUBIC_SPLINE_PIECE(const float* x, const float* y, const float* y2, float v) {
  const float h = x[1] - x[0];
  const float a = (x[1] - v) / h;
  const float b = 1.0f - a;
  return a * y[0] + b * y[1] + (a * (a * a - 1.0f) * y2[0] + b * (b * b - 1.0f) * y2[1]) * h * h / 6.0f;
}

float CUBIC_SPLINE_PIECE_SLOPE(const float* x, const float* y, const float* y2, float v) {
  return piece_slope(x[0], x[1], y[0], y[1], y2[0], y2[1], v);
}
