#pragma once
// CONTACT_LAYER_RESULTS: the contact force between neighbouring elements and the radial
// compression of one element (half the reduction of its diameter) at each force level of
// the most recent helix contact layer table computed while COMPONENT_RESULTS_FLAG was 1.
// Written (released and sized anew with the call's number of levels) by
// HELIX_CONTACT_LAYER_TABLE; read only by the echo of the model.
#include "platform/array1.hpp"

struct ContactLayerResults {
  bool allocated = false;  // false until the first call that fills them
  recio::Vec1<double> CONTACT_FORCE;
  recio::Vec1<double> RADIAL_COMPRESSION;
};

inline ContactLayerResults CONTACT_LAYER_RESULTS;

inline void RESET_CONTACT_LAYER_RESULTS() { CONTACT_LAYER_RESULTS = ContactLayerResults{}; }
