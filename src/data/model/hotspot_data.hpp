#pragma once
// HOTSPOT_DATA: the hot-spots of every helix component, points of the element's section
// given by their coordinates X2 and X3 from the centre of the section along its axes, in
// the units of the section dimensions. Indexed by the helix component number.
// Written once, after "END", by HELIX_HOTSPOTS; read by the helix stress routine
// (HELIX_STRESS) of the bending, stress and fatigue analyses.
#include "data/model/model_limits.hpp"
#include "platform/fixed_array1.hpp"

struct HotspotData {
  recio::Fixed1<int, MAX_HELIX_COMPONENTS> count;  // 1 to MAX_HOTSPOTS
  // (i, k): hot-spot i of component k, first index fastest; unused entries stay 0.0.
  recio::Fixed2<double, MAX_HOTSPOTS, MAX_HELIX_COMPONENTS> X2;
  recio::Fixed2<double, MAX_HOTSPOTS, MAX_HELIX_COMPONENTS> X3;
};

inline HotspotData HOTSPOT_DATA;

inline void RESET_HOTSPOT_DATA() { HOTSPOT_DATA = HotspotData{}; }
