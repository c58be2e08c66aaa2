#pragma once
// MODEL_SCALARS: the counts, switches and scalar loads of the cross-section model.
// Written by the cross-section reader (READ_CROSS_SECTION); read by every analysis and, for
// RING_LAYER_FLAG, FRICTION_CAP_FLAG and nhclay, by the main program.
struct ModelScalars {
  int nlay = 0;                   // layers
  int nhlay = 0;                  // helix layers
  int nhcomp = 0;                 // component types over all helix layers
  int nhclay = 0;                 // helix contact layers
  int helix_component_count = 0;  // "HELIX COMPONENT" groups read
  int poisson_pipe_count = 0;     // components given as metallic or Poisson pipes
  int RING_LAYER_FLAG = 0;        // a helix layer carries ring stiffness or contact
  int FRICTION_CAP_FLAG = 0;      // first layer: contact layer of one type of three elements
  double initial_helix_contact_pressure = 0.0;
};

inline ModelScalars MODEL_SCALARS;

inline void RESET_MODEL_SCALARS() { MODEL_SCALARS = ModelScalars{}; }
