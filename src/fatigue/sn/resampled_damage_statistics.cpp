// Scatter of the damage of a set of ranges over random resamples of the set: the statistical
// uncertainty of a short-term damage.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fatigue/sn/sn_damage.hpp"
#include "numerics/stats/descriptive_stats.hpp"
#include "numerics/stats/random_numbers.hpp"
#include "platform/stop_request.hpp"

void RESAMPLED_DAMAGE_STATISTICS(const SnCurve& curve, int n, const float* ranges, float tc,
                                 float t, int nresample, int seed_offset, float& sd, float& mean) {
  sd = 0.0f;
  mean = 0.0f;
  if (nresample < 2 || n < 2) return;
  // One range has no spread and no duration over (n - 1) periods: nothing to draw.
  const float duration = static_cast<float>(n - 1) * tc;
  if (!(duration > 0.0f)) return;
  std::vector<float> drawn(static_cast<std::size_t>(n));
  std::vector<float> damage;
  recio::assign_checking_stops(damage, static_cast<std::size_t>(nresample), 0.0f);
  for (int r = 1; r <= nresample; ++r) {
    recio::check_stop_request();
    int seed = static_cast<int32_t>(static_cast<uint32_t>(r) + static_cast<uint32_t>(seed_offset));
    RANDOM_RESAMPLE_R(ranges, n, seed, drawn.data());
    float d;
    SN_DAMAGE_SUM(curve, n, drawn.data(), d);
    damage[r - 1] = t * d / duration;
  }
  MEAN_STDDEV_R(damage.data(), nresample, sd, mean);
}
