#pragma once
// Cycle counting written out step by step on 1-based arrays, slow and plain, as references
// for the fast routines: the rainflow tests compare them on short histories, the cycle
// counting benchmark on the series it times. Each returns the ranges in the order in which
// the cycles close.
#include <cmath>
#include <vector>

namespace literal {

using Seq = std::vector<float>;

// Three-point pass: push each point; while Y = |s(h-1) - s(h-2)| is not larger than
// X = |s(h) - s(h-1)|, count Y and drop s(h-2), s(h-1). The rest is not counted.
inline Seq stack_pass(const Seq& p) {
  Seq s(1), ranges;  // s(1..h), s[0] unused
  for (float v : p) {
    s.push_back(v);
    for (;;) {
      const size_t h = s.size() - 1;
      if (h < 3) break;
      const float y = std::abs(s[h - 1] - s[h - 2]);
      const float x = std::abs(s[h] - s[h - 1]);
      if (y > x) break;
      ranges.push_back(y);
      s[h - 2] = s[h];
      s.resize(h - 1);
    }
  }
  return ranges;
}

// Method 1: rotated to begin and end at the first largest value, the last point dropped
// when the first and last are of the same kind; dropped_test_in_double forms the product of
// the end slopes in DOUBLE.
inline Seq periodic(const Seq& x0, bool dropped_test_in_double = false) {
  const int n = static_cast<int>(x0.size());
  if (n <= 2) return {};
  auto x = [&](int i) { return x0[static_cast<size_t>(i - 1)]; };
  int k = 1;
  for (int i = 2; i <= n; ++i)
    if (x(i) > x(k)) k = i;
  const bool same_kind =
      dropped_test_in_double
          ? (double(x(n)) - double(x(n - 1))) * (double(x(2)) - double(x(1))) < 0.0
          : (x(n) - x(n - 1)) * (x(2) - x(1)) < 0.0f;
  const int m = same_kind ? n - 1 : n;
  Seq work;
  for (int i = k; i <= m; ++i) work.push_back(x(i));
  for (int i = 1; i <= k; ++i) work.push_back(x(i));
  return stack_pass(work);
}

// Method 2: one pass with a moving starting point b, then the points b passed appended
// once more with b fixed.
inline Seq moving_start(const Seq& x0) {
  const int n = static_cast<int>(x0.size());
  Seq ranges;
  if (n <= 2) return ranges;
  auto x = [&](int i) { return x0[static_cast<size_t>(i - 1)]; };
  std::vector<float> s(static_cast<size_t>(2 * n + 2), 0.0f);
  auto S = [&](int i) -> float& { return s[static_cast<size_t>(i)]; };
  int i = 2;
  while (i <= n && x(i) == x(1)) ++i;
  if (i > n) return ranges;
  S(1) = x(1);
  S(2) = x(i);
  int h = 2, b = 1;
  float d = x(1) > x(i) ? -1.0f : 1.0f;
  // Steps a to f; with_e false drops step e (closing). Returns when the next point is due.
  auto settle = [&](bool with_e) {
    for (;;) {
      if (h <= b) return;                               // a
      const float X = (S(h) - S(h - 1)) * d;            // b
      if (X <= 0.0f) {
        h = h - 1;
        d = -d;
        S(h) = S(h + 1);
        continue;
      }
      if (h < b + 2) return;                            // c
      const float Y = (S(h - 2) - S(h - 1)) * d;        // d
      if (Y > X) return;
      if (with_e && h - 2 == b) {                       // e
        if (X > Y) b = b + 1;
        return;
      }
      ranges.push_back(Y);                              // f
      S(h - 2) = S(h);
      h = h - 2;
    }
  };
  for (int p = i + 1; p <= n; ++p) {
    h = h + 1;
    S(h) = x(p);
    d = -d;
    settle(true);
  }
  const int bfix = b;
  for (int k = 1; k <= bfix; ++k) {
    h = h + 1;
    S(h) = S(k);
    d = -d;
    settle(false);
  }
  return ranges;
}

// The four-point pass as the textbook array form: after each closed cycle the live values
// before it move two places up and the scan restarts at the first live value. Leaves the
// residue in w(1..) and returns its length.
inline int four_point_pass(std::vector<float>& w1, int n, Seq& ranges) {
  auto w = [&](int i) -> float& { return w1[static_cast<size_t>(i - 1)]; };
  if (n <= 3) return n;
  int b = 1, i = 1;
  while (i + 3 <= n) {
    const float r = std::abs(w(i + 2) - w(i + 1));
    if (std::abs(w(i + 1) - w(i)) < r || std::abs(w(i + 3) - w(i + 2)) < r) {
      ++i;
    } else {
      ranges.push_back(r);
      for (int k = i; k >= b; --k) w(k + 2) = w(k);
      b += 2;
      i = b;
    }
  }
  for (int k = b; k <= n; ++k) w(k - b + 1) = w(k);
  return n - b + 1;
}

// Method 3: the four-point pass, then a second one over the residue doubled by the table of
// its first and last slopes.
inline Seq four_point(const Seq& x) {
  Seq ranges;
  int n = static_cast<int>(x.size());
  if (n <= 3) return ranges;
  std::vector<float> w = x;
  const int r = four_point_pass(w, n, ranges);
  if (r == 2) {
    ranges.push_back(std::abs(w[0] - w[1]));
    return ranges;
  }
  const float s1 = w[1] - w[0], s2 = w[r - 1] - w[r - 2];
  const bool t = (s1 > 0 && w[r - 1] > w[0]) || (s1 < 0 && w[r - 1] < w[0]);
  std::vector<float> res(w.begin(), w.begin() + r), d;
  auto append = [&](int from, int to) {
    for (int k = from; k <= to; ++k) d.push_back(res[static_cast<size_t>(k - 1)]);
  };
  if (s1 * s2 >= 0) {
    if (t) { append(1, r); append(1, r); } else { append(1, r - 1); append(2, r); }
  } else {
    if (t) { append(1, r - 1); append(1, r); } else { append(1, r); append(2, r); }
  }
  four_point_pass(d, static_cast<int>(d.size()), ranges);
  return ranges;
}

// Turning points of x - mean: repeats dropped (exact equality; a NaN always differs), then
// every interior value whose two slopes have a negative product.
inline Seq turning_points_about(const Seq& x, float mean) {
  if (x.size() <= 2) return {};
  Seq w;
  for (float v : x) {
    const float d = v - mean;
    if (w.empty() || !(d == w.back())) w.push_back(d);
  }
  Seq tp;
  for (size_t i = 1; i + 1 < w.size(); ++i)
    if ((w[i] - w[i - 1]) * (w[i + 1] - w[i]) < 0.0f) tp.push_back(w[i]);
  return tp;
}

// Range (max - min) of x between each two successive up-crossings of the level, both ends
// of each stretch included; an up-crossing is x(i) < level < x(i+1), located at i + 1.
inline Seq upcrossing_ranges(const Seq& x, float level) {
  std::vector<size_t> at;
  for (size_t i = 0; i + 1 < x.size(); ++i)
    if (x[i] < level && level < x[i + 1]) at.push_back(i + 1);
  Seq ranges;
  for (size_t j = 0; j + 1 < at.size(); ++j) {
    float lo = x[at[j]], hi = x[at[j]];
    for (size_t i = at[j]; i <= at[j + 1]; ++i) {
      if (x[i] < lo) lo = x[i];
      if (x[i] > hi) hi = x[i];
    }
    ranges.push_back(hi - lo);
  }
  return ranges;
}

}  // namespace literal
