// Miner damage of stress ranges on one SN curve, one range or a whole set.
#include "fatigue/sn/sn_damage.hpp"

#include <cmath>
#include <vector>

void SN_DAMAGE_SUM(const SnCurve& curve, int n, const float* ranges, float& d) {
  d = 0.0f;
  const int nseg = curve.segment_count;
  if (n < 1 || nseg < 1) return;
  // power_sum[k - 1]: the sum of S^m_k over the ranges of segment k. A whole slope of 1 to 16
  // (the slopes of the curves in use) is multiplied out in DOUBLE: several times faster than
  // powf per range, and within half a unit of the last place of the REAL power.
  std::vector<double> power_sum(static_cast<size_t>(nseg), 0.0);
  std::vector<int> whole(static_cast<size_t>(nseg), 0);
  for (int k = 1; k <= nseg; ++k) {
    const float m = curve.slope(k);
    if (m >= 1.0f && m <= 16.0f && m == std::floor(m)) whole[k - 1] = static_cast<int>(m);
  }
  if (nseg <= 2 && whole[0] > 0 && (nseg == 1 || whole[1] > 0)) {
    // One or two segments of whole slopes (most curves): the two sums stay in registers.
    const float limit = curve.lower_limit(1);
    const int m1 = whole[0], m2 = nseg == 2 ? whole[1] : 1;
    const bool lower_counts = nseg == 2 && curve.cutoff != 1;
    double sum1 = 0.0, sum2 = 0.0;
    for (int j = 0; j < n; ++j) {
      const double s = ranges[j];
      double p = s;
      if (ranges[j] >= limit) {
        for (int i = 1; i < m1; ++i) p *= s;
        sum1 += p;
      } else if (lower_counts) {
        for (int i = 1; i < m2; ++i) p *= s;
        sum2 += p;
      }
    }
    power_sum[0] = sum1;
    if (nseg == 2) power_sum[1] = sum2;
  } else {
    for (int j = 0; j < n; ++j) {
      const float s = ranges[j];
      const int k = curve.segment(s);
      if (k == 0) continue;
      double p = s;
      if (const int m = whole[k - 1]; m > 0) {
        for (int i = 1; i < m; ++i) p *= static_cast<double>(s);
      } else {
        p = static_cast<double>(std::pow(s, curve.slope(k)));
      }
      power_sum[k - 1] += p;
    }
  }
  // Every segment but the last: each quotient in DOUBLE, the running total in REAL.
  const int kend = nseg == 1 ? 1 : nseg - 1;
  for (int k = 1; k <= kend; ++k)
    d = static_cast<float>(static_cast<double>(d) + power_sum[k - 1] / curve.intercept(k));
  if (nseg >= 2 && curve.cutoff != 1)
    d = static_cast<float>(power_sum[nseg - 1] / curve.intercept(nseg) + static_cast<double>(d));
}
