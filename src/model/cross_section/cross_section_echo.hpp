#pragma once
// The echo of the completed cross-section model to the listing.
#include "model/cross_section/contact_layer_tables.hpp"
#include "model/cross_section/echo_name_tables.hpp"

// Writes the model as the completion after "END" leaves it to listing_unit, with the tabulated
// radial curves of the contact layers and the names of element types and cylinders from the
// reader's tables, and counts the two stress-capacity counts of MODEL_SCALARS (which the
// caller has set to 0).
void ECHO_CROSS_SECTION(const ContactLayerTables& tables, const EchoNameTables& names,
                        int listing_unit);
