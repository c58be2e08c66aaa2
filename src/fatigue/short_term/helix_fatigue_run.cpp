#include "fatigue/short_term/helix_fatigue_run.hpp"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/short_term/short_term_file_names.hpp"

namespace {

// The storage of the last analysis's series, between analyses.
HelixFatigueSeries& kept_series() {
  static HelixFatigueSeries kept;
  return kept;
}

// v holds n values: grown when n is more, never shrunk in its storage. A growth drops the
// values before it instead of copying them into the new storage: the analysis writes what it
// reads.
template <class T>
void fit(recio::LargeVector<T>& v, size_t n) {
  if (n > v.capacity()) recio::LargeVector<T>().swap(v);
  v.resize(n);
}

// Calls visit(series, values) for every series of the analysis with the values it keeps per
// step of the window (group_stress: one a row of the group's rows): 0 for a series that the
// stress method and the switches of FATIGUE_INPUT_DATA leave unused.
template <class Series, class Visit>
void each_series(Series& s, int group_rows, Visit visit) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  const bool helix = f.STRESS_METHOD == 1;
  const bool element = f.STRESS_METHOD >= 1;
  const bool contact_pressure = f.CONTACT_PRESSURE_LOADING == 1;
  const bool mean_stress = f.MEAN_STRESS_SWITCH == 1;
  const bool export_curvatures = f.HELIX_RESPONSE_EXPORT == 1 && helix;
  for (auto* v : {&s.curvy, &s.curvz, &s.tension, &s.counted, &s.srange, &s.scaled_range})
    visit(*v, 1);
  visit(s.group_stress, static_cast<size_t>(group_rows));
  visit(s.tension8, SHORT_TERM_RESPONSE_IN_MEMORY() ? 0 : 1);
  visit(s.curvy8, helix ? 1 : 0);
  visit(s.curvz8, helix ? 1 : 0);
  visit(s.axb, element || f.AXISYM_RESPONSE_MODE != 1 ? 1 : 0);
  visit(s.cload, element ? 1 : 0);
  visit(s.sb2, helix ? 1 : 0);
  visit(s.sb3, helix ? 1 : 0);
  visit(s.cpress, contact_pressure ? 1 : 0);
  visit(s.cpress8, contact_pressure ? 1 : 0);
  visit(s.smean, mean_stress ? 1 : 0);
  visit(s.scaled_mean, mean_stress ? 1 : 0);
  visit(s.lcurv2, export_curvatures ? 1 : 0);
  visit(s.lcurv3, export_curvatures ? 1 : 0);
}

}  // namespace

HelixFatigueRun::HelixFatigueRun(int listing_unit)
    : HelixFatigueSeries(std::move(kept_series())), listing_unit(listing_unit) {}

HelixFatigueRun::~HelixFatigueRun() {
  kept_series() = std::move(static_cast<HelixFatigueSeries&>(*this));
}

int HOTSPOT_GROUP_SIZE(int nw, int nhot) {
  const uint64_t row = sizeof(float) * static_cast<uint64_t>(std::max(nw, 1));
  const uint64_t rows = HelixFatigueSeries::kHotspotGroupBytes / row;
  return static_cast<int>(std::clamp<uint64_t>(
      std::min<uint64_t>(rows, static_cast<uint64_t>(std::max(nhot, 1))), 1,
      HelixFatigueSeries::kHotspotGroup));
}

void HelixFatigueRun::allocate() {
  const size_t n = static_cast<size_t>(nw);
  hotspot_group = HOTSPOT_GROUP_SIZE(nw, FATIGUE_INPUT_DATA.NHOT);
  each_series(*this, hotspot_group, [n](auto& v, size_t values) { fit(v, n * values); });
  std::fill(cload.begin(), cload.end(), 0.0);
}

uint64_t HelixFatigueRun::window_step_bytes() {
  const HelixFatigueSeries none{};
  uint64_t bytes = 0;
  each_series(none, 1, [&bytes](const auto& v, size_t values) {
    bytes += values * sizeof(typename std::remove_reference_t<decltype(v)>::value_type);
  });
  return bytes;
}
