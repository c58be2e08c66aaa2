#include "model/cross_section/model_interface_blocks.hpp"

// Written by a later stage of the program's development; until then the result interface
// file holds no model blocks.
void WRITE_MODEL_INTERFACE_BLOCKS(const ContactLayerTables&, int) {}
