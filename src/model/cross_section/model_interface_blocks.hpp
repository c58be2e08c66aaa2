#pragma once
// The blocks that describe the cross-section model in the result interface file.
#include "model/cross_section/contact_layer_tables.hpp"

// Writes "MODEL LAYER TYPES" and, when the model has helix contact layers, "MODEL RADIAL
// CONSTRAINT STIFFNESS" to interface_unit (nothing when it is 0 or below), the tabulated
// radial curves from the reader's tables.
void WRITE_MODEL_INTERFACE_BLOCKS(const ContactLayerTables& tables, int interface_unit);
