#pragma once
// HELIX_LAYER_DATA: the component types of every helix layer (codes 1 to 5) and the
// geometry of their elements.
// Written by the cross-section reader: the helix layer groups set the number of component
// types, the number of the first type, nht and, for pitch layers, the element pitch radius,
// contact width and lay angle (contact and ring layers: the pitch radius as read, -1.0 for
// "COMPUTE"); the completion after "END" resolves the component numbers and derives the
// element count, inner radii, pitch radii, contact widths and lay angles.
// Read by the helix contact force models, the thermal loads reader, the axi-symmetric
// analysis, its helix printout and tabulation, and the helix bending, stress, tabulation and
// fatigue analyses.
#include "data/model/model_limits.hpp"
#include "platform/fixed_array1.hpp"

struct HelixLayerData {
  recio::Fixed1<int, MAX_LAYERS> type_count;     // NIHT: component types of the layer
  recio::Fixed1<int, MAX_LAYERS> element_count;  // NELEM: sum of nht over the types
  // The component types of all helix layers are numbered 1 to nhcomp in layer order; type
  // iht of a layer has the number first_type_number + iht - 1.
  recio::Fixed1<int, MAX_LAYERS> first_type_number;
  // Per component type (iht, ilay), first index fastest.
  recio::Fixed2<int, MAX_COMPONENT_TYPES, MAX_LAYERS> nht;        // elements of the type
  recio::Fixed2<int, MAX_COMPONENT_TYPES, MAX_LAYERS> component;  // HELIX_COMPONENT_DATA index
  recio::Fixed2<double, MAX_COMPONENT_TYPES, MAX_LAYERS> contact_width;  // of one element
  recio::Fixed2<double, MAX_COMPONENT_TYPES, MAX_LAYERS> inner_radius;   // element inner radius
  recio::Fixed2<double, MAX_COMPONENT_TYPES, MAX_LAYERS> pitch_radius;   // element centre radius
  recio::Fixed2<double, MAX_COMPONENT_TYPES, MAX_LAYERS> lay_angle;      // radians
};

inline HelixLayerData HELIX_LAYER_DATA;

inline void RESET_HELIX_LAYER_DATA() { HELIX_LAYER_DATA = HelixLayerData{}; }
