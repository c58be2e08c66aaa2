#pragma once
// The echo of the completed cross-section model to the listing.
#include "model/cross_section/contact_layer_tables.hpp"

// Writes the model as the completion after "END" leaves it to print_unit, with the tabulated
// radial curves of the contact layers from the reader's tables, and counts the two
// stress-capacity counts of MODEL_SCALARS (which the caller has set to 0).
void ECHO_CROSS_SECTION(const ContactLayerTables& tables, int print_unit);
