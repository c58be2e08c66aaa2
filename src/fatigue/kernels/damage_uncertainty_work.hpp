#pragma once
// The pieces that the members of the damage uncertainty family share: which classes take
// part, cumulative distributions over a range of classes, draws from them, the restart of the
// random generator and the last step of every member.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "fatigue/sn/sn_curve.hpp"
#include "numerics/kit/interpolation.hpp"

namespace uncertainty_detail {

// LOCATE_R's j (0..n) for v in x(1..n): for a table that never falls and ends above its
// start, the number of values at or below v, which is what the bisection gives for such a
// table; found here without branches, as the draws land anywhere. Other tables go to LOCATE_R.
inline int located(const float* x, int n, float v) {
  if (n < 2 || !(x[n - 1] > x[0])) {
    int j;
    LOCATE_R(x, n, v, j);
    return j;
  }
  const float* base = x;  // the values before base are at or below v
  int len = n;            // and those from base + len on above it
  while (len > 1) {
    const int half = len / 2;
    base = base[half] <= v ? base + half : base;
    len -= half;
  }
  return static_cast<int>(base - x) + (*base <= v ? 1 : 0);
}

// Whether NINT(tacc x factor x c / t) >= 1, in REAL (NINT(x) >= 1 exactly when x >= 0.5).
bool takes_part(float tacc, float factor, float c, float t);

// The nearest integer, halves away from zero, in 64 bits.
int64_t nearest(float x);

// The sum of the counts c(1..nc), in REAL.
float count_sum(const float* c, int nc);

// The cycle list of the bootstraps: for every class j taking part (by the factor),
// k = max(1, NINT(c(j))) entries, each value(j) x c(j) / k (value is called for every entry).
template <class Value>
void class_entries(std::vector<float>& list, const float* c, int nc, float tacc, float factor,
                   float t, Value value) {
  list.clear();
  for (int j = 1; j <= nc; ++j) {
    const float cj = c[j - 1];
    if (!takes_part(tacc, factor, cj, t)) continue;
    const int64_t k = std::max<int64_t>(1, nearest(cj));
    const float weight = cj / static_cast<float>(k);
    for (int64_t q = 0; q < k; ++q) list.push_back(value(j) * weight);
  }
}

// Cumulative distribution over the classes first..last (1-based) that take part: u(1) = 0 at
// s(1) = the lower limit of the first of them, then per class a point at its upper limit with
// the running sum of the counts. cls(k) is the class of the segment from point k to k + 1.
struct Distribution {
  std::vector<float> u, s;
  std::vector<int> cls;
  float total = 0.0f;  // counts of the classes that take part
  float smallest = 0.0f;  // smallest of those counts (0 when none takes part)
  int points() const { return static_cast<int>(u.size()); }
};
Distribution class_distribution(const float* c, const float* l, int first, int last, float tacc,
                                float factor, float t);

// u divided by a divisor (nothing for a divisor of 0).
void divide(std::vector<float>& u, float divisor);

// A stress range drawn from the distribution: p uniform between u(1) and u(m), the range
// interpolated linearly at p (s(1) below, s(m) at or beyond the last point); 0, and nothing
// drawn, for a distribution without points.
float draw_range(const Distribution& d, int& seed);
// The two halves of draw_range: the draw of p (none without points, p then 0) and the range
// at p.
float draw_point(const Distribution& d, int& seed);
float range_at(const Distribution& d, float p);
// The class a uniform value p between u(1) and u(m) falls in (the last at or beyond u(m)).
int class_at(const Distribution& d, float p);

// Starts the generator afresh from the seed (from 1 when the seed lies outside
// 1..2147332758) and returns the number drawn between a and b; the seed is not changed.
float restart_generator(int seed, float a = 0.0f, float b = 1.0f);

// Damage at the mid-point of class j.
float midpoint_damage(const SnCurve& curve, const float* l, int j);

// d(i) times tacc / t, then the standard deviation and the mean of the samples.
void sample_statistics(std::vector<float>& d, float tacc, float t, float& sd, float& mean);

}  // namespace uncertainty_detail
