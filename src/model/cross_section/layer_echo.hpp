#pragma once
// The bodies of the echo of one layer of the cross section (after its header).
#include "model/cross_section/contact_layer_tables.hpp"
#include "model/cross_section/echo_name_tables.hpp"

// A helix layer: geometry, friction, ring stiffness, radial constraints with the tabulated
// radial curve of the reader's tables, and its helix components with their element type
// names from the reader's name table. Counts the stress capacities of its components in
// MODEL_SCALARS.
void ECHO_HELIX_LAYER(const ContactLayerTables& tables, const EchoNameTables& names,
                      int listing_unit, int ilay);

// A cylinder layer (isotropic, orthotropic or ply, general): its element name (types 11 to
// 14 from the reader's name table), section, material, pressures. Counts the stress capacity
// of an isotropic cylinder in MODEL_SCALARS.
void ECHO_CYLINDER_LAYER(const EchoNameTables& names, int listing_unit, int ilay);
