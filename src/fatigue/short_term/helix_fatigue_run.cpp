#include "fatigue/short_term/helix_fatigue_run.hpp"

#include <algorithm>
#include <utility>

#include "data/fatigue/fatigue_input_data.hpp"

namespace {

// The storage of the last analysis's series, between analyses.
HelixFatigueSeries& kept_series() {
  static HelixFatigueSeries kept;
  return kept;
}

// v holds n values (or none when it is not used): grown when n is more, never shrunk in
// its storage. A growth drops the values before it instead of copying them into the new
// storage: the analysis writes what it reads.
template <class T>
void fit(recio::LargeVector<T>& v, size_t n, bool used = true) {
  const size_t want = used ? n : 0;
  if (want > v.capacity()) recio::LargeVector<T>().swap(v);
  v.resize(want);
}

}  // namespace

HelixFatigueRun::HelixFatigueRun(int listing_unit)
    : HelixFatigueSeries(std::move(kept_series())), listing_unit(listing_unit) {}

HelixFatigueRun::~HelixFatigueRun() {
  kept_series() = std::move(static_cast<HelixFatigueSeries&>(*this));
}

void HelixFatigueRun::allocate() {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  const size_t n = static_cast<size_t>(nw);
  const bool helix = f.STRESS_METHOD == 1;
  const bool element = f.STRESS_METHOD >= 1;
  for (recio::LargeVector<float>* v : {&curvy, &curvz, &tension, &counted, &srange, &scaled_range})
    fit(*v, n);
  fit(group_stress, n * static_cast<size_t>(std::min(f.NHOT, kHotspotGroup)));
  for (recio::LargeVector<double>* v : {&curvy8, &curvz8, &tension8}) fit(*v, n);
  fit(axb, n, element || f.AXISYM_RESPONSE_MODE != 1);
  cload.assign(element ? n : 0, 0.0);
  fit(sb2, n, helix);
  fit(sb3, n, helix);
  const bool contact_pressure = f.CONTACT_PRESSURE_LOADING == 1;
  fit(cpress, n, contact_pressure);
  fit(cpress8, n, contact_pressure);
  const bool mean_stress = f.MEAN_STRESS_SWITCH == 1;
  fit(smean, n, mean_stress);
  fit(scaled_mean, n, mean_stress);
  const bool export_curvatures = f.HELIX_RESPONSE_EXPORT == 1 && helix;
  fit(lcurv2, n, export_curvatures);
  fit(lcurv3, n, export_curvatures);
}
