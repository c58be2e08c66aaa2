#pragma once
// Empties every area of the cross-section model that the cross-section reader fills (all of
// data/model/ but the thermal loads, which their own reader adds later; the lines of the
// values of both). The reader calls it
// at its entry, so a read never builds on an earlier one.
#include "data/model/contact_layer_results.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/hotspot_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/model_value_lines.hpp"
#include "data/model/radial_constraint_data.hpp"

// Whether the helix layers' and the hot-spots' areas, the largest (480 kB, no text in them),
// hold what their static storage held at the process's start, zeros, which is what their reset
// leaves: the program's entry (main/quelta_main.cpp) says so, as nothing has written them yet,
// and the cross-section reader, their only writer, says otherwise once it begins. The first
// read of a run then need not write 480 kB of zeros over zeros. False in any other process
// (the tests, which fill the areas by hand): every reset empties them.
inline bool HELIX_AREAS_AS_STARTED = false;

inline void RESET_CROSS_SECTION_MODEL() {
  RESET_MODEL_SCALARS();
  RESET_LAYER_DATA();
  RESET_LAYER_SECTION_DATA();
  if (!HELIX_AREAS_AS_STARTED) {
    RESET_HELIX_LAYER_DATA();
    RESET_HOTSPOT_DATA();
  }
  RESET_HELIX_COMPONENT_DATA();
  RESET_RADIAL_CONSTRAINT_DATA();
  RESET_CONTACT_LAYER_RESULTS();
  RESET_MODEL_VALUE_LINES();
}
