#pragma once
// Working tables of the cross-section reader for its helix contact layers, one entry per
// layer. The contact-layer sub-groups fill them, the completion after "END" turns them into
// the layers' radial constraints, and the echo and the model blocks of the result interface
// file print the tabulated radial curve from them. They live only while the reader runs.
#include "data/model/model_limits.hpp"
#include "model/cross_section/grown_table.hpp"
#include "platform/fixed_array1.hpp"

struct ContactLayerTables {
  // Positive when the layer's activation displacements are raised after "END" by the gap
  // between the given and the locking pitch radius (the sub-groups store a constraint
  // number; only the sign counts).
  recio::Fixed1<int, MAX_LAYERS> CONSTRAINT_GAP_INDEX;
  // Force levels given by "COMPONENT MATERIAL MODEL", with the elements' material.
  recio::Fixed1<int, MAX_LAYERS> MATERIAL_CONSTRAINT_COUNT;
  recio::Fixed1<double, MAX_LAYERS> material_modulus;
  recio::Fixed1<double, MAX_LAYERS> material_poisson_ratio;
  // Points kept by "COMPONENT RADIAL FORCE TABLE".
  recio::Fixed1<int, MAX_LAYERS> FORCE_TABLE_POINT_COUNT;
  // The layer's tabulated radial curve: its number of levels and their radial
  // displacements (k, ilay), the origin first.
  recio::Fixed1<int, MAX_LAYERS> LAYER_FORCE_LEVEL_COUNT;
  GrownTable<double> LAYER_FORCE_LEVELS;
};
