// Shared pieces of the damage uncertainty family.
#include "fatigue/kernels/damage_uncertainty_work.hpp"

#include <cmath>

#include "fatigue/sn/sn_damage.hpp"
#include "numerics/kit/interpolation.hpp"
#include "numerics/stats/descriptive_stats.hpp"
#include "numerics/stats/random_numbers.hpp"

namespace uncertainty_detail {

// Builds cumulative tables from class counts, turns uniform numbers into a class or a stress
// range, and finishes the simulated damages. takes_part decides which classes class_distribution
// enters; draw_point, range_at and class_at then see only those. The functions keep no state of
// their own: what changes between draws is the seed passed in.
bool takes_part(float tacc, float factor, float c, float t) { return tacc * factor * c / t >= 0.5f; }

int64_t nearest(float x) { return std::llround(x); }

float count_sum(const float* c, int nc) {
  float sum = 0.0f;
  for (int j = 0; j < nc; ++j) sum += c[j];
  return sum;
}

Distribution class_distribution(const float* c, const float* l, int first, int last, float tacc,
                                float factor, float t) {
  Distribution d;
  float running = 0.0f;
  for (int j = first; j <= last; ++j) {
    // A class left out adds no point, so the next segment starts at the last limit entered: limits
    // 0, 10, 20, 30 with counts 4, 0, 6 give u = 0, 4, 10 and s = 0, 10, 30.
    if (!takes_part(tacc, factor, c[j - 1], t)) continue;
    if (d.u.empty()) {
      d.u.push_back(0.0f);
      d.s.push_back(l[j - 1]);
      d.smallest = c[j - 1];
    }
    running += c[j - 1];
    d.u.push_back(running);
    d.s.push_back(l[j]);
    d.cls.push_back(j);
    d.smallest = std::fmin(d.smallest, c[j - 1]);
  }
  d.total = running;
  return d;
}

void divide(std::vector<float>& u, float divisor) {
  if (divisor == 0.0f) return;
  for (float& v : u) v /= divisor;
}

float draw_range(const Distribution& d, int& seed) { return range_at(d, draw_point(d, seed)); }

float draw_point(const Distribution& d, int& seed) {
  if (d.points() == 0) return 0.0f;
  return RANDOM_BETWEEN_R(d.u.front(), d.u.back(), 1, seed);
}

float range_at(const Distribution& d, float p) {
  const int m = d.points();
  if (m == 0) return 0.0f;
  const int j = located(d.u.data(), m, p);
  if (j <= 0) return d.s.front();
  // The interpolation needs a point after j, and p equal to u(m) has none.
  if (j >= m) return d.s.back();
  const size_t k = static_cast<size_t>(j - 1);
  return INTERP2_R(d.u[k], d.s[k], d.u[k + 1], d.s[k + 1], p);
}

int class_at(const Distribution& d, float p) {
  const int j = located(d.u.data(), d.points(), p);
  const int segments = static_cast<int>(d.cls.size());
  // cls has one entry fewer than there are points, so p at the last point, located at m, is
  // brought back to the last class.
  return d.cls[static_cast<size_t>(std::min(std::max(j, 1), segments) - 1)];
}

float restart_generator(int seed, float a, float b) {
  // The draw gets this local copy, since it updates the seed it is given.
  int start = seed >= 1 && seed <= 2147332758 ? seed : 1;
  return RANDOM_BETWEEN_R(a, b, -1, start);
}

float midpoint_damage(const SnCurve& curve, const float* l, int j) {
  return SN_CYCLE_DAMAGE(curve, (l[j - 1] + l[j]) * 0.5f);
}

void sample_statistics(std::vector<float>& d, float tacc, float t, float& sd, float& mean) {
  // Scaling comes before the statistics, so sd and mean both refer to tacc: 0.02 with tacc = 20
  // and t = 5 becomes 0.08.
  for (float& v : d) v = v * tacc / t;
  MEAN_STDDEV_R(d.data(), static_cast<int>(d.size()), sd, mean);
}

}  // namespace uncertainty_detail
