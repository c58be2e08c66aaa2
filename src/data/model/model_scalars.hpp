#pragma once
// MODEL_SCALARS: the counts, switches and scalar loads of the cross-section model.
// Written by the cross-section reader (READ_CROSS_SECTION): its groups raise the layer,
// component, contact-layer, pipe and constraint counts and set the loads and switches; its
// completion after "END" recounts nhlay and nhcomp and sets RING_LAYER_COUNT and
// RING_LAYER_FLAG; the echo of the model counts the two stress-capacity counts; the thermal
// loads reader (READ_THERMAL_LOADS) sets the two thermal counts.
// Read by every analysis; the main program reads RING_LAYER_FLAG, FRICTION_CAP_FLAG and
// nhclay.

struct ModelScalars {
  int nlay = 0;    // layers; each layer group and each ply of a composite pipe adds one
  int nhlay = 0;   // helix layers (codes 1 to 5), counted after "END"
  int nhcomp = 0;  // component types over all helix layers, counted after "END"
  int nhclay = 0;  // helix contact layers; each contact layer group adds one
  int helix_component_count = 0;  // "HELIX COMPONENT" groups read
  int poisson_pipe_count = 0;     // components given as "METALLIC-PIPE" or "POISSON-PIPE"
  int RING_LAYER_COUNT = 0;       // helix layers of codes 1, 2, 3, 5 with the ring flag set
  int RING_LAYER_FLAG = 0;        // 1 when RING_LAYER_COUNT or nhclay is above 0
  // 1 when layer 1 is a helix contact layer of exactly one component type of exactly three
  // elements; never set back within a read.
  int FRICTION_CAP_FLAG = 0;
  // 1 when the last "COMPONENT MATERIAL MODEL" sub-group began with "COMPONENT RESULTS".
  int COMPONENT_RESULTS_FLAG = 0;
  int composite_pipe_count = 0;     // "COMPOSITE PIPE" groups read
  int COMPOSITE_BENDING_MODEL = 0;  // 0, or 2 for the ply (laminate) model
  // Component types of the helix layers whose component has a stress capacity above 0 (with
  // or without a capacity-curve file), plus isotropic cylinder layers with one.
  int stress_capacity_count = 0;
  // Component types of the helix layers whose component has a stress capacity above 0 and
  // no capacity-curve file.
  int capacity_component_count = 0;
  int NTHERM_HELIX = 0;  // helix component thermal entries read
  int NTHERM_CYL = 0;    // cylinder layer thermal entries read
  double initial_helix_contact_pressure = 0.0;
  double additional_endcap_force = 0.0;
  int constraint_count = 0;  // radial constraints created so far (the reader's own count)
};

inline ModelScalars MODEL_SCALARS;

inline void RESET_MODEL_SCALARS() { MODEL_SCALARS = ModelScalars{}; }
