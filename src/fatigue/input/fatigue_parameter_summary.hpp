#pragma once
// The summary of the fatigue analysis parameters in the listing.
#include <string>

// Writes the parameters of FATIGUE_INPUT_DATA to the print unit: the analysed element, the
// storage switches, the series processing, the stress calculation method, the selected SN
// curve (ISNCURVE of SN_CURVE_DATA) with the stress correction factors, the helix positions
// and the tabulated axi-symmetric response (ARETAB_TABLE). Only reads; nothing for a
// negative unit. Called by the fatigue input reader once its checks have passed, so LAYER,
// iht and ISNCURVE name a component and a curve of the run.
void PRINT_FATIGUE_PARAMETERS(int listing_unit);

// The table "Hotspots for fatigue damage calculation" of the hot-spot coordinates of
// FATIGUE_INPUT_DATA (NHOT, x2, x3); nothing for a negative unit.
void PRINT_FATIGUE_HOTSPOTS(int unit);

// The identifier of helix component iht of the layer without trailing blanks, at least one
// character (a blank when the layer or type names no component).
std::string FATIGUE_COMPONENT_IDENTIFIER(int layer, int iht);
