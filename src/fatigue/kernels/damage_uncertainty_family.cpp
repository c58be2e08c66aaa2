// The members of the damage uncertainty family that the run does not call: one distribution
// over all classes, fixed or adaptive groups of classes (in REAL or DOUBLE), bootstraps of
// simulated cycles or of class damages, and class draws weighted by their damage.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "fatigue/kernels/damage_uncertainty.hpp"
#include "fatigue/kernels/damage_uncertainty_work.hpp"
#include "fatigue/sn/sn_damage.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "numerics/kit/interpolation.hpp"
#include "numerics/stats/random_numbers.hpp"
#include "platform/units.hpp"

namespace {

using namespace uncertainty_detail;

// Simulates the long-term damage nsample times and hands the sums to sample_statistics, which
// scales them and forms sd and mean. The simulations either look uniform numbers up in cumulative
// cycle counts or resample a list of cycle damages. GROUPS and ADAPTIVE share sample_groups and
// differ in the partition they pass; RESAMPLE and CLASSES share class_entries and resampled_sum.
// Where the caller's seed is used for the draws, it links them into one sequence, so changing the
// nesting or order of the loops changes the results. GROUPS_D and WEIGHTED leave that seed as it
// was.
struct Group {
  int first, last;
};

// Five groups of floor(nc / 5) classes, the fifth up to nc.
std::vector<Group> five_groups(int nc) {
  // The integer division puts the remainder in the fifth group: nc = 23 gives w = 4 and the groups
  // 1-4, 5-8, 9-12, 13-16 and 17-23. Below nc = 5, w is 0, the first four groups run from 1 to 0
  // and hold nothing, and the fifth holds every class.
  const int w = nc / 5;
  std::vector<Group> g;
  for (int k = 1; k <= 5; ++k) g.push_back({(k - 1) * w + 1, k == 5 ? nc : k * w});
  return g;
}

// The rounded column suits tables still proportional to counts; the table of
// DAMAGE_UNCERTAINTY_SINGLE ends at 1 and is written without it.
void write_points(int unit, const Distribution& d, bool with_count) {
  for (int k = 1; k <= d.points(); ++k) {
    const size_t i = static_cast<size_t>(k - 1);
    if (with_count) {
      recio::write_free(unit, "icdf=", k, "  clas=", d.s[i], " cdf=", d.u[i], " no=",
                        static_cast<int32_t>(nearest(d.u[i])));
    } else {
      recio::write_free(unit, "icdf=", k, "  clas=", d.s[i], " cdf=", d.u[i]);
    }
  }
}

// The distribution of a group with its cumulative counts in units of its smallest count.
Distribution group_distribution(const float* c, const float* l, const Group& g, float tacc,
                                float t) {
  // Only u is divided, total stays in cycles. Counts 6, 2 and 4 give u = 0, 6, 8, 12, after
  // division by 2 u = 0, 3, 4, 6, and total = 12.
  Distribution d = class_distribution(c, l, g.first, g.last, tacc, 1.0001f, t);
  divide(d.u, d.smallest);
  return d;
}

// The group members: per sample and group, NINT(group total) classes drawn with the chance of
// their counts, each adding its mid-point damage.
void sample_groups(const SnCurve& curve, const float* c, const float* l, float tacc, float t,
                   int nsample, int& seed, float& sd, float& mean, const std::vector<Group>& groups,
                   bool diagnostics) {
  // The number drawn by the restart is discarded; it has to come before the first draw of the
  // first sample.
  restart_generator(seed);
  std::vector<float> d(static_cast<size_t>(nsample), 0.0f);
  for (int i = 1; i <= nsample; ++i) {
    for (const Group& g : groups) {
      // The table is the same for every sample; only the draws from it differ.
      const Distribution dist = group_distribution(c, l, g, tacc, t);
      if (diagnostics && i == 1) {
        recio::write(LISTING_UNIT, R"f((A))f", " ");
        recio::write_free(LISTING_UNIT, "PMIN=", dist.smallest);
        write_points(LISTING_UNIT, dist, true);
      }
      // A group without classes has no points, so front() and back() below would read an empty
      // vector.
      if (dist.cls.empty()) continue;
      // Taken from the undivided total: the counts 6, 2 and 4 mean 12 draws, although p runs only
      // from 0 to 6.
      const int64_t draws = nearest(dist.total);
      for (int64_t k = 0; k < draws; ++k) {
        const float p = RANDOM_BETWEEN_R(dist.u.front(), dist.u.back(), 1, seed);
        // In that example p = 3.5 lies between 3 and 4, the segment of the second class, whose
        // chance is 1/6 = 2/12.
        d[static_cast<size_t>(i - 1)] += midpoint_damage(curve, l, class_at(dist, p));
      }
    }
  }
  sample_statistics(d, tacc, t, sd, mean);
}

// The bootstraps: each sample resamples a list of cycle damages with replacement and sums it.
float resampled_sum(const std::vector<float>& list, int& seed) {
  // As many entries are drawn as the list holds, so the sum stands for the same number of cycles;
  // callers pass only lists with entries.
  std::vector<float> drawn(list.size());
  RANDOM_RESAMPLE_R(list.data(), static_cast<int>(list.size()), seed, drawn.data());
  float sum = 0.0f;
  for (float v : drawn) sum += v;
  return sum;
}

}  // namespace

void DAMAGE_UNCERTAINTY_SINGLE(const SnCurve& curve, int nc, const float* c, const float* l,
                               float tacc, float t, int nsample, int& seed, float& sd,
                               float& mean) {
  sd = 0.0f;
  if (nsample < 2 || nc < 2) return;
  const float sum = count_sum(c, nc);
  Distribution dist = class_distribution(c, l, 1, nc, tacc, 1.0001f, t);
  recio::write_free(SCREEN_UNIT, "RNR =", sum);
  recio::write_free(SCREEN_UNIT, "ARNR=", dist.total);
  // Leaves before the seed is used, with sd = 0 and the mean untouched; it also keeps a total of 0
  // away from the division below.
  if (dist.total <= 1.0f) return;
  divide(dist.u, dist.total);
  write_points(UNCERTAINTY_SINGLE_UNIT, dist, false);
  restart_generator(seed);
  // The number of draws follows all classes, the ranges only those taking part: with tacc = t,
  // counts 0.4, 3 and 5.2 give 9 draws from the sum 8.6, while the table holds 8.2 cycles.
  const int64_t draws = nearest(sum);
  std::vector<float> d(static_cast<size_t>(nsample), 0.0f);
  for (float& di : d)
    for (int64_t k = 0; k < draws; ++k) di += SN_CYCLE_DAMAGE(curve, draw_range(dist, seed));
  sample_statistics(d, tacc, t, sd, mean);
}

void DAMAGE_UNCERTAINTY_GROUPS(const SnCurve& curve, int nc, const float* c, const float* l,
                               float tacc, float t, int nsample, int& seed, float& sd,
                               float& mean) {
  sd = 0.0f;
  if (nsample < 2 || nc < 2) return;
  sample_groups(curve, c, l, tacc, t, nsample, seed, sd, mean, five_groups(nc), true);
}

void DAMAGE_UNCERTAINTY_ADAPTIVE(const SnCurve& curve, int nc, const float* c, const float* l,
                                 float tacc, float t, int nsample, int& seed, float& sd,
                                 float& mean) {
  sd = 0.0f;
  if (nsample < 2 || nc < 2) return;
  std::vector<Group> groups = {{1, nc}};
  // The sum is rounded first, so 500.4 keeps the single group and 500.5 becomes 501 and is split.
  if (nearest(count_sum(c, nc)) >= 501) {
    groups = five_groups(nc);
    const Group fifth = groups.back();
    if (class_distribution(c, l, fifth.first, fifth.last, tacc, 1.0001f, t).cls.size() <= 1) {
      groups.pop_back();
      // The fourth group now reaches nc, so the one class that may take part in the fifth is still
      // drawn: for nc = 23 it becomes 13-23.
      groups.back().last = nc;
    }
  }
  sample_groups(curve, c, l, tacc, t, nsample, seed, sd, mean, groups, false);
}

void DAMAGE_UNCERTAINTY_GROUPS_D(const SnCurve& curve, int nc, const float* c, const float* l,
                                 float tacc, float t, int nsample, int& /*seed: not used*/,
                                 float& sd, float& mean) {
  sd = 0.0f;
  if (nsample < 2 || nc < 2) return;
  RANDOM_BETWEEN_D(0.0, 1.0, 1);  // restarts the run-time library's generator
  std::vector<float> d(static_cast<size_t>(nsample), 0.0f);
  for (int i = 1; i <= nsample; ++i) {
    for (const Group& g : five_groups(nc)) {
      const Distribution dist = group_distribution(c, l, g, tacc, t);
      if (i == 1) {
        recio::write(LISTING_UNIT, R"f((A))f", " ");
        recio::write_free(LISTING_UNIT, "PMIN=", dist.smallest);
        write_points(LISTING_UNIT, dist, true);
      }
      if (dist.cls.empty()) continue;
      // The same cumulative counts summed in DOUBLE.
      std::vector<double> u(1, 0.0);
      for (int j : dist.cls) u.push_back(u.back() + static_cast<double>(c[j - 1]));
      if (dist.smallest != 0.0f)
        for (double& v : u) v /= static_cast<double>(dist.smallest);
      const int m = static_cast<int>(u.size());
      // The number of draws still comes from the REAL total, only the table for p is in DOUBLE.
      const int64_t draws = nearest(dist.total);
      for (int64_t k = 0; k < draws; ++k) {
        const double p = RANDOM_BETWEEN_D(u.front(), u.back(), 0);
        int j;
        LOCATE_D(u.data(), m, p, j);
        // m points bound m - 1 segments, so an index at either end is moved to a valid one: with m
        // = 4, j = 0 becomes 1 and j = 4 becomes 3.
        const int segment = std::min(std::max(j, 1), m - 1);
        d[static_cast<size_t>(i - 1)] +=
            midpoint_damage(curve, l, dist.cls[static_cast<size_t>(segment - 1)]);
      }
    }
  }
  sample_statistics(d, tacc, t, sd, mean);
}

void DAMAGE_UNCERTAINTY_RESAMPLE(const SnCurve& curve, int nc, const float* c, const float* l,
                                 float tacc, float t, int nsample, int& seed, float& sd,
                                 float& mean) {
  sd = 0.0f;
  if (nsample < 2 || nc < 2) return;
  restart_generator(seed);
  std::vector<float> d(static_cast<size_t>(nsample), 0.0f);
  std::vector<float> list;
  for (float& di : d) {
    // The list is rebuilt for each sample because value draws a new range for every entry. These
    // draws and the resampling below use the same seed in turn.
    class_entries(list, c, nc, tacc, 1.00001f, t, [&](int j) {
      return SN_CYCLE_DAMAGE(curve, RANDOM_BETWEEN_R(l[j - 1], l[j], 1, seed));
    });
    // With no class taking part the sample's damage stays 0.
    if (!list.empty()) di = resampled_sum(list, seed);
  }
  sample_statistics(d, tacc, t, sd, mean);
}

void DAMAGE_UNCERTAINTY_CLASSES(const SnCurve& curve, int nc, const float* c, const float* l,
                                float tacc, float t, int nsample, int& seed, float& sd,
                                float& mean) {
  sd = 0.0f;
  if (nsample < 2 || nc < 2) return;
  std::vector<float> list;
  // A count of 2.4 gives two entries of weight 1.2, so the list adds up to 2.4 mid-point damages;
  // a count of 0.3 under a large tacc / t gives one entry of weight 0.3.
  class_entries(list, c, nc, tacc, 1.0001f, t, [&](int j) { return midpoint_damage(curve, l, j); });
  std::vector<float> d(static_cast<size_t>(nsample), 0.0f);
  if (!list.empty())
    for (float& di : d) di = resampled_sum(list, seed);
  sample_statistics(d, tacc, t, sd, mean);
}

void DAMAGE_UNCERTAINTY_WEIGHTED(const SnCurve& curve, int nc, const float* c, const float* l,
                                 float tacc, float t, int nsample, int& seed, float& sd,
                                 float& mean) {
  sd = 0.0f;
  if (nsample < 2 || nc < 2) return;
  // Classes of tacc c / t >= 0.5, their counts not divided by the total.
  const Distribution dist = class_distribution(c, l, 1, nc, tacc, 1.0f, t);
  // The draws below need a first and a last point; sd stays 0 and the mean untouched here.
  if (dist.cls.empty()) return;
  const int64_t draws = nearest(dist.total);
  std::vector<float> d(static_cast<size_t>(nsample), 0.0f);
  // The seed is added in unsigned arithmetic, where a sum past the largest int wraps instead of
  // overflowing; a seed that ends up outside the accepted range makes restart_generator start from
  // 1.
  for (int i = 1; i <= nsample; ++i) {
    // Sample i's own seed, the generator restarted from it by the sample's first draw.
    int sample_seed = static_cast<int32_t>(static_cast<uint32_t>(seed) + static_cast<uint32_t>(i));
    for (int64_t k = 0; k < draws; ++k) {
      // The restart's own number serves as the first draw, so none is discarded, and later draws
      // update only the local sample_seed.
      const float p = k == 0 ? restart_generator(sample_seed, dist.u.front(), dist.u.back())
                             : RANDOM_BETWEEN_R(dist.u.front(), dist.u.back(), 1, sample_seed);
      const int j = class_at(dist, p);
      d[static_cast<size_t>(i - 1)] += midpoint_damage(curve, l, j) * c[j - 1];
    }
  }
  sample_statistics(d, tacc, t, sd, mean);
}
