#pragma once
// Identifiers of the fatigue results of the analysed element: one per fatigue load case,
// helix position (location) and hot-spot. They name the result lines of the short-term damage
// files, the stress-range distributions and the long-term results. Their form follows the
// element of FATIGUE_INPUT_DATA: a tube model has no helix positions, a cylinder layer
// neither positions nor helix components.
#include <string>

#include "data/fatigue/fatigue_input_data.hpp"

// "case"c"_layer"l"_component"k"_location"p"_hotspot"h for the helix model,
// "case"c"_layer"l"_component"k"_hotspot"h for the tube models (STRESS_METHOD 2 and 3),
// "case"c"_layer"l"_hotspot"h for a cylinder element (CYLINDER_SWITCH on or STRESS_METHOD 0).
// Numbers in their decimal digits, without blanks; the identifier is set to 80 characters,
// blank-padded (a longer one is cut).
void FATIGUE_RESULT_IDENTIFIER(int layer, int component, int icase, int location, int hotspot,
                               std::string& identifier);
// The same with the element of the fatigue data f.
void FATIGUE_RESULT_IDENTIFIER(const FatigueInputData& f, int layer, int component, int icase,
                               int location, int hotspot, std::string& identifier);

// "layer"l"_component"k"_location"p"_hotspot"h, p the location under the helix model and 0
// otherwise; 80 characters as above.
void HOTSPOT_RESULT_IDENTIFIER(int layer, int component, int location, int hotspot,
                               std::string& identifier);
