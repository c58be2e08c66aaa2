#pragma once
// THERMAL_LOAD_DATA: thermal expansion coefficient and temperature change of the elements of
// each helix component in each layer. The cylinder layers keep theirs in fields 12 and 13
// of their section record (layer_section_data.hpp) and the counts of entries read are
// NTHERM_HELIX and NTHERM_CYL of MODEL_SCALARS.
// Written by the thermal loads reader (READ_THERMAL_LOADS), which never clears them; read
// by the axi-symmetric analysis (thermal loads), its helix printout and tabulation, and the
// stress analyses.
#include "data/model/model_limits.hpp"
#include "platform/fixed_array1.hpp"

struct ThermalLoadData {
  // (l, c): layer l, helix component c (its HELIX_COMPONENT_DATA index), first index fastest.
  recio::Fixed2<double, MAX_LAYERS, MAX_HELIX_COMPONENTS> CTE;
  recio::Fixed2<double, MAX_LAYERS, MAX_HELIX_COMPONENTS> DT;
};

inline ThermalLoadData THERMAL_LOAD_DATA;

inline void RESET_THERMAL_LOAD_DATA() { THERMAL_LOAD_DATA = ThermalLoadData{}; }
