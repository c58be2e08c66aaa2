// The statistical uncertainty of a long-term damage by Monte Carlo sampling of its cycle
// histogram: the partitioned member that the long-term processing calls, and its scaling.
#include "fatigue/kernels/damage_uncertainty.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "fatigue/kernels/damage_uncertainty_work.hpp"
#include "fatigue/sn/sn_damage.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/kit/interpolation.hpp"
#include "numerics/stats/random_numbers.hpp"
#include "platform/stop_request.hpp"
#include "platform/units.hpp"

namespace {

using namespace uncertainty_detail;

constexpr int kUncertaintyBlock = 256;  // draws of a sample handled together

// A count for a diagnostic line (INTEGER): beyond the INTEGER range it shows the largest.
int32_t shown(int64_t n) {
  return static_cast<int32_t>(std::min<int64_t>(n, std::numeric_limits<int32_t>::max()));
}

struct Partition {
  int first, last;  // classes, ascending
  int taking_part;  // classes of it that take part
};

// Up to 1000 cycles one partition; else partitions closed from the top class down as they
// gather a fifth of the cycles over at least three classes, or a fifth of the classes; a last
// partition of at most two classes taking part joins the one above.
std::vector<Partition> partitions(const float* c, int nc, float tacc, float t, int64_t ntot) {
  if (ntot <= 1000) return {{1, nc, 0}};
  std::vector<Partition> parts;
  int upper = nc, n = 0;
  float sum = 0.0f;
  for (int j = nc; j >= 1; --j) {
    if (!takes_part(tacc, 1.0001f, c[j - 1], t)) continue;
    ++n;
    sum += c[j - 1];
    if (j == 1 || (nearest(sum) >= ntot / 5 && n >= 3) || n >= nc / 5) {
      parts.push_back({std::max(j, 1), upper, n});
      upper = j - 1;
      n = 0;
      sum = 0.0f;
      if (j == 1) break;
    }
  }
  if (upper >= 1) parts.push_back({1, upper, n});
  if (parts.size() >= 2 && parts.back().taking_part <= 2) {
    parts[parts.size() - 2].first = 1;
    parts.pop_back();
  }
  return parts;
}

}  // namespace

void SCALE_DAMAGE_UNCERTAINTY(const SnCurve& curve, int nc, float* c, float* l, float tacc,
                              float stress_factor, int nconditions, float time_per_condition,
                              int nsample, int& seed, float& sd, float& mean) {
  const float t = static_cast<float>(nconditions) * time_per_condition;
  for (int j = 0; j < nc; ++j) c[j] *= t;
  for (int j = 0; j <= nc; ++j) l[j] *= stress_factor;
  FATIGUE_DAMAGE_UNCERTAINTY(curve, nc, c, l, tacc, t, nsample, seed, sd, mean);
}

void FATIGUE_DAMAGE_UNCERTAINTY(const SnCurve& curve, int nc, const float* c, const float* l,
                                float tacc, float t, int nsample, int& seed, float& sd,
                                float& mean) {
  sd = 0.0f;
  if (nsample < 2 || nc < 2) return;
  const int64_t ntot = nearest(count_sum(c, nc));
  recio::write_free(SCREEN_UNIT, "NR=", shown(ntot));
  const std::vector<Partition> parts = partitions(c, nc, tacc, t, ntot);
  const int npart = static_cast<int>(parts.size());
  recio::write_free(SCREEN_UNIT, "NPART=", npart);
  if (npart >= 2) {
    int widest = 0;
    for (const Partition& p : parts) widest = std::max(widest, p.last - p.first + 1);
    recio::write_free(SCREEN_UNIT, "MC=", widest);
  }
  // Partition k's distribution, and its share of the cycles: pw(k) to pw(k + 1).
  std::vector<Distribution> dist;
  std::vector<float> pw(1, 0.0f);
  float grand = 0.0f;
  for (const Partition& p : parts) {
    dist.push_back(class_distribution(c, l, p.first, p.last, tacc, 1.0001f, t));
    divide(dist.back().u, dist.back().total);
    recio::write_free(SCREEN_UNIT, "PRNR=", dist.back().total);
    pw.push_back(pw.back() + dist.back().total);
    grand += dist.back().total;
  }
  divide(pw, grand);
  recio::write(SCREEN_UNIT, R"f((A))f", " ");
  for (int k = 1; k <= npart + 1; ++k)
    recio::write_free(SCREEN_UNIT, "icdf=", k, "  pcdf=", pw[static_cast<size_t>(k - 1)]);
  restart_generator(seed);
  const int64_t ndraw = nearest(grand);
  recio::write_free(SCREEN_UNIT, "NR=", shown(ndraw));
  // The draws of a sample go in blocks: first the generator's numbers in their order (the
  // partition, then the point in its distribution), then the ranges and their damages, which
  // do not depend on one another, then the sum in the order of the draws. The values are
  // those of one draw after the other; the independent work of a block can overlap.
  std::vector<float> d;
  recio::assign_checking_stops(d, static_cast<size_t>(nsample), 0.0f);
  std::array<const Distribution*, kUncertaintyBlock> from;
  std::array<float, kUncertaintyBlock> point, damage;
  // A block takes microseconds, a run of samples can take hours: a stop request is answered
  // between two blocks.
  for (float& di : d) {
    for (int64_t first = 0; first < ndraw; first += kUncertaintyBlock) {
      recio::check_stop_request();
      const int n = static_cast<int>(std::min<int64_t>(kUncertaintyBlock, ndraw - first));
      for (int i = 0; i < n; ++i) {
        int k = 1;
        if (npart > 1) {
          const float w = RANDOM_BETWEEN_R(pw.front(), pw.back(), 1, seed);
          k = std::clamp(located(pw.data(), npart + 1, w), 1, npart);
        }
        from[static_cast<size_t>(i)] = &dist[static_cast<size_t>(k - 1)];
        point[static_cast<size_t>(i)] = draw_point(dist[static_cast<size_t>(k - 1)], seed);
      }
      for (size_t i = 0; i < static_cast<size_t>(n); ++i)
        damage[i] = SN_CYCLE_DAMAGE(curve, range_at(*from[i], point[i]));
      for (size_t i = 0; i < static_cast<size_t>(n); ++i) di += damage[i];
    }
  }
  sample_statistics(d, tacc, t, sd, mean);
}
