#pragma once
// RADIAL_CONSTRAINT_DATA: the radial constraints of the helix contact layers. Each is a
// radial spring of its layer that acts once the layer's radial displacement passes the
// constraint's activation displacement. Constraints are numbered over the model in the
// order in which the contact-layer sub-groups create them.
// Written by the contact-layer sub-groups of the cross-section reader; the completion after
// "END" turns the raw table values of some sub-groups into the final pairs, shifts them by
// the layer's gap and builds CONSTRAINT_INDEX.
// Read by the axi-symmetric analysis (its constraints and contact forces), the helix
// contact line load, the echo and the model blocks of the result interface file.
#include "data/model/model_limits.hpp"
#include "platform/array1.hpp"
#include "platform/fixed_array1.hpp"

struct RadialConstraintData {
  recio::Fixed1<int, MAX_LAYERS> ncons;  // constraints of each layer; 0 for other layers
  recio::Fixed1<int, MAX_RADIAL_CONSTRAINTS> layer;  // layer of each constraint
  recio::Fixed1<double, MAX_RADIAL_CONSTRAINTS> activation_displacement;
  // Circumferential form: the radial stiffness divided by (2 pi)^2 = 39.47841980153157.
  recio::Fixed1<double, MAX_RADIAL_CONSTRAINTS> stiffness;
  // (i, ilay): the number of the i-th constraint of layer ilay, 0 beyond ncons(ilay); sized
  // (largest ncons, nlay) after "END" when the model has helix contact layers, else empty.
  recio::Mat1<int> CONSTRAINT_INDEX;
};

inline RadialConstraintData RADIAL_CONSTRAINT_DATA;

inline void RESET_RADIAL_CONSTRAINT_DATA() { RADIAL_CONSTRAINT_DATA = RadialConstraintData{}; }
