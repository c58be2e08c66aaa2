#include "model/helix/helix_hotspots.hpp"

// Built by a later stage of the program's development; until then HOTSPOT_DATA stays empty.
void HELIX_HOTSPOTS(int, int, int, int) {}
