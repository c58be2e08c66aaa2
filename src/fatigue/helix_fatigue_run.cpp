/*
 * Sizes and zeroes a run's work arrays from its step count nw, which must be set before, and from
 * the fatigue input, whose switches decide on the optional arrays.
 */
#include <algorithm>

#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/helix_fatigue_run.hpp"

void HelixFatigueRun::allocate() {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  const size_t n = static_cast<size_t>(nw);
  for (std::vector<float>* v : {&curvy, &curvz, &tension, &counted, &srange, &scaled_range})
    v->assign(n, 0.0f);
  // One series of nw values for each hot-spot of a group, the group being cut to NHOT.
  group_stress.assign(n * static_cast<size_t>(std::min(f.NHOT, kHotspotGroup)), 0.0f);
  for (std::vector<double>* v : {&curvy8, &curvz8, &tension8, &axb, &cload, &sb2, &sb3})
    v->assign(n, 0.0);
  if (f.CONTACT_PRESSURE_LOADING == 1) {
    cpress.assign(n, 0.0f);
    cpress8.assign(n, 0.0);
  }
  if (f.MEAN_STRESS_SWITCH == 1) {
    smean.assign(n, 0.0f);
    scaled_mean.assign(n, 0.0f);
  }
  if (f.HELIX_RESPONSE_EXPORT == 1 && f.STRESS_METHOD == 1) {
    lcurv2.assign(n, 0.0);
    lcurv3.assign(n, 0.0);
  }
}
