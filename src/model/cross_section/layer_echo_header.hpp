#pragma once
// The header that opens each layer in the listings of the model (the echo of the cross
// section and the echo of the thermal loads).
#include <string_view>

// "Helix layer", "Helix pitch layer", "Helix contact layer", "Helix ring stiffness layer" for
// the helix layer codes 1 and 2, 3, 4, 5; "Cylinder layer" for the others.
std::string_view LAYER_ECHO_TYPE_TEXT(int layer_type_code);

// Two empty lines; a rule of dashes; "Layer number" and "Type of layer" of layer ilay (its
// type from LAYER_DATA); a rule; two empty lines.
void WRITE_LAYER_ECHO_HEADER(int listing_unit, int ilay);

// The banner of a listing block: two empty lines, the title between two rules of dashes
// (each line 5 blanks and 50 characters), two empty lines.
void WRITE_ECHO_BANNER(int listing_unit, std::string_view title);
