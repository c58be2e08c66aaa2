#pragma once
// The bodies of the echo of one layer of the cross section (after its header).
#include "model/cross_section/contact_layer_tables.hpp"

// A helix layer: geometry, friction, ring stiffness, radial constraints with the tabulated
// radial curve of the reader's tables, and its helix components. Counts the stress
// capacities of its components in MODEL_SCALARS.
void ECHO_HELIX_LAYER(const ContactLayerTables& tables, int print_unit, int ilay);

// A cylinder layer (isotropic, orthotropic or ply, general): section, material, pressures.
// Counts the stress capacity of an isotropic cylinder in MODEL_SCALARS.
void ECHO_CYLINDER_LAYER(int print_unit, int ilay);
